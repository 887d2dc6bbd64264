/*
 * Checks how a level starts: the enemy target is divided among the spawners, the player is
 * activated at a spawn point, the overlay is hidden and the start is reported. BuildScene sets up
 * the levels and loads the scene "Arena", whose builder calls Lay to create the objects and note
 * them in the fixture's fields. The tests step at least one frame before they look at the outcome.
 * Lay appends to the spawner and point lists, so they must be emptied before a second scene is
 * built in one test.
 */
#include "game/mission/EnemySpawnHandler.hpp"
#include "game/screens/SharedPanels/MyLoading.hpp"
#include "game/services/AdsCall.hpp"
#include "kit/ads/AdsManager.hpp"

#include "game/support/MissionFixture.hpp"

#include <algorithm>
#include <functional>

namespace {
constexpr int SceneTotal = 7; // what the scene data gives every spawner

struct Spawning : MissionTest {
    EnemySpawnHandler* handler = nullptr;
    std::vector<NPCSpawner*> spawners;
    std::vector<GameObject*> points;
    GameObject* player = nullptr;

    // A level scene named "Arena" with the given spawners and spawn points, playing a level
    // of this target as level index levelId.
    void BuildScene(int target, int spawnerCount, int pointCount, int levelId = 0,
                    std::function<void()> alsoInScene = {}) {
        // The list is just long enough for levelId to be its last index: levelId 2 gives three
        // equal levels.
        std::vector<LevelSetup> levels(static_cast<std::size_t>(levelId + 1),
                                       LevelSetup{target, 60});
        PlayLevel(levels, levelId); // it outlives the scene load
        // The arguments are captured by value because the builder is kept in the build list, while
        // the fixture is reached through this and must outlive the load.
        auto build = [=, this] {
            if (alsoInScene) alsoInScene();
            Lay(spawnerCount, pointCount);
        };
        // Arena has index 1, the one loaded next. Its name matters too, as the authoring tests
        // look for it in the error text.
        SceneManager::SetBuildList({{"Menu", nullptr}, {"Arena", build}});
        SceneManager::LoadSceneNow(1);
    }
    void Lay(int spawnerCount, int pointCount) {
        handler = GameObject::Create("EnemySpawnHandler")->AddComponent<EnemySpawnHandler>();
        GameObject* npc = GameObject::Create("Npc");
        npc->AddComponent<CharacterDamage>();
        // The enemy template is switched off so that it does not take part in the scene itself.
        npc->SetActive(false);
        for (int i = 0; i < spawnerCount; ++i) {
            GameObject* go = GameObject::Create("NPCSpawner" + std::to_string(i + 1));
            // Spawners stand 10 units apart, which lets a test tell from an enemy's position which
            // spawner's place it was given.
            go->transform->SetPosition({10.0f * static_cast<float>(i), 0, 20});
            auto* spawner = go->AddComponent<NPCSpawner>();
            spawner->spawnTotal = SceneTotal;
            spawner->npcTemplate = npc;
            spawner->firstSpawnDelay = 0.5f;
            spawners.push_back(spawner);
            handler->NPCSpawners.emplace_back(spawner);
        }
        for (int i = 0; i < pointCount; ++i) {
            points.push_back(GameObject::Create("PlayerSpawnPoint" + std::to_string(i + 1)));
            points.back()->transform->SetPosition({-5.0f - static_cast<float>(i), 0.5f, -8});
            handler->PlayerSpawnPoints.emplace_back(points.back());
        }
        player = GameObject::Create("Player");
        // The player starts inactive and away from all spawn points, so both the activation and
        // the move must come from the handler.
        player->transform->SetPosition({1, 2, 3});
        player->transform->SetRotation(Quaternion::Euler(0, 135, 0));
        player->SetActive(false);
        handler->Player = player;
    }
    std::vector<int> Totals() const {
        std::vector<int> totals;
        for (NPCSpawner* s : spawners)
            totals.push_back(s->spawnTotal);
        return totals;
    }
    // Gives false when there are no points, so it only suits scenes that have at least one.
    bool PlayerOnAPoint() const {
        return std::any_of(points.begin(), points.end(), [this](GameObject* p) {
            return Vector3::Distance(p->transform->position(), player->transform->position()) <
                   1e-4f;
        });
    }
};

struct Split {
    const char* name;
    int target;
    int spawners;
    std::vector<int> totals;
    bool error;
};

class Splits : public Spawning, public ::testing::WithParamInterface<Split> {};
} // namespace

