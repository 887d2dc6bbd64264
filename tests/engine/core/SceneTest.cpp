/*
 * These tests check how scenes are swapped and how objects and components are looked up. Builders,
 * recording components and the sceneLoaded listener write to one shared journal, so a single list
 * of strings shows the order of building, waking, updating and destroying. Scenes installs three
 * levels, which some tests replace; a test then loads at once or requests a load and steps frames.
 * TakeJournal also empties the journal, so an early call drops the events of the setup. The lookup
 * tests build small trees with inactive branches and repeated names instead.
 */
#include "engine/core/EngineFixture.hpp"
#include "engine/platform/Debug.hpp"

#include <algorithm>
#include <cctype>
#include <utility>

namespace {

// Records a field the builder sets after AddComponent, to show Awake waits for the builder.
class Configured : public Recorder {
  public:
    // The default equals the Menu's index, so a later level is needed to show the order: Arena
    // must journal level 1, and would journal level 0 if Awake ran inside AddComponent.
    int level = 0;
    void Awake() override { Note("Awake(level " + std::to_string(level) + ")"); }
};

class Scenes : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The place in this list is the build index, and Level is given the same number so that
        // the journal can show which builder set it.
        SceneManager::SetBuildList({Level("Menu", 0), Level("Arena", 1), Level("Docks", 2)});
        loads = SceneManager::sceneLoaded.Add(
            [](SceneInfo s) { journal.push_back("loaded " + s.name); });
    }
    void TearDown() override {
        // The event is static and outlives the fixture, so the listener is taken off before the
        // next test adds its own; otherwise a load could be journaled twice.
        SceneManager::sceneLoaded.Remove(loads);
        EngineTest::TearDown();
    }
    // The builder runs when the scene is loaded, long after this call returns, so it captures name
    // and level by copy. Its "build" and "built" lines bracket the creation of the objects, and an
    // Awake that ran too early would show up between them.
    static SceneEntry Level(std::string name, int level) {
        return {name, [name, level] {
                    journal.push_back("build " + name);
                    GameObject* go = GameObject::Create(name + "Root");
                    go->AddComponent<Configured>()->level = level;
                    GameObject::Create(name + "Child", go->transform)->AddComponent<Recorder>();
                    journal.push_back("built " + name);
                }};
    }
    EventToken loads;
};

TEST_F(Scenes, LoadSwapsAtTheEndOfTheFrameAndWakesTheNewSceneAfterItsBuilder) {
    SceneManager::LoadSceneNow(0);
    // One full frame gets the menu's Start calls over with, so that the frame checked below begins
    // with Update.
    Frame();
    Ref<GameObject> oldRoot = GameObject::Find("MenuRoot");
    ASSERT_TRUE(oldRoot);
    TakeJournal();

    SceneManager::LoadScene("Arena");
    EXPECT_TRUE(SceneManager::IsLoadPending());
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Menu");
    Frame();
    // The old scene still gets its updates, then is disabled as a whole before any of it is
    // destroyed. Waking begins after "built Arena", with Awake and OnEnable paired for each object
    // and the parent before the child. The listener is told last, when the new scene is awake.
    EXPECT_EQ(TakeJournal(), (Journal{"MenuRoot:Update", "MenuChild:Update", "MenuRoot:OnDisable",
                                      "MenuChild:OnDisable", "MenuRoot:OnDestroy",
                                      "MenuChild:OnDestroy", "build Arena", "built Arena",
                                      "ArenaRoot:Awake(level 1)", "ArenaRoot:OnEnable",
                                      "ArenaChild:Awake", "ArenaChild:OnEnable", "loaded Arena"}));
    // A Ref tests false once its object is destroyed, which a raw pointer could not show.
    EXPECT_FALSE(oldRoot);
    EXPECT_FALSE(SceneManager::IsLoadPending());
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Arena");
    Frame();
    // Start waits for the frame after the load, and both objects are started before either is
    // updated.
    EXPECT_EQ(TakeJournal(), (Journal{"ArenaRoot:Start", "ArenaChild:Start", "ArenaRoot:Update",
                                      "ArenaChild:Update"}));
}

