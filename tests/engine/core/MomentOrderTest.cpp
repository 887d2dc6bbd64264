/*
 * Records lifecycle calls as "label:moment" strings in a shared journal and compares each sequence
 * with an expected one. The tests mostly follow one path: build objects, act on them, step frames,
 * and read the journal after each step. TakeJournal empties the journal as it reads, so a bare
 * call throws away the entries of the set-up and the next check covers only what came later.
 * Moments raised by building objects inside a DeferMoments scope wait until the outermost scope
 * closes. Actor runs a test's own action inside a moment, while the small Behaviour types count or
 * log the frame callbacks they receive.
 */
#include "engine/core/EngineFixture.hpp"
#include "engine/core/World.hpp"

#include <algorithm>
#include <functional>

namespace {

// One combination of the two flags with its three expected journals. Each journal holds only what
// happened since the previous one was taken.
struct CreationCase {
    const char* name;
    bool objectActive;
    bool componentEnabled;
    Journal onCreate;    // inside the creating call
    Journal firstFrame;  // the frame after
    Journal afterTurnOn; // object activated, component enabled, one more frame
};

class CreationOrder : public EngineTest, public ::testing::WithParamInterface<CreationCase> {};

TEST_P(CreationOrder, MomentsFollowActivityAndEnabled) {
    const CreationCase& c = GetParam();
    GameObject* go = GameObject::Create("A");
    // Set before the component is added, so an inactive case never has a moment in which the
    // component could wake.
    go->SetActive(c.objectActive);
    Recorder* r = nullptr;
    {
        // Lets the test disable the component before its moments run.
        DeferMoments laying;
        r = go->AddComponent<Recorder>();
        // Still inside the scope, so a disabled component wakes already disabled: "ActiveDisabled"
        // logs Awake and no OnEnable.
        r->SetEnabled(c.componentEnabled);
    }
    EXPECT_EQ(TakeJournal(), c.onCreate);
    EXPECT_EQ(r->isActiveAndEnabled(), c.objectActive && c.componentEnabled);
    Frame();
    EXPECT_EQ(TakeJournal(), c.firstFrame);
    // Both switches are thrown in every case. Where a flag is already on, the call must log
    // nothing, which is why "ActiveEnabled" expects just one more Update.
    go->SetActive(true);
    r->SetEnabled(true);
    Frame();
    EXPECT_EQ(TakeJournal(), c.afterTurnOn);
}

// Awake needs only an active object, while OnEnable, Start and Update also need the component
// enabled. The last journal is read after both switches and a frame, so the two inactive rows
// expect the same four entries.
INSTANTIATE_TEST_SUITE_P(
    Core, CreationOrder,
    ::testing::Values(
        CreationCase{"ActiveEnabled",
                     true,
                     true,
                     {"A:Awake", "A:OnEnable"},
                     {"A:Start", "A:Update"},
                     {"A:Update"}},
        CreationCase{
            "ActiveDisabled", true, false, {"A:Awake"}, {}, {"A:OnEnable", "A:Start", "A:Update"}},
        CreationCase{"InactiveEnabled",
                     false,
                     true,
                     {},
                     {},
                     {"A:Awake", "A:OnEnable", "A:Start", "A:Update"}},
        CreationCase{"InactiveDisabled",
                     false,
                     false,
                     {},
                     {},
                     {"A:Awake", "A:OnEnable", "A:Start", "A:Update"}}),
    [](const auto& test) { return std::string(test.param.name); });

using MomentOrder = EngineTest;

// With no DeferMoments scope open, Awake and OnEnable have run by the time AddComponent returns.
// Start waits for the first frame and comes once, so two frames log one Start and two Updates.
TEST_F(MomentOrder, ComponentOnActiveObjectWakesInsideAddComponent) {
    GameObject* go = GameObject::Create("A");
    go->AddComponent<Recorder>();
    EXPECT_EQ(TakeJournal(), (Journal{"A:Awake", "A:OnEnable"}));
    Frames(2);
    EXPECT_EQ(TakeJournal(), (Journal{"A:Start", "A:Update", "A:Update"}));
}

TEST_F(MomentOrder, DeactivationCascadesAndKeepsChildsOwnFlag) {
    GameObject* parent = GameObject::Create("P");
    parent->AddComponent<Recorder>();
    GameObject* child = GameObject::Create("C", parent->transform);
    child->AddComponent<Recorder>();
    GameObject* off = GameObject::Create("Off", parent->transform);
    // Switched off before its Recorder is added, so that component never wakes and has no
    // OnDisable to log when the parent goes.
    off->SetActive(false);
    off->AddComponent<Recorder>();
    // Uses up the pending Starts, so that later frames can show Start is not repeated.
    Frame();
    TakeJournal();

    parent->SetActive(false);
    // The parent comes before its child, and both entries are there without a frame being stepped.
    EXPECT_EQ(TakeJournal(), (Journal{"P:OnDisable", "C:OnDisable"}));
    // The child's own flag stays set and only its effective state changes. That is what lets it
    // come back on when the parent does.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    Frame();
    EXPECT_EQ(TakeJournal(), Journal{});

    parent->SetActive(true);
    EXPECT_EQ(TakeJournal(), (Journal{"P:OnEnable", "C:OnEnable"}));
    // An active parent is not enough: the object's own flag is still off.
    EXPECT_FALSE(off->activeInHierarchy());
    Frame();
    // Start ran once already; "Off" never woke.
    EXPECT_EQ(TakeJournal(), (Journal{"P:Update", "C:Update"}));
}

// The activity of the old and the new parent, and what the child must log during the move itself.
struct ReparentCase {
    const char* name;
    bool fromActive;
    bool toActive;
    Journal expected;
};

class Reparenting : public EngineTest, public ::testing::WithParamInterface<ReparentCase> {};

TEST_P(Reparenting, SetParentDrivesEnableAndDisable) {
    const ReparentCase& c = GetParam();
    GameObject* from = GameObject::Create("From");
    GameObject* to = GameObject::Create("To");
    from->SetActive(c.fromActive);
    to->SetActive(c.toActive);
    // Created under the first parent, so the child is effectively inactive from the start when
    // that parent is.
    GameObject* child = GameObject::Create("C", from->transform);
    child->AddComponent<Recorder>();
    // Drops the Awake and OnEnable logged under an active first parent, leaving only what
    // SetParent causes.
    TakeJournal();

    child->transform->SetParent(to->transform);
    EXPECT_EQ(TakeJournal(), c.expected);
    EXPECT_EQ(child->activeInHierarchy(), c.toActive);
    EXPECT_EQ(child->transform->parent(), to->transform);
}

// Only a change in effective activity logs anything. "InactiveToActive" includes Awake because the
// component had never woken under its first parent. No row has Start, since no frame is stepped.
INSTANTIATE_TEST_SUITE_P(
    Core, Reparenting,
    ::testing::Values(ReparentCase{"ActiveToInactive", true, false, {"C:OnDisable"}},
                      ReparentCase{"InactiveToActive", false, true, {"C:Awake", "C:OnEnable"}},
                      ReparentCase{"ActiveToActive", true, true, {}},
                      ReparentCase{"InactiveToInactive", false, false, {}}),
    [](const auto& test) { return std::string(test.param.name); });

// The scope must not swallow a disable. The journal is read after it closes, so the test fixes
// that OnDisable comes exactly once, not whether it comes inside the scope or at its end.
TEST_F(MomentOrder, DeactivatingABuiltObjectInsideDeferMomentsDisablesIt) {
    GameObject* go = GameObject::Create("A");
    Recorder* r = go->AddComponent<Recorder>();
    Frame();
    TakeJournal();
    {
        DeferMoments laying;
        go->SetActive(false);
    }
    EXPECT_EQ(TakeJournal(), Journal{"A:OnDisable"});
    EXPECT_FALSE(r->isActiveAndEnabled());
    Frame();
    EXPECT_EQ(TakeJournal(), Journal{});
}

// The same rule for the component's own flag, with the object left active.
TEST_F(MomentOrder, DisablingALiveComponentInsideDeferMomentsDisablesIt) {
    GameObject* go = GameObject::Create("A");
    Recorder* r = go->AddComponent<Recorder>();
    Frame();
    TakeJournal();
    {
        DeferMoments laying;
        r->SetEnabled(false);
    }
    EXPECT_EQ(TakeJournal(), Journal{"A:OnDisable"});
    Frame();
    EXPECT_EQ(TakeJournal(), Journal{});
}

TEST_F(MomentOrder, NestedDeferMomentsWaitForTheOutermostScope) {
    {
        DeferMoments outer;
        {
            DeferMoments inner;
            GameObject::Create("A")->AddComponent<Recorder>();
        }
        // Closing the inner scope must release nothing while the outer one is open.
        EXPECT_EQ(TakeJournal(), Journal{});
    }
    EXPECT_EQ(TakeJournal(), (Journal{"A:Awake", "A:OnEnable"}));
}

// Runs a test-given action in one of its moments.
class Actor : public Recorder {
  public:
    using Recorder::Recorder;
    // An action left empty is skipped. Start has no hook here, so Recorder's own version still
    // logs it.
    std::function<void(Actor&)> onAwake, onEnable, onUpdate, onDisable, onDestroy;

