/*
 * Pins down when objects and components die, which moments they still get and in what order.
 * Recorder components write their moments to one shared journal, and TakeJournal empties it, so
 * each comparison covers only what ran since the last take. Refs show from outside whether a
 * target still lives, and the live counts are held against those the fixture took before the test.
 * Destroy waits for a frame to be stepped, while DestroyImmediate has finished by the time it
 * returns.
 */
#include "engine/core/EngineFixture.hpp"
#include "engine/core/RoutineScheduler.hpp"
#include "engine/platform/Debug.hpp"

#include <functional>

namespace {

using Destruction = EngineTest;

TEST_F(Destruction, DestroyTakesEffectAtTheEndOfTheFrame) {
    GameObject* go = GameObject::Create("A");
    go->AddComponent<Recorder>();
    Ref<GameObject> ref = go;
    Destroy(go);
    // The object is only marked so far; its Ref turns false once the frame has ended.
    EXPECT_TRUE(ref);
    EXPECT_EQ(TakeJournal(), (Journal{"A:Awake", "A:OnEnable"}));
    Frame();
    // It still lives through the frame it was destroyed in.
    EXPECT_EQ(TakeJournal(), (Journal{"A:Start", "A:Update", "A:OnDisable", "A:OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_EQ(LiveObjectCount(), baseObjects);
}

TEST_F(Destruction, DestroyImmediateTakesEffectAtOnce) {
    GameObject* go = GameObject::Create("A");
    go->AddComponent<Recorder>();
    Ref<GameObject> ref = go;
    // Drops the Awake and OnEnable lines. No frame is stepped in this test, so Start and Update
    // never appear.
    TakeJournal();
    DestroyImmediate(go);
    EXPECT_FALSE(ref);
    EXPECT_EQ(TakeJournal(), (Journal{"A:OnDisable", "A:OnDestroy"}));
    EXPECT_EQ(LiveObjectCount(), baseObjects);
}

// One row states the delay in seconds, the time scale, how many steps of 0.1 s to run, and whether
// the object should still live after them.
struct DelayCase {
    const char* name;
    float delay;
    float timeScale;
    int frames;
    bool alive;
};

class DelayedDestroy : public EngineTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(DelayedDestroy, CountsScaledTime) {
    const DelayCase& c = GetParam();
    Ref<GameObject> ref = GameObject::Create("A");
    // The delay runs on scaled time: at half speed a step of 0.1 s counts 0.05 s, so a delay of
    // 0.5 s is up at the tenth step and not at the ninth.
    Time::timeScale = c.timeScale;
    Destroy(ref.get(), c.delay);
    for (int i = 0; i < c.frames; ++i)
        Engine::Step(0.1f);
    EXPECT_EQ(static_cast<bool>(ref), c.alive);
}

// The rows come in pairs on either side of the moment of destruction, 4 and 5 steps at full speed,
// 9 and 10 at half. At scale 0 the delay never runs down, and a negative delay acts like none, so
// the object goes in the first frame.
INSTANTIATE_TEST_SUITE_P(Core, DelayedDestroy,
                         ::testing::Values(DelayCase{"BeforeTheDelay", 0.5f, 1, 4, true},
                                           DelayCase{"AtTheDelay", 0.5f, 1, 5, false},
                                           DelayCase{"HalfSpeedBefore", 0.5f, 0.5f, 9, true},
                                           DelayCase{"HalfSpeedAt", 0.5f, 0.5f, 10, false},
                                           DelayCase{"PausedStaysForever", 0.5f, 0, 100, true},
                                           DelayCase{"NegativeIsNone", -1, 1, 1, false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(Destruction, ChildrenGoWithTheirParent) {
    GameObject* parent = GameObject::Create("P");
    parent->AddComponent<Recorder>();
    GameObject* child = GameObject::Create("C", parent->transform);
    child->AddComponent<Recorder>();
    // Has no Recorder, so its Ref and the live count are what show that destruction reaches the
    // second level down.
    GameObject* grandChild = GameObject::Create("G", child->transform);
    Ref<GameObject> refs[] = {parent, child, grandChild};
    Ref<Recorder> childRecorder = child->GetComponent<Recorder>();
    TakeJournal();
    Destroy(parent);
    Frame();
    for (auto& r : refs)
        EXPECT_FALSE(r);
    EXPECT_FALSE(childRecorder);
    // Disabled top-down like a deactivation, then destroyed.
    EXPECT_EQ(TakeJournal(), (Journal{"P:Start", "C:Start", "P:Update", "C:Update", "P:OnDisable",
                                      "C:OnDisable", "P:OnDestroy", "C:OnDestroy"}));
    EXPECT_EQ(LiveObjectCount(), baseObjects);
}

TEST_F(Destruction, DestroyingAComponentLeavesItsObject) {
    GameObject* go = GameObject::Create("A");
    // Both recorders sit on one object and would write the same name, so labels tell their lines
    // apart.
    Ref<Recorder> first = go->AddComponent<Recorder>("First");
    go->AddComponent<Recorder>("Second");
    Frame();
    TakeJournal();
    Destroy(first.get());
    Frame();
    EXPECT_FALSE(first);
    EXPECT_EQ(TakeJournal(),
              (Journal{"First:Update", "Second:Update", "First:OnDisable", "First:OnDestroy"}));
    // The lookup must now skip the destroyed component and find the one that remains.
    EXPECT_EQ(go->GetComponent<Recorder>()->label, "Second");
    Frame();
    EXPECT_EQ(TakeJournal(), Journal{"Second:Update"});
}

TEST_F(Destruction, TheTransformCannotBeDestroyed) {
    CapturingLogSink log;
    GameObject* go = GameObject::Create("A");
    Ref<Transform> t = go->transform;
    // Both ways of destroying are refused, each with an error in the log, hence the count of two
    // below. The sink has to exist before these calls to catch them.
    DestroyImmediate(go->transform);
    Destroy(go->transform);
    Frame();
    EXPECT_TRUE(t);
    EXPECT_EQ(log.CountErrors(), 2u);
}

TEST_F(Destruction, DestroyingTwiceRunsTheMomentsOnce) {
    GameObject* go = GameObject::Create("A");
    go->AddComponent<Recorder>();
    Ref<GameObject> ref = go;
    TakeJournal();
    Destroy(go);
    Destroy(go);
    // Takes effect while two requests from Destroy are still waiting. The frames stepped below
    // work through those requests, which must not run the moments again or touch the object that
    // is gone.
    DestroyImmediate(go);
    Destroy(ref.get()); // null by now
    DestroyImmediate(ref.get());
    Frames(2);
    EXPECT_EQ(TakeJournal(), (Journal{"A:OnDisable", "A:OnDestroy"}));
}

// Runs an action from its OnDestroy.
class OnDestroyAction : public Recorder {
  public:
    std::function<void()> action;
    void OnDestroy() override {
        Note("OnDestroy");
        // Runs after the note, so in the journal this object's OnDestroy comes before whatever the
        // action sets off. The check is needed because calling an empty std::function throws.
        if (action) action();
    }
};

TEST_F(Destruction, OnDestroyMayDestroyTheParentBeingDestroyed) {
    GameObject* parent = GameObject::Create("P");
    parent->AddComponent<Recorder>();
    GameObject* child = GameObject::Create("C", parent->transform);
    auto* a = child->AddComponent<OnDestroyAction>();
    // Destroying the parent takes its children along, and this child is already halfway through
    // its own destruction. The journal must show the child's moments once, followed by the
    // parent's.
    a->action = [parent] { DestroyImmediate(parent); };
    TakeJournal();
    DestroyImmediate(child);
    EXPECT_EQ(TakeJournal(), (Journal{"C:OnDisable", "C:OnDestroy", "P:OnDisable", "P:OnDestroy"}));
    EXPECT_EQ(LiveObjectCount(), baseObjects);
}

TEST_F(Destruction, DestroyFromOnDestroyAtTheEndOfTheFrameHappensInThatFrame) {
    GameObject* first = GameObject::Create("First");
    auto* a = first->AddComponent<OnDestroyAction>();
    GameObject* second = GameObject::Create("Second");
    second->AddComponent<Recorder>();
    Ref<GameObject> secondRef = second;
    // Adds a request while the end of the frame is already working through its requests. One frame
    // is stepped, so the new one must be handled in that same pass and not wait for the next.
    a->action = [second] { Destroy(second); };
    Destroy(first);
    Frame();
    EXPECT_FALSE(secondRef);
}

TEST_F(Destruction, RefsReadFalseOnlyOnceTheirTargetIsGone) {
    GameObject* go = GameObject::Create("A");
    Recorder* r = go->AddComponent<Recorder>();
    Ref<GameObject> a = go;
    Ref<GameObject> copy = a;
    // A Ref to a component type converts to a Ref to its base and follows the same target, so both
    // read false after the target is destroyed.
    Ref<Component> asBase = Ref<Recorder>(r);
    Ref<GameObject> empty;
    EXPECT_TRUE(a && copy && asBase);
    EXPECT_FALSE(empty);
    EXPECT_EQ(copy.get(), go);
    EXPECT_EQ(asBase.get(), r);
    EXPECT_TRUE(a == copy);
    EXPECT_TRUE(a == go);
    EXPECT_TRUE(go == a);
    EXPECT_TRUE(a == static_cast<const GameObject*>(go));
    EXPECT_FALSE(a != go);
    EXPECT_TRUE(asBase == r);
    EXPECT_FALSE(a == nullptr);
    EXPECT_TRUE(empty == nullptr);
    // Clears this Ref alone; the object and the other Refs to it are untouched.
    copy = nullptr;
    EXPECT_FALSE(copy);
    EXPECT_TRUE(a);
    // From here on go is a dangling pointer, so the checks below go through the Refs, which return
    // null instead of the old address.
    DestroyImmediate(go);
    EXPECT_FALSE(a);
    EXPECT_FALSE(asBase);
    EXPECT_EQ(a.get(), nullptr);
    EXPECT_TRUE(a == nullptr);
}

// Holds one subscription while enabled. The event is static and outlives its listeners, so one
// that left without removing itself would show in the subscription count.
struct Listener : Behaviour {
    static inline Event<int> ping;
    void OnEnable() override { ping.Add(this, &Listener::Heard); }
    void OnDisable() override { ping.Remove(this, &Listener::Heard); }
    void Heard(int) {}
    // Never ends by itself, so a routine count of zero after the reset means that the reset
    // stopped it.
    Routine Forever() {
        while (true)
            co_await NextFrame{};
    }
};

TEST_F(Destruction, ResetFreesEverything) {
    // Leaves something of each kind unfinished before the reset: a kept object, an endless
    // routine, a delayed destroy and a requested scene load.
    SceneManager::SetBuildList({{"Level", [] {
                                     for (int i = 0; i < 3; ++i)
                                         GameObject::Create("L")->AddComponent<Listener>();
                                 }}});
    SceneManager::LoadSceneNow(0);
    GameObject* keeper = GameObject::Create("Keeper");
    Listener* l = keeper->AddComponent<Listener>();
    l->StartCoroutine(l->Forever());
    DontDestroyOnLoad(keeper);
    GameObject* doomed = GameObject::Create("Doomed", keeper->transform);
    // Ten seconds of game time never pass here, so this request is still waiting when the engine
    // is reset.
    Destroy(doomed, 10);
    SceneManager::LoadScene(0);
    EXPECT_GT(LiveObjectCount(), baseObjects);
    // Three listeners from the scene and one on the keeper make four. The second load is only
    // requested, so it has added none yet.
    EXPECT_EQ(LiveSubscriptionCount(), baseSubscriptions + 4);

    Engine::Reset();
    EXPECT_EQ(LiveObjectCount(), baseObjects);
    EXPECT_EQ(LiveSubscriptionCount(), baseSubscriptions);
    EXPECT_EQ(RoutineScheduler::Get().Count(), 0u);
    EXPECT_FALSE(SceneManager::IsLoadPending());
    // A load that survived the reset would run in this frame and bring the "L" objects back.
    Frame();
    EXPECT_EQ(GameObject::Find("L"), nullptr);
}

} // namespace
