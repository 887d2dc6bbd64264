/*
 * Loads the configured campaign's level scenes and checks what they set up, how the first mission
 * runs from briefing to result, and how the episodes differ. The parameterized tests run once for
 * each level that EveryLevel lists; the others load the first level of an episode or check the
 * level data without loading a scene. A loaded scene is examined only after some time has been
 * stepped, and the countdown and the spawning start only after PressPlay. WinTheFirstMission is
 * shared by the tests that need a finished mission, and its callers must step further before the
 * result panel shows.
 */
#include "game/scenes/LevelScene.hpp"
#include "engine/platform/Input.hpp"
#include "engine/platform/Renderers.hpp"
#include "engine/platform/Screen.hpp"
#include "game/data/Arenas.hpp"
#include "game/data/BuildIndex.hpp"
#include "game/data/Campaign.hpp"
#include "game/mission/DeadEnemy.hpp"
#include "game/mission/EnemyManager.hpp"
#include "game/mission/EnemySpawnHandler.hpp"
#include "game/mission/KeepReplayButton.hpp"
#include "game/mission/LevelTargetHandler.hpp"
#include "game/mission/MyEnemy.hpp"
#include "game/mission/PlayerWonHandler.hpp"
#include "game/mission/SpawnAtDamage.hpp"
#include "game/mission/TargetHandler.hpp"
#include "game/screens/SharedPanels/LoadingWidget.hpp"
#include "game/state/Prefs.hpp"
#include "game/state/Utilities.hpp"

#include "game/support/DrawnOver.hpp"
#include "game/support/MissionFixture.hpp"

#include <algorithm>

namespace {
// Both numbers are zero-based ids, while scene names and test names count from one: {0, 2} is
// "Level 1-3".
struct Where {
    int episode;
    int level;
};

// GoogleTest calls this while it registers the parameterized tests, before any fixture's SetUp, so
// it must not depend on a loaded scene or on the game's state.
std::vector<Where> EveryLevel() {
    std::vector<Where> all;
    for (const Episode& episode : ConfiguredCampaign())
        for (const Level& level : episode.levels)
            all.push_back({episode.Id, level.Id});
    return all;
}

struct LevelScenes : RealLevelTest {
    // Returns the level's configured data, so that a test can compare the scene with its
    // configuration instead of with fixed numbers.
    const Level& Play(Where at) { return LoadLevel(at.episode, at.level); }
    // Plays 1-1 (three enemies) to its end, each enemy headshot as it comes.
    void WinTheFirstMission() {
        Play({0, 0});
        StepFrames(1);
        PressPlay();
        FPSPlayer::Instance->hitPoints = 1e6f; // this is about the mission, not survival
        // Ends at the third kill or after 60 stepped seconds, so a mission that stalls cannot hang
        // the run. Nothing here reports the stall: the caller has to check the kills or the result
        // panel.
        for (int second = 0; second < 60 && TargetHandler::Instance->targetAchived < 3; ++second) {
            StepSeconds(1);
            // Looks at root objects only, which is enough as long as enemies are spawned as roots.
            // The inactive ones are passed over because the enemy templates are inactive too, and
            // the dead ones so that no enemy is hit twice.
            World::Get().ForEachRoot([&](GameObject* root) {
                auto* damage = root->GetComponent<CharacterDamage>();
                if (damage && root->activeSelf() && !damage->IsDead())
                    damage->ApplyDamage(1000, true, FPSPlayer::Instance->transform->position());
            });
        }
    }
    // Finds the single T in the scene, on inactive objects too. A count other than one fails the
    // test but does not stop it: with two the first is returned, with none the result is null, so
    // callers assert on the pointer before they use it.
    template <class T> static T* Only() {
        std::vector<T*> found;
        World::Get().ForEachRoot([&](GameObject* root) {
            for (T* t : root->GetComponentsInChildren<T>(true))
                found.push_back(t);
        });
        EXPECT_EQ(found.size(), 1u);
        return found.empty() ? nullptr : found.front();
    }
};

class EveryLevelScene : public LevelScenes, public ::testing::WithParamInterface<Where> {};
} // namespace