    void Awake() override { Run("Awake", onAwake); }
    void OnEnable() override { Run("OnEnable", onEnable); }
    void Update() override { Run("Update", onUpdate); }
    void OnDisable() override { Run("OnDisable", onDisable); }
    void OnDestroy() override { Run("OnDestroy", onDestroy); }

  private:
    // Notes the moment before acting, so whatever the action causes is logged after it, as in
    // "Spawner:Update" followed by "Spawned:Awake". The action is stored in this object, so the
    // object's memory has to last until the call returns even if the action destroys it.
    void Run(const char* moment, const std::function<void(Actor&)>& action) {
        Note(moment);
        // Calling an empty std::function would throw.
        if (action) action(*this);
    }
};

TEST_F(MomentOrder, UpdateMayCreateAndDestroyObjects) {
    GameObject* spawner = GameObject::Create("Spawner");
    GameObject* victim = GameObject::Create("Victim");
    Actor* a = spawner->AddComponent<Actor>();
    victim->AddComponent<Recorder>();
    TakeJournal();
    Frame();
    // All pending Starts run before the first Update of the frame.
    EXPECT_EQ(TakeJournal(),
              (Journal{"Spawner:Start", "Victim:Start", "Spawner:Update", "Victim:Update"}));
    Ref<GameObject> spawned;
    a->onUpdate = [&](Actor&) {
        // The reference is set on the first run, so later frames neither spawn again nor use the
        // dead victim.
        if (spawned) return;
        spawned = GameObject::Create("Spawned");
        spawned->AddComponent<Recorder>();
        // The victim goes before its turn in the same frame, so it logs OnDisable and OnDestroy
        // but no Update. The spawned object wakes at once yet gets no Update until the next frame.
        DestroyImmediate(victim);
    };
    Frame();
    EXPECT_EQ(TakeJournal(), (Journal{"Spawner:Update", "Spawned:Awake", "Spawned:OnEnable",
                                      "Victim:OnDisable", "Victim:OnDestroy"}));
    Frame();
    // New this frame: Start before its first Update; the victim is gone.
    EXPECT_EQ(TakeJournal(), (Journal{"Spawned:Start", "Spawner:Update", "Spawned:Update"}));
}

TEST_F(MomentOrder, UpdateMayDestroyItsOwnObjectAtOnce) {
    GameObject* go = GameObject::Create("A");
    Actor* a = go->AddComponent<Actor>();
    // A second component after the one that destroys itself: its Update shows that the frame
    // carries on.
    GameObject::Create("B")->AddComponent<Recorder>();
    Ref<GameObject> ref = go;
    TakeJournal();
    a->onUpdate = [](Actor& self) {
        // OnDisable and OnDestroy run inside this call, so both are logged before "B:Update".
        DestroyImmediate(self.gameObject);
        self.label = "A(after)"; // still in its own Update: must not touch freed memory
    };
    Frame();
    EXPECT_FALSE(ref);
    EXPECT_EQ(TakeJournal(), (Journal{"A:Start", "B:Start", "A:Update", "A:OnDisable",
                                      "A:OnDestroy", "B:Update"}));
}

TEST_F(MomentOrder, OnEnableMayAddAndDestroySiblingComponents) {
    GameObject* go = GameObject::Create("A");
    // Kept inactive so that all three components are in place before the first one wakes.
    go->SetActive(false);
    Actor* first = go->AddComponent<Actor>("First");
    Actor* second = go->AddComponent<Actor>("Second");
    go->AddComponent<Recorder>("Third");
    // Runs while the object is still waking its components. First is already enabled and so gets
    // OnDisable and OnDestroy, and Added wakes inside its AddComponent call, ahead of Third.
    second->onEnable = [&](Actor& self) {
        DestroyImmediate(first);
        self.gameObject->AddComponent<Recorder>("Added");
    };
    go->SetActive(true);
    EXPECT_EQ(TakeJournal(),
              (Journal{"First:Awake", "First:OnEnable", "Second:Awake", "Second:OnEnable",
                       "First:OnDisable", "First:OnDestroy", "Added:Awake", "Added:OnEnable",
                       "Third:Awake", "Third:OnEnable"}));
    // Three of the original components plus Added, less First, leaves three. Actors count because
    // they derive from Recorder.
    EXPECT_EQ(go->GetComponents<Recorder>().size(), 3u);
}

TEST_F(MomentOrder, OnDisableMayCreateChildrenOfTheObjectGoingAway) {
    GameObject* parent = GameObject::Create("P");
    for (int i = 0; i < 4; ++i) {
        Actor* a =
            GameObject::Create("C" + std::to_string(i), parent->transform)->AddComponent<Actor>();
        // Adds a child to the parent while that parent is being destroyed. With the action below,
        // each of the four children tries this twice.
        a->onDisable = [parent](Actor&) { GameObject::Create("Late", parent->transform); };
        a->onDestroy = [parent](Actor&) { GameObject::Create("Later", parent->transform); };
    }
    Ref<GameObject> ref = parent;
    DestroyImmediate(parent);
    EXPECT_FALSE(ref);
    // Back to the fixture's starting count, so no late child outlives the parent.
    EXPECT_EQ(LiveObjectCount(), baseObjects);
    EXPECT_EQ(GameObject::Find("Late"), nullptr);
}

TEST_F(MomentOrder, OnDisableMayCreateComponentsOnTheObjectGoingAway) {
    GameObject* go = GameObject::Create("A");
    for (int i = 0; i < 4; ++i) {
        Actor* a = go->AddComponent<Actor>();
        // Adds to the object's components while they are being taken down. The new one is labelled
        // "Late", which keeps its entries apart from those of "A".
        a->onDisable = [](Actor& self) { self.gameObject->AddComponent<Recorder>("Late"); };
    }
    DestroyImmediate(go);
    Journal j = TakeJournal();
    // Each of the four Actors is destroyed exactly once, however many components were added
    // meanwhile.
    EXPECT_EQ(std::count(j.begin(), j.end(), "A:OnDestroy"), 4);
    // Added to an object already on its way out: it never wakes.
    EXPECT_EQ(std::count(j.begin(), j.end(), "Late:Awake"), 0);
    EXPECT_EQ(LiveObjectCount(), baseObjects);
}

TEST_F(MomentOrder, AnUpdateThatCallsItsBaseKeepsRunning) {
    struct Counter : Behaviour {
        int updates = 0;
        void Update() override {
            // Reaching the base version must not end the per-frame calls: three frames still count
            // three updates.
            Behaviour::Update();
            ++updates;
        }
    };
    Counter* c = GameObject::Create("A")->AddComponent<Counter>();
    Frames(3);
    EXPECT_EQ(c->updates, 3);
}

// However a component brings its Update and LateUpdate, they are called every frame.
struct Ticks : Behaviour {
    // The counters sit in the common base so that a test can read them through a Ticks pointer
    // whatever the concrete type.
    int updates = 0;
    int lateUpdates = 0;
};
struct PublicUpdate : Ticks {
    void Update() override { ++updates; }
};
// A private override is still reached, because access is checked against the base through which
// the call is made.
class PrivateUpdate : public Ticks {
    void Update() override { ++updates; }
    void LateUpdate() override { ++lateUpdates; }
};
// Has no override of its own and must still be called through the one it inherits.
struct InheritedUpdate : PublicUpdate {};
struct LateOnly : Ticks {
    void LateUpdate() override { ++lateUpdates; }
};
// Overrides neither callback, so both counts stay at zero.
struct Silent : Ticks {};

// A way to add one concrete type, and the counts expected after three frames.
struct TickCase {
    const char* name;
    Ticks* (*add)(GameObject*);
    int updates;
    int lateUpdates;
};

// Gives every concrete type the same plain function signature, so that one table can hold them
// all.
template <class T> Ticks* AddTicks(GameObject* go) {
    return go->AddComponent<T>();
}

class EveryFrame : public EngineTest, public ::testing::WithParamInterface<TickCase> {};

TEST_P(EveryFrame, OwnUpdatesAreCalledHoweverDeclared) {
    const TickCase& c = GetParam();
    Ticks* t = c.add(GameObject::Create("A"));
    Frames(3);
    EXPECT_EQ(t->updates, c.updates);
    EXPECT_EQ(t->lateUpdates, c.lateUpdates);
    // A copy keeps being called too.
    Ticks* copy = Instantiate(t);
    Frames(2);
    // The copy starts with the original's counts and adds its own two frames: 3 + 2 = 5. A
    // callback the type lacks stays at 0.
    EXPECT_EQ(copy->updates, c.updates ? c.updates + 2 : 0);
    EXPECT_EQ(copy->lateUpdates, c.lateUpdates ? c.lateUpdates + 2 : 0);
}

INSTANTIATE_TEST_SUITE_P(Core, EveryFrame,
                         ::testing::Values(TickCase{"Public", AddTicks<PublicUpdate>, 3, 0},
                                           TickCase{"Private", AddTicks<PrivateUpdate>, 3, 3},
                                           TickCase{"Inherited", AddTicks<InheritedUpdate>, 3, 0},
                                           TickCase{"LateOnly", AddTicks<LateOnly>, 0, 3},
                                           TickCase{"Silent", AddTicks<Silent>, 0, 0}),
                         [](const auto& test) { return std::string(test.param.name); });

// Toggling before the first frame leaves a single Start pending, and toggling after it brings no
// second one. OnDisable and OnEnable are logged on each toggle.
TEST_F(MomentOrder, StartRunsOnceEvenWhenReenabledBeforeIt) {
    Recorder* r = GameObject::Create("A")->AddComponent<Recorder>();
    r->SetEnabled(false);
    r->SetEnabled(true);
    Frame();
    r->SetEnabled(false);
    r->SetEnabled(true);
    Frame();
    EXPECT_EQ(TakeJournal(),
              (Journal{"A:Awake", "A:OnEnable", "A:OnDisable", "A:OnEnable", "A:Start", "A:Update",
                       "A:OnDisable", "A:OnEnable", "A:Update"}));
}

TEST_F(MomentOrder, FrameRunsUpdateThenRoutinesThenLateUpdate) {
    struct Phases : Behaviour {
        void Update() override { journal.push_back("Update"); }
        void LateUpdate() override { journal.push_back("LateUpdate"); }
        Routine Tick() {
            while (true) {
                // Waits before logging, so StartCoroutine itself adds nothing and the first
                // "Routine" falls within the first frame, between Update and LateUpdate.
                co_await NextFrame{};
                journal.push_back("Routine");
            }
        }
    };
    Phases* p = GameObject::Create("A")->AddComponent<Phases>();
    p->StartCoroutine(p->Tick());
    Frames(2);
    EXPECT_EQ(TakeJournal(),
              (Journal{"Update", "Routine", "LateUpdate", "Update", "Routine", "LateUpdate"}));
}

TEST_F(MomentOrder, QuitReachesActiveComponentsOnly) {
    struct Quitter : Behaviour {
        void OnApplicationQuit() override { journal.push_back(gameObject->name + ":Quit"); }
    };
    GameObject::Create("On")->AddComponent<Quitter>();
    GameObject* off = GameObject::Create("Off");
    off->AddComponent<Quitter>();
    // Turned off after its component was added, so this one has woken but is inactive when the
    // engine quits.
    off->SetActive(false);
    Engine::Quit();
    // A second Quit must not send the callback again, hence the single entry below.
    Engine::Quit();
    EXPECT_TRUE(Engine::IsQuitting());
    EXPECT_EQ(TakeJournal(), Journal{"On:Quit"});
}

} // namespace
