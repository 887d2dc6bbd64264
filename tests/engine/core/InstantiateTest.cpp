/*
 * Checks what Instantiate copies and when the copy wakes. The fixture builds one template tree
 * with references of several kinds, lets it start, and empties the journal, so that what the tests
 * read there comes from their own steps. They then compare copy and template: values, hierarchy,
 * references remapped into the copied tree, placement under a parent, and the order of wake-up
 * calls. The last tests cover copying inside a scene builder and components with unusual copy
 * constructors.
 */
#include "engine/core/EngineFixture.hpp"
#include "engine/platform/Debug.hpp"

#include <algorithm>

namespace {

// Refers inside and outside its own tree, and carries plain values.
class Holder : public Recorder {
  public:
    Ref<GameObject> insideObject;
    Ref<Recorder> insideComponent;
    Ref<Transform> ownTransform;
    // Not part of the tree, so a copy must keep pointing at the same object.
    Ref<GameObject> outside;
    // Its object is destroyed during SetUp, so both template and copy must see it as empty.
    Ref<GameObject> dead;
    // Mixes inside and outside objects, so elements have to be remapped one by one.
    std::vector<Ref<GameObject>> list;
    int hitPoints = 0;
    std::string title;
};

class Instantiating : public EngineTest {
  protected:
    // Template: Root(Holder) with children Barrel(Recorder) and Scope, and an outside object.
    void SetUp() override {
        EngineTest::SetUp();
        outsideObject = GameObject::Create("Outside");
        root = GameObject::Create("Root");
        root->transform->localPosition = {1, 2, 3};
        root->transform->localRotation = Quaternion::Euler(0, 90, 0);
        root->transform->localScale = {2, 2, 2};
        root->tag = "Weapon";
        root->layer = 3;
        barrel = GameObject::Create("Barrel", root->transform);
        barrel->transform->localPosition = {0, 0, 1};
        barrelRecorder = barrel->AddComponent<Recorder>();
        scope = GameObject::Create("Scope", root->transform);
        // Gives the tree an inactive child, so the copy has to carry over a child's own active
        // flag.
        scope->SetActive(false);
        GameObject* gone = GameObject::Create("Gone");
        // Holder is itself a Recorder, so Root writes to the journal as Barrel does.
        holder = root->AddComponent<Holder>();
        holder->insideObject = barrel;
        holder->insideComponent = barrelRecorder;
        holder->ownTransform = root->transform;
        holder->outside = outsideObject;
        holder->dead = gone;
        holder->list = {barrel, outsideObject, scope};
        holder->hitPoints = 75;
        holder->title = "rifle";
        // Destroyed only after the holder has taken its reference, so that Ref held a real object
        // and then lost it.
        DestroyImmediate(gone);
        // Uses up the template's own Start calls, and the journal is then emptied. Without this,
        // tests would find the template's entries mixed with the copy's.
        Frame();
        TakeJournal();
    }