TEST_P(EveryLevelScene, SetsUpItsMissionWithoutAuthoringErrors) {
    const Where at = GetParam();
    // Must exist before the scene is loaded, or errors logged while the scene is being built would
    // be missed.
    CapturingLogSink log;
    const Level& level = Play(at);
    StepFrames(1);
    // Only errors fail the test; lines of other levels are let through.
    for (const LogLine& line : log.lines)
        EXPECT_NE(line.level, LogLevel::Error) << line.text;
    EXPECT_EQ(SceneManager::GetActiveScene().name,
              "Level " + std::to_string(at.episode + 1) + "-" + std::to_string(at.level + 1));

    EnemySpawnHandler* spawning = Only<EnemySpawnHandler>();
    ASSERT_NE(spawning, nullptr);
    // An assertion rather than an expectation, because the loop below indexes the first three
    // spawners.
    ASSERT_GE(spawning->NPCSpawners.size(), 3u);
    EXPECT_GE(spawning->PlayerSpawnPoints.size(), 2u);
    // The first three spawners share out the level's whole target. Mission 1-1 has three enemies,
    // so their totals must add up to 3: with less the mission could not be won, with more enemies
    // would be left over.
    int shared = 0;
    for (int i = 0; i < 3; ++i)
        shared += spawning->NPCSpawners[static_cast<std::size_t>(i)]->spawnTotal;
    EXPECT_EQ(shared, level.levelTarget);
    ASSERT_TRUE(spawning->Player);
    EXPECT_TRUE(spawning->Player->activeSelf());
    // The player may stand on whichever spawn point was chosen, so one match is enough. The small
    // tolerance allows for rounding in the positions.
    EXPECT_TRUE(std::any_of(spawning->PlayerSpawnPoints.begin(), spawning->PlayerSpawnPoints.end(),
                            [&](const Ref<GameObject>& p) {
                                return Vector3::Distance(p->transform->position(),
                                                         spawning->Player->transform->position()) <
                                       1e-3f;
                            }));
    EXPECT_NE(spawning->Player->transform->Find("PlayerView"), nullptr);
    EXPECT_NE(Camera::main(), nullptr);

    TargetHandler* mission = Only<TargetHandler>();
    ASSERT_NE(mission, nullptr);
    // With a target of 3 the text is "0/3".
    EXPECT_EQ(mission->PlayerKillsText->text, "0/" + std::to_string(level.levelTarget));
    EXPECT_FALSE(mission->EnemyKillsText) << "no good NPCs here: no count of them";
    // One frame has already been stepped, so a countdown that started with the scene could show
    // less than the whole time here.
    EXPECT_EQ(mission->TimmerText->text,
              Utilities::FloatToTime(static_cast<float>(level.time), "#00:00"))
        << "the countdown waits for the briefing";

    LevelTargetHandler* briefing = Only<LevelTargetHandler>();
    ASSERT_NE(briefing, nullptr);
    // Checked through its parents as well, since the briefing must really be visible; for the
    // result panel below its own switch is enough.
    EXPECT_TRUE(briefing->PlayerTargetWidgit->activeInHierarchy());
    PlayerWonHandler* result = Only<PlayerWonHandler>();
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(result->PlayerWonWidgit->activeSelf());
    ASSERT_TRUE(LoadingWidget::Instance);
    EXPECT_FALSE(LoadingWidget::Instance->LoadingWidgetRoot->activeSelf());

    EnemyManager* enemies = Only<EnemyManager>();
    ASSERT_NE(enemies, nullptr);
    // The body is a template that stays inactive; the bodies seen in a mission are active objects
    // of their own.
    ASSERT_TRUE(enemies->deadEnemy);
    EXPECT_NE(enemies->deadEnemy->GetComponent<DeadEnemy>(), nullptr);
    EXPECT_FALSE(enemies->deadEnemy->activeSelf());
    // Each spawner's template has to be inactive, or it would stand in the arena as an enemy
    // itself.
    for (const Ref<NPCSpawner>& spawner : spawning->NPCSpawners) {
        ASSERT_TRUE(spawner->npcTemplate);
        const GameObject* enemy = spawner->npcTemplate;
        EXPECT_FALSE(enemy->activeSelf());
        auto* damage = enemy->GetComponent<CharacterDamage>();
        ASSERT_NE(damage, nullptr);
        // Exactly one listener: with a second one a single death could be handled twice. The size
        // is asserted because the next line reads the first element.
        ASSERT_EQ(damage->onDeath.size(), 1u);
        EXPECT_EQ(damage->onDeath[0].get(), enemy->GetComponent<MyEnemy>());
        EXPECT_NE(enemy->GetComponent<SpawnAtDamage>(), nullptr);
    }
}