TEST_P(Splits, TheTargetIsSharedByTheFirstThreeSpawners) {
    const Split& c = GetParam();
    CapturingLogSink log;
    BuildScene(c.target, c.spawners, 2);
    StepFrames(1);
    EXPECT_EQ(Totals(), c.totals);
    EXPECT_EQ(log.Contains("Error"), c.error);
    EXPECT_EQ(log.CountErrors(), c.error ? 1u : 0u);
    EXPECT_TRUE(player->activeSelf());
    EXPECT_TRUE(PlayerOnAPoint());
}

// What does not divide by three goes to the later spawners: 10 gives 3, 3, 4 and 11 gives 3, 4, 4.
// A target of 2 cannot give each of the three an enemy, so an error is logged and the scene's
// totals of 7 stay.
INSTANTIATE_TEST_SUITE_P(
    Table, Splits,
    ::testing::Values(Split{"TwoIsTooFew", 2, 3, {7, 7, 7}, true},
                      Split{"Three", 3, 3, {1, 1, 1}, false}, Split{"Ten", 10, 3, {3, 3, 4}, false},
                      Split{"Eleven", 11, 3, {3, 4, 4}, false},
                      Split{"Twelve", 12, 3, {4, 4, 4}, false},
                      Split{"FourSpawnersTheFourthKeepsItsTotal", 10, 4, {3, 3, 4, 7}, false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(Spawning, EveryListedSpawnerIsAPlaceForNewEnemiesAndTheChoiceIsLogged) {
    BuildScene(10, 4, 1);
    StepFrames(1);
    // With an even choice, 400 draws give each of the four spawners about 100. The bound of 50
    // lies far enough below that chance alone will hardly ever fail the test.
    std::vector<int> chosen(4, 0);
    CapturingLogSink log;
    for (int i = 0; i < 400; ++i) {
        Transform* place = NPCSpawner::spawnTransform();
        ASSERT_NE(place, nullptr);
        const auto it = std::find_if(spawners.begin(), spawners.end(),
                                     [&](NPCSpawner* s) { return s->transform == place; });
        ASSERT_NE(it, spawners.end());
        ++chosen[static_cast<std::size_t>(it - spawners.begin())];
    }
    for (int count : chosen)
        EXPECT_GT(count, 50);

    // A spawner's enemy appears where the handler says, and the kit names that spawner.
    StepSeconds(0.6f);
    // The 0.6 s step passes the first spawn delay of 0.5 s, so the first spawner has made one
    // enemy. It may stand at any of the four spawners, hence the search by position.
    ASSERT_EQ(spawners[0]->SpawnedCount(), 1);
    const Vector3 at = spawners[0]->Spawned()[0]->transform->position();
    const auto place = std::find_if(spawners.begin(), spawners.end(), [&](NPCSpawner* s) {
        return Vector3::Distance(s->transform->position(), at) < 1e-4f;
    });
    ASSERT_NE(place, spawners.end());
    EXPECT_TRUE(log.Contains((*place)->gameObject->name));
}

TEST_F(Spawning, ASingleSpawnPointTakesThePlayerWhoKeepsItsRotation) {
    BuildScene(3, 3, 1);
    StepFrames(1);
    EXPECT_TRUE(player->activeSelf());
    EXPECT_NEAR(Vector3::Distance(player->transform->position(), {-5, 0.5f, -8}), 0, 1e-4f);
    EXPECT_NEAR(Quaternion::Angle(player->transform->rotation(), Quaternion::Euler(0, 135, 0)), 0,
                0.01f);
}

TEST_F(Spawning, PlayerStartsAtRandomAmongThePoints) {
    std::vector<int> starts(3, 0);
    for (int run = 0; run < 60; ++run) {
        Engine::Reset();
        // These lists hold plain pointers from the previous run. Left in place, they would mix old
        // points with the new ones when the starts are counted.
        spawners.clear();
        points.clear();
        BuildScene(3, 3, 3);
        StepFrames(1);
        for (std::size_t i = 0; i < points.size(); ++i)
            if (Vector3::Distance(points[i]->transform->position(), player->transform->position()) <
                1e-4f)
                ++starts[i];
    }
    // Sixty runs over three points give about 20 each; more than 5 leaves ample room for chance.
    for (int count : starts)
        EXPECT_GT(count, 5);
}

namespace {
struct Authoring {
    const char* name;
    int spawners;
    int points;
    // A piece of text that the logged error must contain, next to the scene's name.
    const char* complaint;
    std::vector<int> totals;
};
class AuthoringErrors : public Spawning, public ::testing::WithParamInterface<Authoring> {};
} // namespace

TEST_P(AuthoringErrors, NameTheSceneAndTheLevelStillStarts) {
    const Authoring& c = GetParam();
    CapturingLogSink log;
    BuildScene(9, c.spawners, c.points);
    StepFrames(3);
    ASSERT_EQ(log.CountErrors(), 1u);
    const auto error = std::find_if(log.lines.begin(), log.lines.end(),
                                    [](const LogLine& l) { return l.level == LogLevel::Error; });
    EXPECT_NE(error->text.find("Arena"), std::string::npos) << error->text;
    EXPECT_NE(error->text.find(c.complaint), std::string::npos) << error->text;
    EXPECT_EQ(Totals(), c.totals);
    EXPECT_TRUE(player->activeSelf());
    EXPECT_EQ(Time::timeScale, 1.0f);
}

// With fewer than three spawners the target is not divided and the scene's totals stay. A missing
// spawn point does not stop the division, so 9 still gives 3 each, and the player is activated all
// the same.
INSTANTIATE_TEST_SUITE_P(
    Table, AuthoringErrors,
    ::testing::Values(Authoring{"TwoSpawners", 2, 2, "spawners", {SceneTotal, SceneTotal}},
                      Authoring{"NoSpawner", 0, 2, "spawners", {}},
                      Authoring{"NoSpawnPoint", 3, 0, "spawn point", {3, 3, 3}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(Spawning, LevelStartRunsTimeHidesTheOverlayAndReportsTheLevel) {
    AdsManager* manager = nullptr;
    GameObject* overlay = GameObject::Create(MyLoading::ObjectName);
    // The overlay is made before the scene is loaded and must survive that load to be found by the
    // handler.
    DontDestroyOnLoad(overlay);
    GameObject* panel = GameObject::Create("loadingPanel", overlay->transform);
    // A second child shows that only the panel is hidden, not everything under the overlay.
    GameObject* second = GameObject::Create("other", overlay->transform);
    Time::timeScale = 0;
    CapturingLogSink log;
    // The extra objects are built before Lay runs, so the ads objects exist by the time the
    // handler is created.
    BuildScene(9, 3, 1, 2, [&] {
        manager = GameObject::Create("AdsManager")->AddComponent<AdsManager>();
        GameObject::Create("AdsCall")->AddComponent<AdsCall>();
    });
    StepFrames(1);
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(second->activeSelf());
    EXPECT_EQ(manager->selectedLevel, 2);
    ASSERT_EQ(AnalyticsService::Recorded().size(), 1u);
    EXPECT_EQ(AnalyticsService::Recorded()[0].status, "start");
    // The reported name counts from one while the level index counts from zero: index 2 is Level3.
    EXPECT_EQ(AnalyticsService::Recorded()[0].name, "Level3");
    EXPECT_TRUE(log.Contains("Selected level: 2"));
}

// The scene holds neither AdsManager nor AdsCall, and their absence must not count as an error.
TEST_F(Spawning, WithoutAdsOrAnalyticsTheLevelStartsAllTheSame) {
    CapturingLogSink log;
    BuildScene(12, 3, 2);
    StepFrames(1);
    EXPECT_EQ(Totals(), (std::vector<int>{4, 4, 4}));
    EXPECT_TRUE(AnalyticsService::Recorded().empty());
    EXPECT_EQ(log.CountErrors(), 0u);
}
