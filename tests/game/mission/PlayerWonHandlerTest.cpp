/*
 * Plays short missions against the mission result panel and checks its texts, the coins and
 * statistics it stores, its ad and analytics calls and the scene its buttons load. A shared
 * fixture builds the level, the handler with its labels and buttons, and optionally the ads
 * objects; a test then drives an outcome with kills, a death or elapsed time, or hands the handler
 * its figures directly. BuildLevel has to come first in a test, because the handler and ads
 * pointers are null until it runs. Much of what is checked lives in static state, such as the
 * stored preferences, the time scale and the ad placeholder flag. Scene changes are observed
 * through counters in the build list rather than through real scenes.
 */
#include "game/mission/PlayerWonHandler.hpp"
#include "game/mission/TargetHandler.hpp"
#include "game/screens/SharedPanels/LoadingWidget.hpp"
#include "game/services/AdsCall.hpp"
#include "game/state/Prefs.hpp"
#include "kit/ads/AdsManager.hpp"

#include "game/support/MissionFixture.hpp"

#include <limits>
#include <map>

namespace {
// The object pointers start null and are filled by BuildLevel. `ads` stays null when a level is
// built without ads, so a test may read its requests only after asking for them.
struct ResultScreen : MissionTest {
    PlayerWonHandler* screen = nullptr;
    TargetHandler* mission = nullptr;
    AdsManager* ads = nullptr;
    GameObject* loadingRoot = nullptr;
    std::map<int, int> loads; // build index -> times its scene was built
    std::map<std::string, Text*> texts;

    void SetUp() override {
        MissionTest::SetUp();
        std::vector<SceneEntry> scenes;
        // The index is captured by value, so a scene adds to its own counter. A scene that was not
        // loaded has no entry in `loads`, which lets a test compare the whole map and catch an
        // unwanted load too.
        for (int i = 0; i < 8; ++i)
            scenes.push_back({"Scene" + std::to_string(i), [this, i] { ++loads[i]; }});
        SceneManager::SetBuildList(std::move(scenes));
    }

    // The level being played is the first of two: target and countdown as given.
    void BuildLevel(int target, long long seconds, bool withAds) {
        // The second level needs one kill more than the first: a target of 2 gives levels with
        // targets 2 and 3. Having a second level gives Next somewhere to go after a win.
        PlayLevel({{target, seconds}, {target + 1, seconds}});
        if (withAds) {
            ads = GameObject::Create("AdsManager")->AddComponent<AdsManager>();
            GameObject::Create("AdsCall")->AddComponent<AdsCall>();
        }
        // The scope stays open to the end of the function, so the handler has its panel, buttons
        // and labels before it closes.
        DeferMoments scope;
        mission = GameObject::Create("TargetHandler")->AddComponent<TargetHandler>();
        GameObject* holder = GameObject::Create("PlayerWonHandler");
        screen = holder->AddComponent<PlayerWonHandler>();
        GameObject* panel = GameObject::Create("PlayerWonWidgit", holder->transform);
        screen->PlayerWonWidgit = panel;
        screen->NextButton =
            GameObject::Create("NextButton", panel->transform)->AddComponent<Button>();
        screen->BackButton =
            GameObject::Create("BackButton", panel->transform)->AddComponent<Button>();
        // A loop over member pointers gives all thirteen label fields a Text of their own. A label
        // added to the handler and read through Shown has to be listed here as well, or its field
        // is still unset when the test reads it.
        for (Ref<Text> PlayerWonHandler::*field :
             {&PlayerWonHandler::NextButtonText, &PlayerWonHandler::BackButtonText,
              &PlayerWonHandler::PopupTitle, &PlayerWonHandler::ResultLineText,
              &PlayerWonHandler::PlayerKillsCountText, &PlayerWonHandler::PlayerKillsRewardText,
              &PlayerWonHandler::PlayerHeadshotKillsCountText,
              &PlayerWonHandler::PlayerHeadshotKillsRewardText,
              &PlayerWonHandler::PlayerBonusKillsCountText,
              &PlayerWonHandler::PlayerBonusKillsRewardText,
              &PlayerWonHandler::PlayerFinishTimeText,
              &PlayerWonHandler::PlayerFinishTimeRewardText,
              &PlayerWonHandler::PlayerTotalRewardText}) {
            Text* text = GameObject::Create("Text", panel->transform)->AddComponent<Text>();
            screen->*field = text;
        }
        auto* loading = GameObject::Create("LoadingWidget")->AddComponent<LoadingWidget>();
        loadingRoot = GameObject::Create("LoadingWidgetRoot", loading->transform);
        // The cover starts hidden, so finding it active later proves that a button press brought
        // it up.
        loadingRoot->SetActive(false);
        loading->LoadingWidgetRoot = loadingRoot;
    }

