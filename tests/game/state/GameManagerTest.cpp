/*
 * Plays a GameManager through wins, losses, reloads, coin rewards and level starts, and compares
 * its campaign with the expected one as the text CampaignRecord writes. A test gives a campaign to
 * SpawnGameManager before the manager wakes, picks the level with PlayGame and then raises
 * TargetHandler::OnPlayerWon, through which the manager learns the result. A saved record has to
 * be in Prefs::GState before the spawn, because it is taken up then. Instance, the event, the
 * preferences and the panel hooks are static, so the tests lean on the fixture to reset the
 * engine, store and panels between them.
 */
#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"
#include "game/mission/TargetHandler.hpp"
#include "game/state/Prefs.hpp"
#include "kit/ads/AdsManager.hpp"

#include "GameStateFixture.hpp"

#include <climits>
#include <functional>
#include <string>
#include <utility>

namespace {
using Position = std::pair<int, int>; // episode, level

// The last argument carries the outcome; the lost-mission test passes false there. The event names
// no level, so the win counts for whatever level is current, and PlayGame has to come first.
void Win() {
    TargetHandler::OnPlayerWon.Invoke(8, 3, 14.5f, true);
}

// The preference store starts empty, so the manager keeps the campaign it was configured with.
// Spawning alone writes no record; the first win does, and the record then equals the campaign in
// memory.
TEST_F(GameStateTest, FirstRunPlaysTheConfiguredCampaignAndTheFirstWinSavesIt) {
    const std::vector<Episode> configured = MakeCampaign({5, 8});
    GameManager* manager = SpawnGameManager(configured);
    EXPECT_EQ(GameManager::Instance.get(), manager);
    EXPECT_EQ(Text(manager->episodes), Text(configured));
    EXPECT_EQ(manager->currentEpisode.Id, 0);
    EXPECT_EQ(manager->currentLevel.Id, 0);
    EXPECT_FALSE(Prefs::GState.Exists());

    manager->PlayGame(manager->episodes[0], manager->episodes[0].levels[0]);
    Win();
    EXPECT_TRUE(manager->episodes[0].levels[0].isCompleted);
    EXPECT_EQ(manager->episodes[0].currentLevel, 1);
    EXPECT_TRUE(manager->episodes[0].levels[1].isUnlocked);
    EXPECT_EQ(manager->currentLevel.Id, 1);
    EXPECT_EQ(Prefs::GState.Get(), Text(manager->episodes));
}

// One win in a campaign of the given shape. The fields after the won position list the differences
// the win should make, so an empty list claims that nothing of that kind changes.
struct WinCase {
    const char* name;
    std::vector<int> levelCounts;
    Position won;
    std::vector<Position> indexBefore; // episode, its own current-level index
    std::vector<int> unlockedEpisodes;
    std::vector<Position> unlockedLevels;
    std::vector<Position> indexAfter;
    Position current;
};

class WinTest : public GameStateTest, public ::testing::WithParamInterface<WinCase> {};

// Everything the win changes is listed; the rest of the campaign must stay as it was.
TEST_P(WinTest, MarksUnlocksAdvancesAndSaves) {
    const WinCase& c = GetParam();
    std::vector<Episode> campaign = MakeCampaign(c.levelCounts);
    for (auto [episode, index] : c.indexBefore)
        campaign[episode].currentLevel = index;
    // MakeCampaign opens just the first level, so the level to be won is opened by hand. The
    // levels before it may stay locked, which does not matter to the win.
    auto [wonEpisode, wonLevel] = c.won;
    campaign[wonEpisode].isUnlocked = campaign[wonEpisode].levels[wonLevel].isUnlocked = true;

    // The copy is taken after the setup, so the hand-opened level and the preset markers count as
    // the starting state and not as effects of the win.
    std::vector<Episode> expected = campaign;
    expected[wonEpisode].levels[wonLevel].isCompleted = true;
    for (int episode : c.unlockedEpisodes)
        expected[episode].isUnlocked = true;
    for (auto [episode, level] : c.unlockedLevels)
        expected[episode].levels[level].isUnlocked = true;
    for (auto [episode, index] : c.indexAfter)
        expected[episode].currentLevel = index;

    // The store is empty here, so the manager starts from exactly this campaign, odd markers
    // included.
    GameManager* manager = SpawnGameManager(campaign);
    manager->PlayGame(manager->episodes[wonEpisode],
                      manager->episodes[wonEpisode].levels[wonLevel]);
    Win();

    // Comparing the whole text also catches a change the case did not list, such as an extra level
    // opened in another episode.
    EXPECT_EQ(Text(manager->episodes), Text(expected));
    EXPECT_EQ(manager->currentEpisode.Id, c.current.first);
    EXPECT_EQ(manager->currentLevel.Id, c.current.second);
    EXPECT_TRUE(manager->currentLevel.isUnlocked);
    EXPECT_EQ(Prefs::GState.Get(), Text(expected));
}

// MakeCampaign sets unlockLevel to 5, and winning index 4, the fifth level, opens the next
// episode. In IndexFourOfEight that opens episode 1 with its level 0 and also level 5 of episode
// 0, and play goes on at {0, 5}. In IndexFourOfFive no level is left in episode 0, so its marker
// stays at 4 and play moves to {1, 0}. Markers of 9 and -3 in the entered episode both become 0. A
// marker at INT_MAX stays put while level 2 opens; adding one to it would overflow.
INSTANTIATE_TEST_SUITE_P(
    Wins, WinTest,
    ::testing::Values(
        WinCase{"FirstLevel", {5, 8}, {0, 0}, {}, {}, {{0, 1}}, {{0, 1}}, {0, 1}},
        WinCase{"FourthLevelOpensNothingElse",
                {5, 5},
                {0, 3},
                {{0, 3}},
                {},
                {{0, 4}},
                {{0, 4}},
                {0, 4}},
        WinCase{"IndexFourOfFive", {5, 8, 5}, {0, 4}, {{0, 4}}, {1}, {{1, 0}}, {}, {1, 0}},
        WinCase{"IndexFourOfFiveIntoAnEpisodeMarkedAheadOfItsOpenLevels",
                {5, 8},
                {0, 4},
                {{0, 4}, {1, 2}},
                {1},
                {{1, 0}},
                {{1, 0}},
                {1, 0}},
        WinCase{
            "IndexFourOfEight", {8, 5}, {0, 4}, {{0, 4}}, {1}, {{1, 0}, {0, 5}}, {{0, 5}}, {0, 5}},
        WinCase{
            "ReplayOfIndexOneLeavesTheMarker", {5, 5}, {0, 1}, {{0, 3}}, {}, {{0, 2}}, {}, {0, 2}},
        WinCase{"LastLevelOfTheCampaignStaysCurrent", {5, 5}, {1, 4}, {{1, 4}}, {}, {}, {}, {1, 4}},
        WinCase{"IndexFourOfEightInTheLastEpisode",
                {5, 8},
                {1, 4},
                {{1, 4}},
                {},
                {{1, 5}},
                {{1, 5}},
                {1, 5}},
        WinCase{"EntryIndexPastTheLastLevelOpensNothingOutOfOrder",
                {5, 5},
                {0, 4},
                {{0, 4}, {1, 9}},
                {1},
                {{1, 0}},
                {{1, 0}},
                {1, 0}},
        WinCase{"NegativeEntryIndex",
                {5, 5},
                {0, 4},
                {{0, 4}, {1, -3}},
                {1},
                {{1, 0}},
                {{1, 0}},
                {1, 0}},
        WinCase{"IndexAtTheIntegerLimit", {5}, {0, 1}, {{0, INT_MAX}}, {}, {{0, 2}}, {}, {0, 2}}),
    [](const auto& test) { return std::string(test.param.name); });

// Replays of won levels, in any order, never put the marker on a locked level.
TEST_F(GameStateTest, ReplaysKeepTheMarkerOnTheFurthestOpenLevel) {
    GameManager* manager = SpawnGameManager(MakeCampaign({5, 8}));
    // PlayGame runs before every win because a win moves the current level on; without it, a
    // second Win would count for the next level.
    auto play = [&](int level) {
        manager->PlayGame(manager->episodes[0], manager->episodes[0].levels[level]);
        Win();
    };
    // Three wins of level 0 open level 1 once. A marker that moved by one per win would stand at 3
    // here, on a locked level.
    play(0);
    play(0);
    play(0);
    EXPECT_EQ(manager->episodes[0].currentLevel, 1);
    EXPECT_TRUE(manager->episodes[0].levels[1].isUnlocked);
    EXPECT_FALSE(manager->episodes[0].levels[2].isUnlocked);
    // Winning 1 and 2 brings the marker to 3. The replay of 0 leaves it there but makes level 1
    // current, so the marker and the current level part ways.
    play(1);
    play(2);
    play(0);
    EXPECT_EQ(manager->episodes[0].currentLevel, 3);
    EXPECT_EQ(manager->currentLevel.Id, 1) << "Next plays the level after the replayed one";
    // Levels 0 to 3 are open and level 4 is still locked.
    for (int j = 0; j < 5; ++j)
        EXPECT_EQ(manager->episodes[0].levels[j].isUnlocked, j <= 3) << j;
}

// An entry into an episode whose marker an older save left ahead of its open levels.
TEST_F(GameStateTest, EnteringAnEpisodeGoesOnWithItsFirstLevelNotYetOpened) {
    // Episode 0 is fully won, while episode 1 has levels 0 and 1 won and a marker at 6. Winning
    // {0, 4} enters episode 1, where index 2 is the first level still locked, so the marker drops
    // from 6 to 2 and level 2 becomes current.
    std::vector<Episode> campaign = MakeCampaign({5, 8});
    for (::Level& level : campaign[0].levels)
        level.isUnlocked = level.isCompleted = true;
    campaign[1].isUnlocked = true;
    campaign[1].currentLevel = 6;
    for (int j : {0, 1})
        campaign[1].levels[j].isUnlocked = campaign[1].levels[j].isCompleted = true;
    GameManager* manager = SpawnGameManager(campaign);
    manager->PlayGame(manager->episodes[0], manager->episodes[0].levels[4]);
    Win();
    EXPECT_EQ(manager->currentEpisode.Id, 1);
    EXPECT_EQ(manager->currentLevel.Id, 2);
    EXPECT_EQ(manager->episodes[1].currentLevel, 2);
    // Levels 3 to 7 have to stay locked, including level 6, which the old marker pointed at.
    for (int j = 3; j < 8; ++j)
        EXPECT_FALSE(manager->episodes[1].levels[j].isUnlocked) << j;
}

TEST_F(GameStateTest, ASavedMarkerAheadOfTheOpenLevelsIsMendedOnLoading) {
    std::vector<Episode> saved = MakeCampaign({5, 8});
    saved[0].currentLevel = 2; // two replays of the first level in an older version
    saved[0].levels[0].isCompleted = saved[0].levels[1].isUnlocked = true;
    // The record must be stored before the spawn for the manager to load it. Level 1 is the
    // furthest open level, so the marker of 2 comes back as 1.
    Prefs::GState.Set(Text(saved));
    GameManager* manager = SpawnGameManager(MakeCampaign({5, 8}));
    EXPECT_EQ(manager->episodes[0].currentLevel, 1);
}

// A record that locks the campaign's way in: whatever it holds, the configured campaign's first
// level stays open to play, and the log says what was mended.
TEST_F(GameStateTest, ARecordThatLocksTheWayInIsRepairedAndSaysSo) {
    CapturingLogSink log;
    const std::vector<Episode> configured = MakeCampaign({3, 2});
    // A missing isUnlocked reads as locked. The log counts from one, so "level 1-1" is
    // episodes[0].levels[0], and two repairs are joined by a semicolon. The first record also has
    // fewer episodes and levels than the configured campaign.
    const std::pair<const char*, const char*> records[] = {
        {R"([{"levels":[{}]}])", "episode 1 was locked; level 1-1 was locked"},
        {R"([{"isUnlocked":true,"levels":[{},{},{}]},{"levels":[{}]}])", "level 1-1 was locked"},
        {R"([{"levels":[{"isUnlocked":true},{},{}]},{"levels":[{},{}]}])", "episode 1 was locked"},
    };
    for (const auto& [record, repairs] : records) {
        SCOPED_TRACE(record);
        // A manager loads a record as it comes up, so each round needs a new one in a reset
        // engine. Emptying the log keeps a repair line of the previous record from satisfying the
        // check below.
        Engine::Reset();
        log.lines.clear();
        Prefs::GState.Set(record);
        GameManager* manager = SpawnGameManager(configured);
        // Stops the test here if the campaign is empty, since the next lines index into it.
        ASSERT_FALSE(manager->episodes.empty());
        EXPECT_TRUE(manager->episodes[0].isUnlocked);
        EXPECT_TRUE(manager->episodes[0].levels[0].isUnlocked);
        EXPECT_TRUE(log.Contains("The saved campaign was repaired: " + std::string(repairs)))
            << (log.lines.empty() ? "" : log.lines.back().text);
        // The mended campaign is what the next save writes.
        Engine::Quit();
        EXPECT_EQ(Prefs::GState.Get(), Text(manager->episodes));
        // The saved text is read back as well, to show that the stored record itself now opens the
        // way in and would not need the same repair again.
        const auto saved = CampaignRecord::Read(Prefs::GState.Get());
        ASSERT_TRUE(saved);
        EXPECT_TRUE((*saved)[0].isUnlocked && (*saved)[0].levels[0].isUnlocked);
    }
}

// Levels {0, 0} and {1, 0} are not won here, so completion hangs on the last level of the last
// episode and not on the number of levels won.
TEST_F(GameStateTest, TheCampaignIsCompleteOnceItsLastLevelIsWon) {
    GameManager* manager = SpawnGameManager(MakeCampaign({1, 2}));
    EXPECT_FALSE(manager->CampaignComplete());
    manager->episodes[1].isUnlocked = manager->episodes[1].levels[1].isUnlocked = true;
    manager->PlayGame(manager->episodes[1], manager->episodes[1].levels[1]);
    Win();
    EXPECT_TRUE(manager->CampaignComplete());
    EXPECT_EQ(manager->currentEpisode.Id, 1);
    EXPECT_EQ(manager->currentLevel.Id, 1) << "the last level stays current";
}

// Covers a loss twice: before any record exists, where none may be created, and after a win, where
// the existing record must stay the same to the letter.
TEST_F(GameStateTest, LostMissionChangesAndSavesNothing) {
    GameManager* manager = SpawnGameManager(MakeCampaign({5, 8}));
    manager->PlayGame(manager->episodes[0], manager->episodes[0].levels[0]);
    const std::string before = Text(manager->episodes);
    TargetHandler::OnPlayerWon.Invoke(2, 0, 0.0f, false);
    EXPECT_EQ(Text(manager->episodes), before);
    EXPECT_FALSE(Prefs::GState.Exists());

    Win();
    const std::string saved = Prefs::GState.Get();
    manager->PlayGame(manager->episodes[0], manager->episodes[0].levels[1]);
    // The false flag decides, whatever the other figures are: 2 and 0 in the first loss, 9 and 9
    // here.
    TargetHandler::OnPlayerWon.Invoke(9, 9, 0.0f, false);
    EXPECT_EQ(Prefs::GState.Get(), saved);
    EXPECT_EQ(Text(manager->episodes), saved);
    EXPECT_EQ(manager->currentLevel.Id, 1);
    EXPECT_FALSE(manager->episodes[0].levels[1].isCompleted);
}

// The manager outlives its scene, so loading the menu again builds a second one beside it. The
// newcomer must give way without touching the instance, the event or the saved progress.
TEST_F(GameStateTest, SecondGameManagerOfAReloadedMenuRemovesItself) {
    std::vector<Episode> menuCampaign = MakeCampaign({5, 5});
    Ref<GameManager> built;
    // The builder captures by reference: a later change to menuCampaign shapes the next load, and
    // built points at the manager made last. The campaign is filled in here because the manager
    // wakes after the builder has run.
    SceneManager::SetBuildList({{"Menu", [&] {
                                     GameObject* go = GameObject::Create("GameManager");
                                     built = go->AddComponent<GameManager>();
                                     built->episodes = menuCampaign;
                                 }}});
    SceneManager::LoadSceneNow(0);
    Ref<GameManager> first = built;
    first->PlayGame(first->episodes[0], first->episodes[0].levels[0]);
    Win();
    const std::string progress = Text(first->episodes);

    // A different campaign in the reloaded scene shows whose data would be used.
    menuCampaign = MakeCampaign({2});
    SceneManager::LoadSceneNow(0);
    Ref<GameManager> second = built;
    // The second manager still exists at this point, since its removal takes effect during the
    // next engine step.
    ASSERT_TRUE(first);
    ASSERT_NE(second.get(), first.get());
    EXPECT_EQ(GameManager::Instance.get(), first.get());
    // One listener means the copy has not subscribed; with two, a single win would be handled
    // twice.
    EXPECT_EQ(TargetHandler::OnPlayerWon.Count(), 1u);

    Engine::Step(1.0f / 60);
    // A Ref tests false once its object is destroyed, so this shows that the copy is gone while
    // the first manager remains.
    EXPECT_FALSE(second);
    ASSERT_TRUE(first);
    EXPECT_EQ(Text(first->episodes), progress);
    EXPECT_EQ(first->currentLevel.Id, 1);

    // Quitting while a fresh copy still stands saves the surviving campaign only.
    SceneManager::LoadSceneNow(0);
    // No step runs between the load and the quit, so the copy is still there with its single
    // episode of two levels. Had it saved too, that campaign could have replaced the progress.
    Engine::Quit();
    EXPECT_EQ(Prefs::GState.Get(), progress);
}

// The play function edits a fresh campaign of four episodes with four levels each before the
// manager receives it.
struct ProgressCase {
    const char* name;
    std::function<void(std::vector<Episode>&)> play;
    float expected;
};

class GameProgressTest : public GameStateTest,
                         public ::testing::WithParamInterface<ProgressCase> {};

// An unlocked episode adds its share of completed levels, a locked one adds nothing, and the sum
// is divided by the number of all episodes.
TEST_P(GameProgressTest, AveragesUnlockedEpisodesOverAll) {
    std::vector<Episode> campaign = MakeCampaign({4, 4, 4, 4});
    GetParam().play(campaign);
    EXPECT_FLOAT_EQ(SpawnGameManager(campaign)->GameProgress(), GetParam().expected);
}

// Marks the first count levels. The count is not checked, so it must not exceed the number of
// levels in the episode.
void CompleteLevels(Episode& episode, int count) {
    for (int j = 0; j < count; ++j)
        episode.levels[j].isCompleted = true;
}

// OneDoneOneHalf gives (4/4 + 2/4) / 4 = 0.375. LockedEpisodesDoNotCount also completes episode 2
// but leaves it locked, and the result stays at 0.375 instead of rising to 0.625.
INSTANTIATE_TEST_SUITE_P(Campaigns, GameProgressTest,
                         ::testing::Values(ProgressCase{"Fresh", [](auto&) {}, 0.0f},
                                           ProgressCase{"OneDoneOneHalf",
                                                        [](auto& c) {
                                                            CompleteLevels(c[0], 4);
                                                            c[1].isUnlocked = true;
                                                            CompleteLevels(c[1], 2);
                                                        },
                                                        0.375f},
                                           ProgressCase{"LockedEpisodesDoNotCount",
                                                        [](auto& c) {
                                                            CompleteLevels(c[0], 4);
                                                            c[1].isUnlocked = true;
                                                            CompleteLevels(c[1], 2);
                                                            CompleteLevels(c[2], 4);
                                                        },
                                                        0.375f},
                                           ProgressCase{"AllDone",
                                                        [](auto& c) {
                                                            for (Episode& e : c) {
                                                                e.isUnlocked = true;
                                                                CompleteLevels(e, 4);
                                                            }
                                                        },
                                                        1.0f}),
                         [](const auto& test) { return std::string(test.param.name); });

// An empty balance leaves the coin key out of the store, as on a first run. With popup false the
// message hooks stay unset, and the reward must still be paid.
struct CoinsCase {
    const char* name;
    std::optional<std::int32_t> balance;
    std::int32_t amount;
    bool popup;
    std::int32_t expected;
};

class AddCoinsTest : public GameStateTest, public ::testing::WithParamInterface<CoinsCase> {};

// Keeps what the popup was asked to show, with its actions, so that the test can press the button
// later.
struct Message {
    std::string title, yesText, noText;
    SharedPanels::Action yes, no;
};

TEST_P(AddCoinsTest, AddsCongratulatesAndRefreshes) {
    const CoinsCase& c = GetParam();
    if (c.balance) Prefs::Coins.Set(*c.balance);
    std::vector<Message> shown;
    int refreshes = 0, hides = 0;
    SharedPanels::refreshTopBar = [&] { ++refreshes; };
    if (c.popup) {
        SharedPanels::showMessage = [&](const std::string& title, const std::string& yesText,
                                        SharedPanels::Action yes, const std::string& noText,
                                        SharedPanels::Action no) {
            shown.push_back({title, yesText, noText, std::move(yes), std::move(no)});
        };
        SharedPanels::hideMessage = [&] { ++hides; };
    }

    // The hooks must be in place before this call, because the reward, the popup and the refresh
    // all happen within it.
    SpawnGameManager(MakeCampaign({5}))->AddCoins(c.amount);

    EXPECT_EQ(Prefs::Coins.Get(), c.expected);
    EXPECT_EQ(refreshes, 1);
    // The balance and the single top bar refresh are checked with and without a popup; what
    // follows needs the recorded message.
    if (!c.popup) return;
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title,
              "Congratulations!! You are rewarded with " + std::to_string(c.amount) + " Coins.");
    EXPECT_EQ(shown[0].yesText, "OK");
    EXPECT_EQ(shown[0].noText, "");
    // The popup has one button: the second has neither text nor action.
    EXPECT_FALSE(shown[0].no);
    ASSERT_TRUE(shown[0].yes);
    // Pressing OK is what closes the popup, so hideMessage runs now and not when the message
    // appears.
    shown[0].yes();
    EXPECT_EQ(hides, 1);
}