TEST_F(Scenes, AsyncLoadHappensOneFrameLater) {
    SceneManager::LoadSceneNow(0);
    SceneManager::LoadSceneAsync("Arena");
    // The async request outlives the end of this frame and stays pending, where a plain LoadScene
    // would already have swapped.
    Frame();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Menu");
    EXPECT_TRUE(SceneManager::IsLoadPending());
    Frame();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Arena");
}

struct RequestCase {
    const char* name;
    std::vector<std::pair<bool, int>> requests; // (async, build index) in one frame
    // The last request decides the number: 1 when it is a plain load, 2 when it is async.
    int framesUntilLoaded;
    std::string loaded;
};

class RequestsInOneFrame : public Scenes, public ::testing::WithParamInterface<RequestCase> {};

TEST_P(RequestsInOneFrame, TheLastOneWins) {
    const RequestCase& c = GetParam();
    SceneManager::LoadSceneNow(0);
    TakeJournal();
    for (auto [async, index] : c.requests) {
        if (async)
            SceneManager::LoadSceneAsync(index);
        else
            SceneManager::LoadScene(index);
    }
    Frames(c.framesUntilLoaded);
    // If an overtaken request were still queued, these extra frames would run its builder and add
    // a second line to builds.
    Frames(2);
    Journal builds;
    // The prefix ends in a space, so "build Docks" is kept while "built Docks" and the component
    // lines are dropped. rfind with position 0 can match only at the start of the line.
    for (const std::string& line : TakeJournal())
        if (line.rfind("build ", 0) == 0) builds.push_back(line);
    EXPECT_EQ(builds, Journal{"build " + c.loaded});
}