    // Takes a pointer to the label field, so one helper serves all the labels. It reads the text
    // as displayed, which is why expected numbers are compared as strings.
    std::string Shown(Ref<Text> PlayerWonHandler::*field) const { return (screen->*field)->text; }
    bool PanelShown() const { return screen->PlayerWonWidgit->activeSelf(); }
};

// One row of figures given to the handler and what it should display. `total` is checked twice, as
// the label's text and as the coins added to the balance.
struct Reward {
    const char* name;
    bool won;
    int kills, headshots, bonus;
    float time;
    const char* killsReward;
    const char* headshotReward;
    const char* bonusReward;
    const char* finishTime;
    const char* timeReward;
    int total;
};

class Rewards : public ResultScreen, public ::testing::WithParamInterface<Reward> {};
} // namespace

// Feeds the figures in through SetStats without playing a mission, so times and counts can be
// chosen exactly.
TEST_P(Rewards, ShowsPaysAndAddsTheStatistics) {
    const Reward& r = GetParam();
    BuildLevel(10, 120, false);
    // The balances start above zero so that overwriting them would show. In the first row the
    // coins must go from 1000 to 3850, the kills from 40 to 50 and the headshot kills from 6 to 9.
    Prefs::Coins.Set(1000);
    Prefs::TotalKills.Set(40);
    Prefs::HeadshotKills.Set(6);
    // Failed takes no bonus argument, so a row with `won` false must expect a bonus of 0.
    screen->SetStats(r.won ? MissionReward::Won(r.kills, r.headshots, r.bonus, r.time)
                           : MissionReward::Failed(r.kills, r.headshots, r.time));
    EXPECT_EQ(Shown(&PlayerWonHandler::PlayerKillsCountText), std::to_string(r.kills));
    EXPECT_EQ(Shown(&PlayerWonHandler::PlayerKillsRewardText), r.killsReward);
    EXPECT_EQ(Shown(&PlayerWonHandler::PlayerHeadshotKillsCountText), std::to_string(r.headshots));
    EXPECT_EQ(Shown(&PlayerWonHandler::PlayerHeadshotKillsRewardText), r.headshotReward);
    EXPECT_EQ(Shown(&PlayerWonHandler::PlayerBonusKillsCountText), std::to_string(r.bonus));
    EXPECT_EQ(Shown(&PlayerWonHandler::PlayerBonusKillsRewardText), r.bonusReward);
    EXPECT_EQ(Shown(&PlayerWonHandler::PlayerFinishTimeText), r.finishTime);
    EXPECT_EQ(Shown(&PlayerWonHandler::PlayerFinishTimeRewardText), r.timeReward);
    EXPECT_EQ(Shown(&PlayerWonHandler::PlayerTotalRewardText), std::to_string(r.total));
    EXPECT_EQ(Prefs::Coins.Get(), 1000 + r.total);
    // Headshots are already part of the kills: 10 kills with 3 headshots add 10 here, not 13.
    EXPECT_EQ(Prefs::TotalKills.Get(), 40 + r.kills);
    EXPECT_EQ(Prefs::HeadshotKills.Get(), 6 + r.headshots);
}

// Kills, headshots and bonus kills pay 200 each, and a win adds a coin per whole second left. The
// first row gives 10 x 200 + 3 x 200 + 1 x 200 + 50 = 2850, with 50.7 s cut down to 50. In the
// last row 125.9 s shows as 02:05 and pays 125, so 200 + 125 = 325. A failed mission with 43.6 s
// left still shows 00:43 but pays nothing for it.
INSTANTIATE_TEST_SUITE_P(Table, Rewards,
                         ::testing::Values(Reward{"WonWithBonusAndTimeLeft", true, 10, 3, 1, 50.7f,
                                                  "2000", "600", "200", "00:50", "50", 2850},
                                           Reward{"WonInTheLastTwoSeconds", true, 10, 3, 0, 0.0f,
                                                  "2000", "600", "0", "00:00", "0", 2600},
                                           Reward{"LostOnTime", false, 7, 2, 0, 0.0f, "1400", "400",
                                                  "0", "00:00", "0", 1800},
                                           Reward{"Died", false, 4, 0, 0, 0.0f, "800", "0", "0",
                                                  "00:00", "0", 800},
                                           Reward{"DiedWithTimeLeftShowsItUnpaid", false, 4, 0, 0,
                                                  43.6f, "800", "0", "0", "00:43", "0", 800},
                                           Reward{"MinutesOfTimeLeft", true, 1, 0, 0, 125.9f, "200",
                                                  "0", "0", "02:05", "125", 325}),
                         [](const auto& test) { return std::string(test.param.name); });