TEST_P(EveryLevelScene, IsLitByItsEpisodeAndBuiltOfTexturedSurfaces) {
    const Where at = GetParam();
    Play(at);
    StepFrames(1);
    SceneLighting* light = Only<SceneLighting>();
    ASSERT_NE(light, nullptr);
    ASSERT_NE(Camera::main(), nullptr);
    // The far end of the fog melts into what is behind everything.
    EXPECT_EQ(light->fogColor, Camera::main()->backgroundColor);
    // Equal or swapped distances would leave the fog no range to thicken over.
    EXPECT_LT(light->fogStart, light->fogEnd);
    EXPECT_LT(light->sunDirection.y, 0) << "the sun shines down";
    GameObject* arena = GameObject::Find("Arena");
    ASSERT_NE(arena, nullptr);
    // Each kind is counted as well as checked, because a kind missing from the arena would
    // otherwise pass without a single box having been examined.
    for (const char* kind : {"Floor", "Wall", "Crate", "Pillar"}) {
        int found = 0;
        for (BoxRenderer* box : arena->GetComponentsInChildren<BoxRenderer>()) {
            // Boxes are told apart by their object's name, so renaming the arena's parts means
            // changing this list too.
            if (box->gameObject->name != kind) continue;
            ++found;
            EXPECT_NE(box->surface, Surface::Painted) << kind;
        }
        EXPECT_GT(found, 0) << kind;
    }
}

// GoogleTest allows only letters, digits and underscores in these names, so the scene "Level 1-2"
// becomes "Level1_2" here.
INSTANTIATE_TEST_SUITE_P(Campaign, EveryLevelScene, ::testing::ValuesIn(EveryLevel()),
                         [](const auto& test) {
                             return "Level" + std::to_string(test.param.episode + 1) + "_" +
                                    std::to_string(test.param.level + 1);
                         });

// Compares every episode with all those before it, not just with its neighbour, so the third may
// not repeat the first either. Fog colour and floor surface must each differ; a difference in one
// does not make up for the other.
TEST_F(LevelScenes, EachEpisodeHasALightAndAFloorOfItsOwn) {
    std::vector<std::pair<Color, Surface>> seen;
    for (const Episode& episode : ConfiguredCampaign()) {
        Play({episode.Id, 0});
        StepFrames(1);
        SceneLighting* light = Only<SceneLighting>();
        ASSERT_NE(light, nullptr);
        auto* floor = GameObject::Find("Floor")->GetComponent<BoxRenderer>();
        for (const auto& [fog, surface] : seen) {
            EXPECT_FALSE(fog == light->fogColor) << "episode " << episode.Id;
            EXPECT_NE(surface, floor->surface) << "episode " << episode.Id;
        }
        seen.emplace_back(light->fogColor, floor->surface);
    }
}

TEST_F(LevelScenes, TheFightWaitsForTheBriefingToClose) {
    const Level& level = Play({0, 0});
    const std::string wholeTime = Utilities::FloatToTime(static_cast<float>(level.time), "#00:00");
    // Adds up the spawners of the scene loaded at the time of the call, so it can be asked again
    // after more time has passed.
    const auto spawned = [] {
        int count = 0;
        for (const Ref<NPCSpawner>& spawner : EnemySpawnHandler::Instance->NPCSpawners)
            count += spawner->SpawnedCount();
        return count;
    };
    // Set by hand, so that finding it unchanged below shows that nothing locked the pointer during
    // the briefing.
    Cursor::lockState = CursorLockMode::None;
    // Twice as long as the wait after Play, in which enemies must appear. No enemies here
    // therefore means that spawning is held back, not that its first delay is still running.
    StepSeconds(8);
    EXPECT_EQ(TargetHandler::Instance->TimmerText->text, wholeTime);
    EXPECT_EQ(spawned(), 0);
    EXPECT_EQ(Cursor::lockState, CursorLockMode::None) << "the pointer must stay free for Play";

    PressPlay();
    StepSeconds(4);
    EXPECT_NE(TargetHandler::Instance->TimmerText->text, wholeTime);
    EXPECT_GT(spawned(), 0);
    EXPECT_EQ(Cursor::lockState, CursorLockMode::Locked);
}