    GameObject* outsideObject = nullptr;
    GameObject* root = nullptr;
    GameObject* barrel = nullptr;
    GameObject* scope = nullptr;
    Recorder* barrelRecorder = nullptr;
    Holder* holder = nullptr;
};

TEST_F(Instantiating, CopiesTheTreeWithItsValues) {
    std::size_t before = LiveObjectCount();
    GameObject* copy = Instantiate(root);
    ASSERT_NE(copy, root);
    EXPECT_EQ(copy->name, "Root");
    EXPECT_EQ(copy->tag, "Weapon");
    EXPECT_EQ(copy->layer, 3);
    // Fatal on failure, because the next lines index into the children.
    ASSERT_EQ(copy->transform->childCount(), 2);
    EXPECT_EQ(copy->transform->GetChild(0)->gameObject->name, "Barrel");
    EXPECT_EQ(copy->transform->GetChild(1)->gameObject->name, "Scope");
    EXPECT_FALSE(copy->transform->GetChild(1)->gameObject->activeSelf());
    EXPECT_TRUE(copy->transform->GetChild(0)->localPosition == Vector3(0, 0, 1));
    EXPECT_TRUE(copy->transform->localScale == Vector3(2, 2, 2));
    Holder* h = copy->GetComponent<Holder>();
    ASSERT_NE(h, nullptr);
    EXPECT_NE(h, holder);
    EXPECT_NE(h->GetInstanceID(), holder->GetInstanceID());
    EXPECT_EQ(h->hitPoints, 75);
    EXPECT_EQ(h->title, "rifle");
    // Three objects, each with its transform, and two more components.
    EXPECT_EQ(LiveObjectCount(), before + 8);
}

TEST_F(Instantiating, RefsIntoTheTreePointAtTheCopiesAndOthersStay) {
    GameObject* copy = Instantiate(root);
    Holder* h = copy->GetComponent<Holder>();
    // Looked up through the copy's own tree, to compare addresses with what the refs hold.
    GameObject* copiedBarrel = copy->transform->Find("Barrel")->gameObject;
    GameObject* copiedScope = copy->transform->Find("Scope")->gameObject;
    EXPECT_EQ(h->insideObject.get(), copiedBarrel);
    EXPECT_EQ(h->insideComponent.get(), copiedBarrel->GetComponent<Recorder>());
    EXPECT_EQ(h->ownTransform.get(), copy->transform);
    EXPECT_EQ(h->outside.get(), outsideObject);
    EXPECT_FALSE(h->dead);
    ASSERT_EQ(h->list.size(), 3u);
    EXPECT_EQ(h->list[0].get(), copiedBarrel);
    EXPECT_EQ(h->list[1].get(), outsideObject);
    EXPECT_EQ(h->list[2].get(), copiedScope);
    // The template is untouched.
    EXPECT_EQ(holder->insideObject.get(), barrel);
    EXPECT_EQ(holder->insideComponent.get(), barrelRecorder);
    // Each copy is its own: destroying one leaves the other's refs alone.
    DestroyImmediate(barrel);
    EXPECT_FALSE(holder->insideObject);
    EXPECT_TRUE(h->insideObject);
}

TEST_F(Instantiating, ACopyOfAnActiveTemplateWakesBeforeInstantiateReturns) {
    Instantiate(root);
    // Root wakes before Barrel, although SetUp added Barrel's component first: the order follows
    // the tree, and each component is enabled right after its Awake.
    EXPECT_EQ(TakeJournal(),
              (Journal{"Root:Awake", "Root:OnEnable", "Barrel:Awake", "Barrel:OnEnable"}));
    Frame();
    Journal j = TakeJournal();
    // The template had its Start during SetUp, so a second entry here would mean it started again.
    EXPECT_EQ(std::count(j.begin(), j.end(), "Root:Start"), 1) << "only the copy starts";
}

TEST_F(Instantiating, ACopyOfAnInactiveTemplateSleepsUntilActivated) {
    root->SetActive(false);
    // Throws away what switching the template off has written.
    TakeJournal();
    GameObject* copy = Instantiate(root);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(TakeJournal(), Journal{});
    Frame();
    // A frame must not wake or start a copy that is still inactive.
    EXPECT_EQ(TakeJournal(), Journal{});
    // Only now come the Awake calls, the same four entries an active template gives at once.
    copy->SetActive(true);
    EXPECT_EQ(TakeJournal(),
              (Journal{"Root:Awake", "Root:OnEnable", "Barrel:Awake", "Barrel:OnEnable"}));
}

TEST_F(Instantiating, ADisabledComponentIsCopiedDisabled) {
    barrelRecorder->SetEnabled(false);
    TakeJournal();
    GameObject* copy = Instantiate(root);
    Recorder* copied = copy->transform->Find("Barrel")->gameObject->GetComponent<Recorder>();
    EXPECT_FALSE(copied->IsEnabled());
    // Barrel still gets Awake, since its object is active; only OnEnable is held back by the
    // disabled component.
    EXPECT_EQ(TakeJournal(), (Journal{"Root:Awake", "Root:OnEnable", "Barrel:Awake"}));
}

struct PlacementCase {
    const char* name;
    Vector3 parentPosition;
    Vector3 parentEuler;
    Vector3 parentScale;
};

// Runs each parent placement against the template tree built by Instantiating.
class Placement : public Instantiating, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(Placement, StaysRelativeToTheParent) {
    const PlacementCase& c = GetParam();
    GameObject* parent = GameObject::Create("Parent");
    parent->transform->localPosition = c.parentPosition;
    parent->transform->localRotation = Quaternion::Euler(c.parentEuler);
    parent->transform->localScale = c.parentScale;
    GameObject* copy = Instantiate(root, parent->transform);
    EXPECT_EQ(copy->transform->parent(), parent->transform);
    // The template's local values are taken over as they are, so the copy moves with its new
    // parent. In the "Moved" case {1, 2, 3} under a parent at {10, 0, -5} ends at {11, 2, -2} in
    // the world.
    EXPECT_TRUE(copy->transform->localPosition == root->transform->localPosition);
    Vector3 expected = parent->transform->TransformPoint(root->transform->localPosition);
    EXPECT_LT(Vector3::Distance(copy->transform->position(), expected), 1e-4f);
    // The template root has no parent, so barrel's world position is also its position within the
    // new parent's space. Barrel stands at {3, 2, 3}: its {0, 0, 1} doubled by the scale, turned
    // to the right and moved by {1, 2, 3}.
    Vector3 barrelExpected = parent->transform->TransformPoint(barrel->transform->position());
    EXPECT_LT(Vector3::Distance(copy->transform->GetChild(0)->position(), barrelExpected), 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Core, Placement,
    ::testing::Values(PlacementCase{"Moved", {10, 0, -5}, {0, 0, 0}, {1, 1, 1}},
                      PlacementCase{"Turned", {0, 0, 0}, {0, 90, 0}, {1, 1, 1}},
                      PlacementCase{"Scaled", {0, 0, 0}, {0, 0, 0}, {3, 1, 2}},
                      PlacementCase{"All", {4, 5, 6}, {20, -30, 10}, {2, 2, 2}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(Instantiating, WorldPlacementIsSetBeforeTheCopyWakes) {
    struct Spot : Behaviour {
        Vector3 seenAtAwake;
        // Records where the object stands at the moment it wakes, which a check after Instantiate
        // could not tell.
        void Awake() override { seenAtAwake = transform->position(); }
    };
    GameObject* tpl = GameObject::Create("Tpl");
    tpl->AddComponent<Spot>();
    GameObject* parent = GameObject::Create("Parent");
    parent->transform->localPosition = {100, 0, 0};
    GameObject* copy =
        Instantiate(tpl, Vector3{5, 6, 7}, Quaternion::Euler(0, 45, 0), parent->transform);
    EXPECT_LT(Vector3::Distance(copy->GetComponent<Spot>()->seenAtAwake, {5, 6, 7}), 1e-4f);
    EXPECT_LT(Vector3::Distance(copy->transform->position(), {5, 6, 7}), 1e-4f);
    EXPECT_EQ(copy->transform->parent(), parent->transform);

    tpl->transform->localPosition = {1, 1, 1};
    // The flag keeps the template's world placement, so the copy stays at {1, 1, 1} instead of
    // moving to {101, 1, 1}.
    GameObject* stays = Instantiate(tpl, parent->transform, true);
    EXPECT_LT(Vector3::Distance(stays->GetComponent<Spot>()->seenAtAwake, {1, 1, 1}), 1e-4f);
}

TEST_F(Instantiating, AComponentTemplateGivesTheCopysCounterpart) {
    // Copies the whole object that carries the component and returns the matching component of the
    // copy, already typed.
    Recorder* copied = Instantiate(barrelRecorder);
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, barrelRecorder);
    EXPECT_EQ(copied->gameObject->name, "Barrel");
    EXPECT_EQ(copied->transform->parent(), nullptr) << "the component's object is copied alone";
}

TEST_F(Instantiating, ACopyMadeInsideABuilderWakesWithTheScene) {
    // The builder runs during the load and must not be interrupted by wake-up calls: "built" comes
    // first, and the entries already carry the name given after copying.
    SceneManager::SetBuildList({{"Level", [this] {
                                     GameObject* copy = Instantiate(root);
                                     copy->name = "Renamed";
                                     journal.push_back("built");
                                 }}});
    // Both objects have to survive the scene change, as the builder copies root while the new
    // scene is being built.
    DontDestroyOnLoad(root);
    DontDestroyOnLoad(outsideObject);
    SceneManager::LoadSceneNow(0);
    EXPECT_EQ(TakeJournal(), (Journal{"built", "Renamed:Awake", "Renamed:OnEnable", "Barrel:Awake",
                                      "Barrel:OnEnable"}));
}

// Sets its Ref in its own copy constructor, through a temporary and a raw pointer.
class Rewired : public Behaviour {
  public:
    Ref<GameObject> target;
    Rewired() = default;
    // The base must be copied explicitly; a hand-written copy constructor would otherwise
    // default-construct it.
    Rewired(const Rewired& other) : Behaviour(other) {
        // This Ref is gone when the constructor returns, so remapping must not rely on it and has
        // to find the one left in target.
        Ref<GameObject> temporary = other.target;
        target = temporary.get();
    }
};

TEST_F(Instantiating, RefsSetByACopyConstructorAreRemappedToo) {
    root->AddComponent<Rewired>()->target = barrel;
    GameObject* copy = Instantiate(root);
    // The constructor itself stored the template's barrel; the copy must nevertheless end up with
    // its own.
    EXPECT_EQ(copy->GetComponent<Rewired>()->target.get(),
              copy->transform->Find("Barrel")->gameObject);
}

TEST_F(Instantiating, AnUncopyableComponentIsLeftOutWithAnError) {
    struct Unique : Behaviour {
        Unique() = default;
        // With the copy constructor deleted there is no way to duplicate this component.
        Unique(const Unique&) = delete;
    };
    // Has to exist before the copy is made in order to catch the error.
    CapturingLogSink log;
    root->AddComponent<Unique>();
    GameObject* copy = Instantiate(root);
    EXPECT_EQ(copy->GetComponent<Unique>(), nullptr);
    // The rest of the tree is still copied; only the one component is missing.
    EXPECT_NE(copy->GetComponent<Holder>(), nullptr);
    EXPECT_EQ(log.CountErrors(), 1u);
}

} // namespace