// The stored values are 32-bit: a sum past the top stops there, never wrapping negative.
TEST_F(ResultScreen, ABalanceAndStatisticsNearTheTopStopAtIt) {
    constexpr std::int32_t Top = std::numeric_limits<std::int32_t>::max();
    BuildLevel(10, 120, false);
    Prefs::Coins.Set(Top);
    // Two below the top, so ten more kills would pass it by eight. The other two values sit
    // exactly on the top, where any addition is too much.
    Prefs::TotalKills.Set(Top - 2);
    Prefs::HeadshotKills.Set(Top);
    screen->SetStats(MissionReward::Won(10, 3, 1, 50.7f));
    // The panel still shows the full reward, although none of it fits into the stored balance.
    EXPECT_EQ(Shown(&PlayerWonHandler::PlayerTotalRewardText), "2850");
    EXPECT_EQ(Prefs::Coins.Get(), Top);
    EXPECT_EQ(Prefs::TotalKills.Get(), Top);
    EXPECT_EQ(Prefs::HeadshotKills.Get(), Top);
}

namespace {
// One mission played to its end. `kills` includes the headshots, and `paidFor` counts a headshot
// twice: 7 kills with 2 headshots are paid as 9.
struct Ending {
    const char* name;
    bool withAds;
    int target;
    int kills, headshots;
    bool playerDies; // else the countdown (10 s) runs out or the target is met
    const char* title;
    const char* nextCaption;
    const char* backCaption;
    const char* status;
    int paidFor; // kills + headshots paid at the kill rate; a win adds its bonus
    int timeReward;
    bool won;
    const char* line;       // under the title: why it failed
    const char* finishTime; // the time left, shown also when a death leaves it unpaid
};

class Endings : public ResultScreen, public ::testing::WithParamInterface<Ending> {};
} // namespace

// Runs the whole path from kills or a death to the panel, in contrast to the Rewards test, which
// starts at SetStats.
TEST_P(Endings, StopTheGameShowTheTallyAndPayOnce) {
    const Ending& e = GetParam();
    BuildLevel(e.target, 10, e.withAds);
    EXPECT_FALSE(PanelShown());
    // Headshots are taken off the first call because the second one adds them as kills: 7 kills
    // with 2 headshots are 5 plain ones, then 2 to the head.
    Kill(e.kills - e.headshots);
    Kill(e.headshots, false, true);
    if (e.playerDies) PlayerDies();
    // Twelve seconds outlast both the 10 s countdown and the short wait between meeting the target
    // and the panel of a win.
    StepSeconds(12);
    ASSERT_TRUE(PanelShown());
    EXPECT_EQ(Time::timeScale, 0.0f);
    EXPECT_EQ(Shown(&PlayerWonHandler::PopupTitle), e.title);
    EXPECT_EQ(Shown(&PlayerWonHandler::NextButtonText), e.nextCaption);
    EXPECT_EQ(Shown(&PlayerWonHandler::BackButtonText), e.backCaption);
    // A win may carry a bonus of 0 or 1, so the test reads the number from the panel and works out
    // the total from it. A failed mission must show 0.
    const int bonus = std::stoi(Shown(&PlayerWonHandler::PlayerBonusKillsCountText));
    EXPECT_TRUE(bonus == 0 || (e.won && bonus == 1)) << bonus;
    EXPECT_EQ(Shown(&PlayerWonHandler::ResultLineText), e.line);
    EXPECT_EQ(Shown(&PlayerWonHandler::PlayerFinishTimeText), e.finishTime);
    EXPECT_EQ(Shown(&PlayerWonHandler::PlayerFinishTimeRewardText), std::to_string(e.timeReward));
    // For the row "Won" at 200 a kill this is 200 x 4 + 10 = 810 without the bonus and 1010 with
    // it.
    const int total = MissionReward::CoinsPerKill * (e.paidFor + bonus) + e.timeReward;
    EXPECT_EQ(Shown(&PlayerWonHandler::PlayerTotalRewardText), std::to_string(total));
    // No balance was stored before, so the coins equal the total exactly; paying twice would
    // double them.
    EXPECT_EQ(Prefs::Coins.Get(), total);
    EXPECT_EQ(Prefs::TotalKills.Get(), e.kills);
    EXPECT_EQ(Prefs::HeadshotKills.Get(), e.headshots);
    // Only a win touches the campaign.
    EXPECT_EQ(Prefs::GState.Exists(), e.won);
    // A second listener on a button would make one press act twice.
    EXPECT_EQ(screen->NextButton->onClick.GetListenerCount(), 1u);
    EXPECT_EQ(screen->BackButton->onClick.GetListenerCount(), 1u);
    if (e.withAds) {
        // The comparison covers the order as well as the number of requests: the rectangle banner
        // is hidden, the interstitial is asked for, then the banner is shown again.
        EXPECT_EQ(ads->requests, (std::vector<AdRequest>{AdRequest::HideRectBanner,
                                                         AdRequest::ShowInterstitialFirst,
                                                         AdRequest::ShowRectBanner}));
        // One analytics record per mission. The size is asserted first because the next line reads
        // element 0.
        ASSERT_EQ(AnalyticsService::Recorded().size(), 1u);
        EXPECT_EQ(AnalyticsService::Recorded()[0].status, e.status);
    } else {
        EXPECT_TRUE(AnalyticsService::Recorded().empty());
    }
}