TEST_F(LevelScenes, TheBriefingTellsTheControlsOfTheDeviceInUse) {
    // Loads the level anew for the given device and returns its line of controls. A missing line
    // gives an empty string, which then fails the searches below that must find a word.
    const auto told = [this](bool touchScreen) {
        // Set before the scene is loaded, so that the briefing is built for this device.
        Input::touchScreen = touchScreen;
        Play({0, 0});
        StepFrames(1);
        // The flag is static and would otherwise carry over into whatever runs next.
        Input::touchScreen = false;
        const GameObject* line = GameObject::Find("BriefingControls");
        return line ? line->GetComponent<Text>()->text : std::string();
    };
    const std::string keys = told(false), thumbs = told(true);
    // The leading space means that "fire" must follow other text and cannot open the line.
    EXPECT_NE(keys.find(" fire"), std::string::npos) << keys;
    EXPECT_EQ(keys.find("thumb"), std::string::npos) << keys;
    EXPECT_NE(thumbs.find("thumb"), std::string::npos) << thumbs;
    EXPECT_EQ(thumbs.find("mouse"), std::string::npos) << thumbs;
}

// The index in the level's data is what a start from the map ends up at, so if it disagreed with
// the build list, choosing one level would load another scene.
TEST_F(LevelScenes, EveryLevelHasItsSceneAtItsBuildIndex) {
    for (const Episode& episode : ConfiguredCampaign())
        for (const Level& level : episode.levels)
            EXPECT_EQ(SceneManager::BuildIndexOf(LevelScene::NameOf(episode.Id, level.Id)),
                      level.levelSceneIndex);
}

TEST_F(LevelScenes, AnIndexHeldByAnotherSceneIsAnAuthoringError) {
    // Just long enough for the first level's index to be the last slot, which is then taken by
    // another scene.
    std::vector<SceneEntry> scenes(BuildIndex::FirstLevel + 1);
    scenes[BuildIndex::FirstLevel] = {"Credits", [] {}};
    CapturingLogSink log;
    // The scene already in the slot must keep it, and the level that wanted it must be named in
    // one error.
    LevelScene::AddTo(scenes, ConfiguredCampaign());
    EXPECT_EQ(scenes[BuildIndex::FirstLevel].name, "Credits");
    EXPECT_EQ(log.CountErrors(), 1u);
    // The size is tested first, so that an empty log fails the expectation instead of being
    // indexed.
    EXPECT_TRUE(log.lines.size() == 1 && log.lines[0].text.find("Level 1-1") != std::string::npos);
}

// Compares the first level of each episode with that of the episode before, so the growth must be
// strict at every step. The position in the campaign is used as the episode's id.
TEST_F(LevelScenes, LaterEpisodesAreLargerAndTheirEnemiesTougher) {
    const auto campaign = ConfiguredCampaign();
    for (std::size_t e = 1; e < campaign.size(); ++e) {
        const int episode = static_cast<int>(e);
        const ArenaMap::Layout before = Arenas::MapOf(episode - 1, 0).Lay();
        const ArenaMap::Layout after = Arenas::MapOf(episode, 0).Lay();
        // Area counts, not each side: a floor of 30 by 20 is larger than one of 24 by 24, 600
        // against 576.
        EXPECT_GT(after.floorSize.x * after.floorSize.z, before.floorSize.x * before.floorSize.z);
        const EnemyStyle easier = Arenas::EnemyFor(episode - 1, 0);
        const EnemyStyle harder = Arenas::EnemyFor(episode, 0);
        EXPECT_GT(harder.hitPoints, easier.hitPoints);
        EXPECT_GT(harder.difficulty.hitChance, easier.difficulty.hitChance);
        // A shorter reaction time makes a tougher enemy, hence the reversed comparison.
        EXPECT_LT(harder.difficulty.reactionTime, easier.difficulty.reactionTime);
    }
}