INSTANTIATE_TEST_SUITE_P(Balances, AddCoinsTest,
                         ::testing::Values(CoinsCase{"OnTwelveHundred", 1200, 500, true, 1700},
                                           CoinsCase{"FirstCoinsWithoutPopup", std::nullopt, 250,
                                                     false, 250}),
                         [](const auto& test) { return std::string(test.param.name); });

enum class Start { Play, Restart, Next };

struct GameplayCase {
    const char* name;
    Start start;
    float timeScale;
    bool panels;
};

// Runs the same starts with and without an ad that can show. The hooks in Start capture this, so
// they must not outlive the test object; the fixture's TearDown clears them.
class GoToGameplayTest : public GameStateTest, public ::testing::WithParamInterface<GameplayCase> {
  protected:
    // The flag is static and is set by the test itself, so it is put back here, or later tests
    // would run with placeholder ads on.
    void TearDown() override {
        AdsManager::showPlaceholders = false;
        GameStateTest::TearDown();
    }
    int loadingShown = 0, topBarHidden = 0;

    // Starts the level of the case from the menu scene; returns the scene it should load.
    int Start(bool adsShow) {
        const GameplayCase& c = GetParam();
        // A scene's build index is its place in this list. Three scenes come first, so Level3 to
        // Level8 sit at indices 3 to 8, matching the six scene indices MakeCampaign({3, 3}) hands
        // out from 3.
        std::vector<SceneEntry> scenes{{"Menu", {}}, {"Splash", {}}, {"Ads", {}}};
        for (int i = 3; i < 9; ++i)
            scenes.push_back({"Level" + std::to_string(i), {}});
        SceneManager::SetBuildList(scenes);
        SceneManager::LoadSceneNow(0);
        if (adsShow) {
            AdsManager::showPlaceholders = true;
            GameObject* ads = GameObject::Create("AdsManager");
            ads->AddComponent<AdsManager>();
            // Kept across scene loads, so the ads object does not go away with the menu.
            DontDestroyOnLoad(ads);
        }
        if (c.panels) {
            SharedPanels::showLoading = [this] { ++loadingShown; };
            SharedPanels::hideTopBar = [this] { ++topBarHidden; };
        }
        GameManager* manager = SpawnGameManager(MakeCampaign({3, 3}));
        Time::timeScale = c.timeScale;
        // Start before the double colon still means the enum, although this method has the same
        // name, because that lookup considers only types and namespaces. The level played is the
        // last of episode 1: 3 + 3 + 2 = 8.
        if (c.start == Start::Play) {
            manager->PlayGame(manager->episodes[1], manager->episodes[1].levels[2]);
            return 8;
        }
        // RestartLevel and NextLevel take no level and load the current one, so it is set
        // directly. Level 1 of episode 1 has scene 3 + 3 + 1 = 7. NextLevel expects 7 too, since
        // it is the win that moves the current level on.
        manager->currentEpisode = manager->episodes[1];
        manager->currentLevel = manager->episodes[1].levels[1];
        if (c.start == Start::Restart)
            manager->RestartLevel();
        else
            manager->NextLevel();
        return 7;
    }
};