// Kills and deaths happen before any time is stepped, so those rows show the full 00:10. The wins
// are paid 10 for it and the deaths 0. The first row stops one kill count short of its target of
// 10 by design, so the countdown decides it.
INSTANTIATE_TEST_SUITE_P(
    Table, Endings,
    ::testing::Values(Ending{"LostOnTime", true, 10, 7, 2, false, "MISSION FAILED", "Retry", "Shop",
                             "fail", 9, 0, false, "Time ran out", "00:00"},
                      Ending{"PlayerDied", true, 10, 4, 0, true, "MISSION FAILED", "Retry", "Shop",
                             "fail", 4, 0, false, "You were killed", "00:10"},
                      Ending{"Won", true, 3, 3, 1, false, "MISSION COMPLETED", "Next", "Back",
                             "complete", 4, 10, true, "", "00:10"},
                      Ending{"WonWithoutAds", false, 3, 3, 1, false, "MISSION COMPLETED", "Next",
                             "Back", "", 4, 10, true, "", "00:10"},
                      Ending{"DiedWithoutAds", false, 10, 2, 1, true, "MISSION FAILED", "Retry",
                             "Shop", "", 3, 0, false, "You were killed", "00:10"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(ResultScreen, WonMissionPaysForTheTimeLeftAndABonusOfAtMostOne) {
    BuildLevel(2, 60, false);
    // 60 - 10.5 leaves 49.5 s, which is shown and paid as 49.
    StepSeconds(10.5f);
    Kill(2);
    // The time left is fixed when the target is met. If the wait for the panel were counted too,
    // 46 would show instead of 49.
    StepSeconds(3);
    ASSERT_TRUE(PanelShown());
    EXPECT_EQ(Shown(&PlayerWonHandler::PlayerFinishTimeText), "00:49");
    EXPECT_EQ(Shown(&PlayerWonHandler::PlayerFinishTimeRewardText), "49");
    const std::string bonus = Shown(&PlayerWonHandler::PlayerBonusKillsCountText);
    EXPECT_TRUE(bonus == "0" || bonus == "1") << bonus;
}

TEST_F(ResultScreen, WinningTheLastLevelSaysTheCampaignIsCompleteAndNextReplaysIt) {
    BuildLevel(2, 60, false);
    GameManager& manager = *GameManager::Instance;
    manager.currentLevel = manager.episodes[0].levels[1]; // the last of the campaign
    // Three kills meet the targets of both levels, which are 2 and 3, so the win does not depend
    // on which of them is being counted.
    Kill(3);
    StepSeconds(2.5f);
    ASSERT_TRUE(PanelShown());
    EXPECT_EQ(Shown(&PlayerWonHandler::PopupTitle), "MISSION COMPLETED");
    EXPECT_EQ(Shown(&PlayerWonHandler::ResultLineText), "Campaign complete: every mission is won");
    screen->NextButton->Press();
    StepSeconds(2.1f);
    // Build index 4 holds the second level, as the Leaving table also shows. With no level after
    // it, Next loads the same one again, and once.
    EXPECT_EQ(loads, (std::map<int, int>{{4, 1}}));
}

TEST_F(ResultScreen, TheFirstOutcomeStands) {
    BuildLevel(3, 60, true);
    Kill(3);
    StepSeconds(2.5f);
    ASSERT_EQ(Shown(&PlayerWonHandler::PopupTitle), "MISSION COMPLETED");
    // Taken after the win has been paid and its ads requested, as the baseline that the later
    // outcomes must leave unchanged.
    const int coins = Prefs::Coins.Get();
    const std::size_t requests = ads->requests.size();
    PlayerDies();
    // Raised directly on the event, first as a loss and then as a second win, so the handler
    // itself has to turn them away whatever the mission logic would do.
    TargetHandler::OnPlayerWon.Invoke(3, 0, 0.0f, false);
    TargetHandler::OnPlayerWon.Invoke(3, 0, 10.0f, true);
    EXPECT_EQ(Shown(&PlayerWonHandler::PopupTitle), "MISSION COMPLETED");
    EXPECT_EQ(Shown(&PlayerWonHandler::NextButtonText), "Next");
    EXPECT_EQ(Prefs::Coins.Get(), coins);
    EXPECT_EQ(ads->requests.size(), requests);
    EXPECT_EQ(AnalyticsService::Recorded().size(), 1u);
    EXPECT_EQ(screen->NextButton->onClick.GetListenerCount(), 1u);
    EXPECT_EQ(screen->BackButton->onClick.GetListenerCount(), 1u);
}

TEST_F(ResultScreen, ADeathAfterTheTargetIsMetLeavesTheWinStanding) {
    BuildLevel(3, 60, false);
    Kill(3);
    // One second after the target is met is inside the wait before a win shows, which is the gap
    // where a death could take the win away.
    StepSeconds(1);
    PlayerDies();
    EXPECT_FALSE(PanelShown()) << "the win is still on its way";
    // Brings the time since the last kill to 2.5 s, enough for the panel to appear.
    StepSeconds(1.5f);
    ASSERT_TRUE(PanelShown());
    EXPECT_EQ(Shown(&PlayerWonHandler::PopupTitle), "MISSION COMPLETED");
    EXPECT_EQ(Shown(&PlayerWonHandler::NextButtonText), "Next");
    EXPECT_TRUE(GameManager::Instance->episodes[0].levels[0].isCompleted);
    EXPECT_TRUE(Prefs::GState.Exists());
    // A lower bound, because the bonus may add another kill's worth and up to 60 s may be paid: at
    // 200 a kill it is 600 + 59 = 659.
    EXPECT_GE(Prefs::Coins.Get(), 3 * MissionReward::CoinsPerKill + 59);
}

TEST_F(ResultScreen, ADeathBeforeTheTargetIsMetFailsAndLaterKillsWinNothing) {
    BuildLevel(3, 60, false);
    Kill(2);
    PlayerDies();
    // No time is stepped between the death and this check: a failure shows at once, unlike a win.
    ASSERT_EQ(Shown(&PlayerWonHandler::PopupTitle), "MISSION FAILED");
    Time::timeScale = 1; // even once time runs again
    // This third kill would meet the target of 3 if the mission were still open.
    Kill(1);
    StepSeconds(5);
    EXPECT_EQ(Shown(&PlayerWonHandler::PopupTitle), "MISSION FAILED");
    EXPECT_FALSE(Prefs::GState.Exists());
    EXPECT_FALSE(GameManager::Instance->episodes[0].levels[0].isCompleted);
    // Paid for the two kills before the death, with nothing for the third or for the time left.
    EXPECT_EQ(Prefs::Coins.Get(), 2 * MissionReward::CoinsPerKill);
}

namespace {
// Whether ads can show (placeholders) or every request goes unfilled.
class CardPlace : public ResultScreen, public ::testing::WithParamInterface<bool> {
  protected:
    // The placeholder flag is static and would carry over into the next test, so it is put back
    // before the base tears down.
    void TearDown() override {
        AdsManager::showPlaceholders = false;
        ResultScreen::TearDown();
    }
};
} // namespace

TEST_P(CardPlace, TheCardIsCentredUnlessTheRectangleBannerShowsBesideIt) {
    AdsManager::showPlaceholders = GetParam();
    BuildLevel(3, 60, true);
    // BuildLevel leaves the card unset, so it is made here, and before the death, since the panel
    // places it when it opens.
    screen->ResultCard = RectTransform::GetOrAdd(
        GameObject::Create("ResultCard", screen->PlayerWonWidgit->transform));
    PlayerDies();
    EXPECT_EQ(screen->ResultCard->anchoredPosition.x,
              GetParam() ? PlayerWonHandler::BesideBanner : 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Ads, CardPlace, ::testing::Values(false, true),
                         [](const auto& test) { return test.param ? "Shown" : "NoFill"; });

namespace {
// One way out of the panel. `scene` is the build index that must load, and `panelStays` tells
// whether the panel remains up behind the loading cover.
struct Leave {
    const char* name;
    bool won;
    bool pressNext;
    int scene;
    bool panelStays;
};

class Leaving : public ResultScreen, public ::testing::WithParamInterface<Leave> {
  protected:
    void TearDown() override {
        AdsManager::showPlaceholders = false;
        ResultScreen::TearDown();
    }
};
} // namespace

// Covers the slow way out, where ads can show and the scene change waits.
TEST_P(Leaving, WhileAdsShowButtonsRestartTimeShowTheLoadingAndChangeSceneTwoSecondsLater) {
    const Leave& l = GetParam();
    AdsManager::showPlaceholders = true;
    BuildLevel(3, 10, true);
    if (l.won) Kill(3);
    // A win needs its short wait, a loss needs the 10 s countdown to run out; both steps go half a
    // second past that.
    StepSeconds(l.won ? 2.5f : 10.5f);
    ASSERT_TRUE(PanelShown());
    Button* button = l.pressNext ? screen->NextButton.get() : screen->BackButton.get();
    button->Press();
    // The second press stands for an impatient double click and must not start a second load.
    button->Press();
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_TRUE(loadingRoot->activeSelf());
    EXPECT_EQ(PanelShown(), l.panelStays);
    // Going to the menu takes the panel away and the banner with it, so hiding the banner must be
    // the last request in just those cases.
    EXPECT_EQ(ads->requests.back() == AdRequest::HideRectBanner, !l.panelStays);
    StepSeconds(1.9f);
    EXPECT_TRUE(loads.empty());
    // Presses during the wait, on the other button too, must neither change the destination nor
    // restart the delay.
    screen->NextButton->Press();
    screen->BackButton->Press();
    // 1.9 + 0.2 = 2.1 s after the first press, just past the two seconds.
    StepSeconds(0.2f);
    EXPECT_EQ(loads, (std::map<int, int>{{l.scene, 1}}));
    // Leaves room for a late second load from one of the extra presses to show up.
    StepSeconds(3);
    EXPECT_EQ(loads, (std::map<int, int>{{l.scene, 1}}));
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, l.scene);
}

// The ads objects exist here, but placeholders are left off, so requests go unfilled and there is
// nothing to wait for.
TEST_P(Leaving, WithNoAdToShowTheSceneChangesOnTheNextFrame) {
    const Leave& l = GetParam();
    BuildLevel(3, 10, true);
    if (l.won) Kill(3);
    StepSeconds(l.won ? 2.5f : 10.5f);
    ASSERT_TRUE(PanelShown());
    (l.pressNext ? screen->NextButton : screen->BackButton)->Press();
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_TRUE(loadingRoot->activeSelf()) << "the cover is drawn once before the change";
    EXPECT_TRUE(loads.empty());
    StepFrames(1);
    EXPECT_EQ(loads, (std::map<int, int>{{l.scene, 1}}));
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, l.scene);
}

// The level being played is at build index 3, the next one at 4 and the menu at 0. Next and Retry
// keep the panel; Back and Shop close it.
INSTANTIATE_TEST_SUITE_P(Table, Leaving,
                         ::testing::Values(Leave{"NextPlaysTheFollowingLevel", true, true, 4, true},
                                           Leave{"BackGoesToTheMenu", true, false, 0, false},
                                           Leave{"RetryReplaysTheFailedLevel", false, true, 3,
                                                 true},
                                           Leave{"ShopGoesToTheMenu", false, false, 0, false}),
                         [](const auto& test) { return std::string(test.param.name); });