TEST_F(LevelScenes, AMissionIsFoughtWonAndPaid) {
    CapturingLogSink log;
    WinTheFirstMission();
    ASSERT_EQ(TargetHandler::Instance->targetAchived, 3);
    EXPECT_EQ(TargetHandler::Instance->headshots, 3);
    // Counts active bodies only, which leaves out the inactive template. One is enough, so the
    // test does not depend on all three still lying there.
    int lying = 0;
    World::Get().ForEachRoot([&](GameObject* root) {
        if (root->name == "DeadEnemy" && root->activeSelf()) ++lying;
    });
    EXPECT_GE(lying, 1);
    EXPECT_TRUE(log.Contains("headshots:3"));
    // The result comes up with a delay after the last kill, and once it shows, game time stands
    // still.
    StepSeconds(2.1f);
    ASSERT_TRUE(PlayerWonHandler::Instance->PlayerWonWidgit->activeSelf());
    EXPECT_EQ(PlayerWonHandler::Instance->PopupTitle->text, "MISSION COMPLETED");
    EXPECT_EQ(Time::timeScale, 0.0f);
    EXPECT_TRUE(manager->episodes[0].levels[0].isCompleted);
    // Winning level 0 moves the current level on to level 1 of the campaign.
    EXPECT_EQ(manager->currentLevel.Id, 1);
    EXPECT_GE(Prefs::Coins.Get(), 1200);
}

TEST_F(LevelScenes, TheKeepReplayButtonCoversNoWordOfTheResult) {
    // Switches the button on for this test. The hook is static, so it is cleared in a destructor,
    // which also runs when an assertion leaves the test early. It is set before the mission is
    // loaded.
    struct Keeping {
        Keeping() {
            KeepReplayButton::keep = [] { return true; };
        }
        ~Keeping() { KeepReplayButton::keep = nullptr; }
    } keeping;
    WinTheFirstMission();
    StepSeconds(3); // the result shows and settles
    ASSERT_TRUE(PlayerWonHandler::Instance->PlayerWonWidgit->activeSelf());
    const std::vector<UIDrawItem> drawn = DrawnOver::Everything();
    const GameObject* keep = GameObject::Find("KeepReplayButton");
    ASSERT_NE(keep, nullptr);
    // A drawn item can have no graphic, so that is tested before its object is compared.
    auto button = std::find_if(drawn.begin(), drawn.end(), [&](const UIDrawItem& item) {
        return item.graphic && item.graphic->gameObject == keep;
    });
    ASSERT_NE(button, drawn.end()) << "the button is drawn";
    // Only the button's centre has to lie on the screen; its edges are not checked.
    EXPECT_TRUE(Rect(0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height))
                    .Contains(button->screenRect.center()));
    // The HUD beneath only shows dimmed, and may be hidden by a button.
    const Transform* result = PlayerWonHandler::Instance->PlayerWonWidgit->transform;
    int words = 0;
    for (const UIDrawItem& item : drawn) {
        // The cast gives null for pictures and for items without a graphic, and both are skipped.
        const auto* text = dynamic_cast<const Text*>(item.graphic);
        // What remains are the words of the result panel itself: empty texts, the HUD's texts and
        // the button's own caption do not count.
        if (!text || text->text.empty() || !text->transform->IsChildOf(result) ||
            text->transform->IsChildOf(keep->transform))
            continue;
        ++words;
        EXPECT_FALSE(button->screenRect.Overlaps(DrawnOver::Visible(item))) << text->text;
    }
    // Guards against an empty pass, as the loop would find no overlap if it had met no words.
    EXPECT_GT(words, 10) << "the title, the tally and the buttons' captions";
}