// While an ad can show, two seconds of scaled time after showing the loading panel the level's
// scene replaces the menu; without the panels the level still loads.
TEST_P(GoToGameplayTest, WhileAdsShowLoadsTheLevelSceneAfterTwoScaledSeconds) {
    const GameplayCase& c = GetParam();
    const int expectedScene = Start(true);
    GameManager* manager = GameManager::Instance.get();
    EXPECT_EQ(loadingShown, c.panels ? 1 : 0);
    EXPECT_EQ(topBarHidden, c.panels ? 1 : 0);

    // Time::time advances by the step times the time scale, so the loop takes about twice as many
    // steps at 0.5 and four times as many at 0.25. The bounds of 1.9 and 2.05 leave room around
    // two seconds for the step size.
    while (Time::time < 1.9f)
        Engine::Step(1.0f / 60);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 0);
    while (Time::time < 2.05f)
        Engine::Step(1.0f / 60);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, expectedScene);
    // The manager has to survive the change of scene, as it holds the progress.
    EXPECT_EQ(GameManager::Instance.get(), manager);
}

// With every ad request unfilled the level is built on the next frame, once the panel is drawn.
TEST_P(GoToGameplayTest, WithNoAdToShowLoadsTheLevelSceneOnTheNextFrame) {
    const GameplayCase& c = GetParam();
    const int expectedScene = Start(false);
    EXPECT_EQ(loadingShown, c.panels ? 1 : 0);
    // No step has run yet, so the start call itself must not load the scene.
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 0);
    // One step is enough even at a time scale of 0.25, so this path does not wait for scaled time.
    Engine::Step(1.0f / 60);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, expectedScene);
}

// The slowed cases tell scaled time from real time, and the cases without panels leave the hooks
// empty, which must not stop the load.
INSTANTIATE_TEST_SUITE_P(Starts, GoToGameplayTest,
                         ::testing::Values(GameplayCase{"PlayGame", Start::Play, 1.0f, true},
                                           GameplayCase{"PlayGameSlowed", Start::Play, 0.5f, true},
                                           GameplayCase{"PlayGameWithoutPanels", Start::Play, 1.0f,
                                                        false},
                                           GameplayCase{"RestartLevel", Start::Restart, 1.0f, true},
                                           GameplayCase{"NextLevel", Start::Next, 0.25f, false}),
                         [](const auto& test) { return std::string(test.param.name); });
} // namespace