INSTANTIATE_TEST_SUITE_P(
    Core, RequestsInOneFrame,
    ::testing::Values(RequestCase{"TwoLoads", {{false, 1}, {false, 2}}, 1, "Docks"},
                      RequestCase{"AsyncThenLoad", {{true, 1}, {false, 2}}, 1, "Docks"},
                      RequestCase{"LoadThenAsync", {{false, 1}, {true, 2}}, 2, "Docks"},
                      RequestCase{"SameTwice", {{false, 1}, {false, 1}}, 1, "Arena"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(Scenes, LoadingAtOnceFromAnUpdateFinishesTheFrameSafely) {
    struct Loader : Recorder {
        bool done = false;
        void Update() override {
            Note("Update");
            // exchange returns the old value, so the load happens in the first Update alone. The
            // loader is kept, and without this flag it would replace Arena again in the second
            // frame, before ArenaRoot could update.
            if (!std::exchange(done, true)) SceneManager::LoadSceneNow(1);
        }
    };
    // Kept and made first, so it updates before the menu's objects.
    GameObject* loader = GameObject::Create("Loader");
    loader->AddComponent<Loader>();
    DontDestroyOnLoad(loader);
    SceneManager::LoadSceneNow(0);
    Ref<GameObject> menuChild = GameObject::Find("MenuChild");
    TakeJournal();
    // The swap happens in the middle of this frame's updates, so the frame must go on although the
    // objects it had still to visit are gone.
    Frame();
    Journal j = TakeJournal();
    EXPECT_FALSE(menuChild);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Arena");
    // The old scene's remaining updates are skipped; the new one's wait for the next frame.
    EXPECT_EQ(std::count(j.begin(), j.end(), "MenuChild:Update"), 0);
    EXPECT_EQ(std::count(j.begin(), j.end(), "MenuChild:OnDestroy"), 1);
    EXPECT_EQ(std::count(j.begin(), j.end(), "ArenaRoot:OnEnable"), 1);
    EXPECT_EQ(std::count(j.begin(), j.end(), "ArenaRoot:Update"), 0);
    Frame();
    j = TakeJournal();
    EXPECT_EQ(std::count(j.begin(), j.end(), "ArenaRoot:Update"), 1);
}

TEST_F(Scenes, UnknownScenesAreRefusedWithAnError) {
    CapturingLogSink log;
    SceneManager::LoadSceneNow(0);
    SceneManager::LoadScene("Nowhere");
    SceneManager::LoadScene(7);
    SceneManager::LoadSceneAsync(-1);
    // A bad name or index is turned down at the request itself, with one error each, and leaves
    // nothing pending for the end of the frame.
    EXPECT_FALSE(SceneManager::IsLoadPending());
    EXPECT_EQ(log.CountErrors(), 3u);
    EXPECT_EQ(SceneManager::BuildIndexOf("Docks"), 2);
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 3);
}

TEST_F(Scenes, DontDestroyOnLoadSurvivesTwoLoads) {
    SceneManager::LoadSceneNow(0);
    GameObject* keeper = GameObject::Create("Keeper");
    keeper->AddComponent<Recorder>();
    GameObject* keptChild = GameObject::Create("KeptChild", keeper->transform);
    Ref<GameObject> keeperRef = keeper, childRef = keptChild;
    DontDestroyOnLoad(keptChild); // the whole root goes
    Ref<GameObject> menuRoot = GameObject::Find("MenuRoot");
    Frame();
    SceneManager::LoadScene(1);
    Frame();
    Ref<GameObject> arenaRoot = GameObject::Find("ArenaRoot");
    EXPECT_TRUE(arenaRoot);
    EXPECT_FALSE(menuRoot);
    SceneManager::LoadScene(2);
    Frame();
    EXPECT_FALSE(arenaRoot);
    EXPECT_TRUE(keeperRef && childRef);
    EXPECT_EQ(keptChild->transform->parent(), keeper->transform);
    Journal j = TakeJournal();
    EXPECT_EQ(std::count(j.begin(), j.end(), "Keeper:OnDisable"), 0);
    EXPECT_EQ(std::count(j.begin(), j.end(), "Keeper:OnDestroy"), 0);
    // Three frames have run, and both loads waited until the updates of their frame were over, so
    // Keeper missed none.
    EXPECT_EQ(std::count(j.begin(), j.end(), "Keeper:Update"), 3);
    EXPECT_NE(GameObject::Find("Keeper"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Docks");
}

// Asks to be kept across loads when it wakes, as singletons do.
class Singleton : public Recorder {
  public:
    void Awake() override {
        Note("Awake");
        // This takes the object out of the active scene while that scene is still being woken,
        // which is the situation the next test needs.
        DontDestroyOnLoad(gameObject);
    }
};

TEST_F(Scenes, AnObjectKeptFromItsAwakeDoesNotHideTheNextOne) {
    SceneManager::SetBuildList({{"Boot",
                                 [] {
                                     for (const char* name : {"First", "Second", "Third"})
                                         GameObject::Create(name)->AddComponent<Singleton>();
                                     GameObject::Create("Plain")->AddComponent<Recorder>();
                                 }},
                                {"Next", [] {}}});
    SceneManager::LoadSceneNow(0);
    // If the waking pass counted through a list that shrinks, removing First would move Second
    // into its place and the next step would land on Third. Several kept objects in a row, with a
    // plain one behind them, bring such a skip to light.
    EXPECT_EQ(TakeJournal(), (Journal{"First:Awake", "First:OnEnable", "Second:Awake",
                                      "Second:OnEnable", "Third:Awake", "Third:OnEnable",
                                      "Plain:Awake", "Plain:OnEnable", "loaded Boot"}));
    SceneManager::LoadScene(1);
    Frame();
    for (const char* name : {"First", "Second", "Third"})
        EXPECT_NE(GameObject::Find(name), nullptr);
    EXPECT_EQ(GameObject::Find("Plain"), nullptr);
}

TEST_F(Scenes, ObjectsMadeWhileTheOldSceneUnloadsGoWithIt) {
    class Mess : public Recorder {
      public:
        void OnDestroy() override {
            Note("OnDestroy");
            // This object is born while its scene is being torn down. It must be swept up by the
            // same unload and not end up in the scene that follows.
            GameObject::Create("Leftover")->AddComponent<Recorder>();
        }
    };
    SceneManager::SetBuildList(
        {{"Old", [] { GameObject::Create("Messy")->AddComponent<Mess>(); }}, {"New", [] {}}});
    SceneManager::LoadSceneNow(0);
    SceneManager::LoadSceneNow(1);
    EXPECT_EQ(GameObject::Find("Leftover"), nullptr);
    Journal j = TakeJournal();
    // Leftover gets its own OnDestroy, exactly once, so it was destroyed in the regular way and
    // not merely dropped.
    EXPECT_EQ(std::count(j.begin(), j.end(), "Leftover:OnDestroy"), 1);
}

struct FindCase {
    const char* query;
    const char* expected; // the found object's path, or null
};

class Finding : public EngineTest, public ::testing::WithParamInterface<FindCase> {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Canvas/Panel/Button, Canvas/Hidden(inactive)/Button, Canvas/Panel2(active)/Deep,
        // Hud(inactive)/Bar, and a second Canvas root whose Panel holds Label.
        GameObject* canvas = GameObject::Create("Canvas");
        GameObject* panel = GameObject::Create("Panel", canvas->transform);
        GameObject::Create("Button", panel->transform)->tag = "Primary";
        GameObject* hidden = GameObject::Create("Hidden", canvas->transform);
        GameObject::Create("Secret", hidden->transform);
        // Secret is not switched off itself; it is inactive through its parent, so a search that
        // looked only at an object's own flag would wrongly find it.
        hidden->SetActive(false);
        // It has the same name and parent as the active Panel, so a path step can meet two
        // siblings that match.
        GameObject* hiddenPanel = GameObject::Create("Panel", canvas->transform);
        hiddenPanel->SetActive(false);
        // Canvas/Panel/Label exists only under this root. A search that settled on the first
        // Canvas and its Panel would find no Label there and has to go on to the next match.
        GameObject* second = GameObject::Create("Canvas");
        GameObject* secondPanel = GameObject::Create("Panel", second->transform);
        GameObject::Create("Label", secondPanel->transform);
        GameObject* hud = GameObject::Create("Hud");
        GameObject::Create("Bar", hud->transform);
        hud->SetActive(false);
    }
    // Climbs from the object to its root and puts each parent's name in front: Label becomes
    // Panel/Label, then Canvas/Panel/Label. The object must not be null.
    static std::string PathOf(GameObject* go) {
        std::string path = go->name;
        for (Transform* t = go->transform->parent(); t; t = t->parent())
            path = t->gameObject->name + "/" + path;
        return path;
    }
};

TEST_P(Finding, FindSeesActiveObjectsOnly) {
    const FindCase& c = GetParam();
    GameObject* found = GameObject::Find(c.query);
    if (!c.expected) {
        // The message is evaluated only when the expectation fails, and found is not null then, so
        // PathOf can follow it.
        EXPECT_EQ(found, nullptr) << PathOf(found);
        return;
    }
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(PathOf(found), c.expected);
}

// A path without a leading slash may begin at any depth, so Panel/Button is found below Canvas.
// With the slash it must begin at a root, so /Panel finds nothing. An empty query finds nothing
// either.
INSTANTIATE_TEST_SUITE_P(
    Core, Finding,
    ::testing::Values(FindCase{"Canvas", "Canvas"}, FindCase{"Button", "Canvas/Panel/Button"},
                      FindCase{"Canvas/Panel/Button", "Canvas/Panel/Button"},
                      FindCase{"Panel/Button", "Canvas/Panel/Button"},
                      FindCase{"/Canvas/Panel", "Canvas/Panel"}, FindCase{"/Panel", nullptr},
                      // Past the first Canvas, into the second.
                      FindCase{"Canvas/Panel/Label", "Canvas/Panel/Label"},
                      FindCase{"Label", "Canvas/Panel/Label"}, FindCase{"Secret", nullptr},
                      FindCase{"Canvas/Hidden", nullptr}, FindCase{"Canvas/Hidden/Secret", nullptr},
                      FindCase{"Hud", nullptr}, FindCase{"Bar", nullptr},
                      FindCase{"Hud/Bar", nullptr}, FindCase{"Nothing", nullptr},
                      FindCase{"Canvas/Nothing", nullptr}, FindCase{"", nullptr}),
    [](const auto& test) {
        // GoogleTest wants unique names made of letters, digits and underscores, so /Panel becomes
        // Q_Panel and the empty query becomes Empty. The cast is needed because isalnum is
        // undefined for negative char values.
        std::string n;
        for (char ch : std::string(test.param.query))
            n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return n.empty() ? std::string("Empty") : "Q" + n;
    });

TEST_F(Finding, FindWithTagSeesActiveObjectsOnly) {
    GameObject* found = GameObject::FindWithTag("Primary");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->name, "Button");
    // Button itself stays active; switching off its parent is enough to hide it from the tag
    // search.
    found->transform->parent()->gameObject->SetActive(false);
    EXPECT_EQ(GameObject::FindWithTag("Primary"), nullptr);
}

struct Marker : Behaviour {
    int id = 0;
};
struct DerivedMarker : Marker {};

class FindingComponents : public Scenes {};

TEST_F(FindingComponents, InTreeOrderOverTheKeptAndTheActiveScene) {
    SceneManager::LoadSceneNow(0);
    auto make = [](const std::string& name, int id, Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        go->AddComponent<Marker>()->id = id;
        return go;
    };
    GameObject* a = make("A", 1);
    make("A1", 2, a->transform);
    GameObject* off = make("Off", 3, a->transform);
    make("OffChild", 4, off->transform);
    off->SetActive(false);
    GameObject* b = make("B", 5);
    // B now carries two components that count as Marker, 5 and 6, and a search for the base type
    // must return both, in the order they were added.
    b->AddComponent<DerivedMarker>()->id = 6;
    GameObject* kept = make("Kept", 7);
    DontDestroyOnLoad(kept);
    Marker* disabled = make("Disabled", 8)->GetComponent<Marker>();
    // This disables the component, not its object. The searches go by active objects, so 8 is
    // still found.
    disabled->SetEnabled(false);

    auto ids = [](const std::vector<Marker*>& markers) {
        std::vector<int> out;
        for (Marker* m : markers)
            out.push_back(m->id);
        return out;
    };
    // The kept object comes first although it was made after A and B, then the active scene in
    // tree order. Off hides 3 and, through the parent, 4; passing true brings both back in their
    // places.
    EXPECT_EQ(ids(FindObjectsOfType<Marker>()), (std::vector<int>{7, 1, 2, 5, 6, 8}));
    EXPECT_EQ(ids(FindObjectsOfType<Marker>(true)), (std::vector<int>{7, 1, 2, 3, 4, 5, 6, 8}));
    EXPECT_EQ(FindObjectOfType<Marker>()->id, 7);
    EXPECT_EQ(FindObjectOfType<DerivedMarker>()->id, 6);
    EXPECT_EQ(FindObjectOfType<Configured>()->gameObject->name, "MenuRoot");
    DestroyImmediate(kept);
    EXPECT_EQ(FindObjectOfType<Marker>()->id, 1);
    // With A off, 1 and 2 drop out and the first match is 5, while a search that includes inactive
    // objects still starts at 1.
    a->SetActive(false);
    EXPECT_EQ(FindObjectOfType<Marker>()->id, 5);
    EXPECT_EQ(FindObjectOfType<Marker>(true)->id, 1);
    // Destroying B takes its components along, so even the search over inactive objects finds no
    // DerivedMarker.
    DestroyImmediate(b);
    EXPECT_EQ(FindObjectOfType<DerivedMarker>(), nullptr);
    EXPECT_EQ(FindObjectOfType<DerivedMarker>(true), nullptr);
}

TEST_F(FindingComponents, AComponentDestroyedThisFrameIsNotFound) {
    struct Destroyer : Behaviour {
        Ref<Marker> victim;
        // It starts as true so that the test fails if Update never runs.
        bool stillFound = true;
        void Update() override {
            DestroyImmediate(victim.get());
            // The search comes in the same Update as the destruction, and it includes inactive
            // objects so that a component merely hidden would still be caught.
            stillFound = FindObjectOfType<Marker>(true) != nullptr;
        }
    };
    Marker* m = GameObject::Create("A")->AddComponent<Marker>();
    Destroyer* d = GameObject::Create("B")->AddComponent<Destroyer>();
    d->victim = m;
    Frame();
    EXPECT_FALSE(d->victim);
    EXPECT_FALSE(d->stillFound);
}

} // namespace
