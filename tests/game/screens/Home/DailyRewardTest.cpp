/*
 * Checks what a daily reward does to the player's saved state and how the home and reward screens
 * show it. Some tests raise the package's claim event directly, to pick any day; others claim
 * through ClaimPrize or the button, to cover the whole path. Results are read back from Prefs and
 * from the on-screen text. The last part builds small campaigns and checks the home screen's
 * progress figure. Saved values are set before LoadMenu, so the scene starts with them.
 */
#include "game/data/WeaponTable.hpp"
#include "game/screens/Home/HomeWidget.hpp"
#include "game/state/Prefs.hpp"
#include "kit/rewards/DailyRewards.hpp"

#include "game/support/Contrast.hpp"
#include "game/support/MenuFixture.hpp"
#include "kit/rewards/DailyRewardView.hpp"

namespace {

struct CreditCase {
    int day;
    Reward prize;
    // Counted from the 50 coins each case starts with, so a weapon day leaves it at 50.
    int coinsAfter;
    const char* ownedWeapon; // or null
};

class DailyRewardCredit : public MenuFixture, public ::testing::WithParamInterface<CreditCase> {};

TEST_P(DailyRewardCredit, PaysTheClaimedDayAndCommitsIt) {
    const CreditCase& c = GetParam();
    Prefs::Coins.Set(50);
    // Starts at 7 and not 0 to show that the claim adds to the stored value: day 1 must give 7 +
    // 100 = 107.
    Prefs::MyRewardKey.Set(7);
    LoadMenu();
    // The expected sums come from the case's prize, so a changed reward table stops the test here
    // instead of showing up as a wrong payment.
    ASSERT_EQ(DailyRewards::Instance->GetReward(c.day), c.prize) << "the package's table moved";
    // Created after the load, so that Take returns the claim's two lines, unit and then amount,
    // without those of the menu's start.
    CapturingLogSink log;
    const int commitsBefore = store->commits;
    DailyRewards::OnClaimPrize.Invoke(c.day);
    EXPECT_EQ(Prefs::Coins.Get(), c.coinsAfter);
    EXPECT_EQ(TextOf("coinsText"), std::to_string(c.coinsAfter));
    EXPECT_EQ(Prefs::MyRewardKey.Get(), 7 + c.prize.reward);
    // On a coin day the unit is "Coins", and the flag under that name must stay "0": a currency
    // must not be recorded as an owned weapon.
    EXPECT_EQ(Prefs::IsLocked.Get(c.prize.unit), c.ownedWeapon ? "1" : "0");
    EXPECT_EQ(log.Take(), (std::vector<std::string>{c.prize.unit, std::to_string(c.prize.reward)}));
    EXPECT_GT(store->commits, commitsBefore) << "the claim is written to disk at once";
    EXPECT_FALSE(PlayerPrefs::HasPendingWrites());
}

INSTANTIATE_TEST_SUITE_P(Days, DailyRewardCredit,
                         ::testing::Values(CreditCase{1, {"Coins", 100}, 150, nullptr},
                                           CreditCase{4, Reward::Weapon("MP5"), 50, "MP5"},
                                           CreditCase{5, {"Coins", 500}, 550, nullptr}));

// An amount of 1 is also what marks a weapon day in the icon test below. This prize has that
// amount but the unit Coins, so the unit has to decide: 50 becomes 51 and no ownership flag is
// set.
TEST_F(MenuFixture, ADayOfOneCoinPaysACoinAndOwnsNoWeapon) {
    Prefs::Coins.Set(50);
    LoadMenu();
    // Index 0 is day 1. The live table is changed after the load, just before the claim reads it.
    DailyRewards::Instance->rewards[0] = {"Coins", 1};
    DailyRewards::OnClaimPrize.Invoke(1);
    EXPECT_EQ(Prefs::Coins.Get(), 51);
    EXPECT_EQ(Prefs::IsLocked.Get("Coins"), Prefs::NotOwned);
    EXPECT_EQ(Prefs::MyRewardKey.Get(), 1);
}

TEST_F(MenuFixture, AWeaponDayOfAWeaponAlreadyOwnedPaysItsPriceInCoins) {
    Prefs::Coins.Set(50);
    Prefs::IsFirstPlay.Set(1); // the shop has seeded its flags before
    Prefs::IsLocked.Set("MP5", Prefs::Owned);
    LoadMenu();
    ASSERT_EQ(DailyRewards::Instance->GetReward(4), (Reward::Weapon("MP5")));
    DailyRewards::OnClaimPrize.Invoke(4);
    // The price is looked up in the weapon table, so a new price there does not break the test.
    std::int32_t price = 0;
    for (const WeaponRow& row : WeaponTable())
        if (std::string(row.id) == "MP5") price = row.price;
    // Without this a missing MP5 row would leave the price at 0, and a claim that paid nothing
    // would pass.
    ASSERT_GT(price, 0);
    EXPECT_EQ(Prefs::Coins.Get(), 50 + price);
    EXPECT_EQ(TextOf("coinsText"), std::to_string(50 + price));
    EXPECT_EQ(Prefs::IsLocked.Get("MP5"), "1");
}

// The reward screen opened from the home screen, with the package's view.
class DailyRewardScreen : public MenuFixture {
  protected:
    DailyRewardView* Open() {
        LoadMenu();
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. The callers check the view for null instead.
        EXPECT_TRUE(Click("DailyBonusButton"));
        Step();
        return Get<DailyRewardView>("DailyRewardView");
    }
};

TEST_F(DailyRewardScreen, EveryDayCardReadsClearlyOnItsColour) {
    DailyRewardView* view = Open();
    ASSERT_NE(view, nullptr);
    // Makes sure the claimable colour is among those measured below, as the cards' colours depend
    // on their state.
    ASSERT_EQ(view->dayCells.front()->color, DailyRewardView::Claimable) << "day 1 is ready";
    for (std::size_t i = 0; i < view->dayCells.size(); ++i)
        EXPECT_GE(Contrast::Ratio(view->dayTexts[i]->color, view->dayCells[i]->color), 4.5f)
            << "day " << i + 1;
}

// The same icons as the shop's cards and the weapon bar, from the weapon's Id.
TEST_F(DailyRewardScreen, TheWeaponDaysShowTheIconOfTheirWeapon) {
    DailyRewardView* view = Open();
    ASSERT_NE(view, nullptr);
    // The loop indexes the pictures by day - 1, so all seven must be there first.
    ASSERT_EQ(view->dayPictures.size(), 7u);
    for (int day = 1; day <= 7; ++day) {
        const Reward reward = DailyRewards::Instance->GetReward(day);
        const Image* picture = view->dayPictures[static_cast<std::size_t>(day - 1)].get();
        // A reward of 1 marks a weapon day here; the other days must have their picture switched
        // off.
        EXPECT_EQ(picture->IsEnabled(), reward.reward == 1) << "day " << day;
        if (reward.reward == 1) {
            EXPECT_EQ(picture->spritePath, "WeaponIcons/" + reward.unit);
        }
    }
}

TEST_F(MenuFixture, ClaimingThroughThePackageCreditsTheDayAndClearsTheDot) {
    LoadMenu();
    Step();
    EXPECT_TRUE(IsShown("rewardAvailableNotification")) << "a fresh player has a reward waiting";
    // Goes through the package's own claim, not the bare event, so the day is chosen by the
    // package. A fresh player starts from zero, and both totals become day 1's 100.
    ASSERT_TRUE(DailyRewards::Instance->ClaimPrize());
    EXPECT_EQ(Prefs::Coins.Get(), 100);
    EXPECT_EQ(Prefs::MyRewardKey.Get(), 100);
    EXPECT_FALSE(FindAny("rewardAvailableNotification")->activeSelf());
}

TEST_F(MenuFixture, TheClaimButtonOfTheRewardScreenPaysTheFirstDay) {
    LoadMenu();
    ASSERT_TRUE(Click("DailyBonusButton"));
    Step();
    ASSERT_TRUE(Click("ClaimButton"));
    EXPECT_EQ(Prefs::Coins.Get(), 100);
    EXPECT_EQ(TextOf("coinsText"), "100");
    // The result is ignored on purpose: the second click may be refused or do nothing, as long as
    // no coins are added.
    Click("ClaimButton");
    EXPECT_EQ(Prefs::Coins.Get(), 100) << "one claim a day";
}

TEST_F(MenuFixture, TheDotFollowsThePackageOnlyWhileTheHomeScreenIsEnabled) {
    LoadMenu();
    GameObject* dot = FindAny("rewardAvailableNotification");
    // Switched off by hand, so that the event below is what turns it on.
    dot->SetActive(false);
    DailyRewards::OnRewardAvailable.Invoke();
    EXPECT_TRUE(dot->activeSelf());
    HomeWidget::Instance->SetEnabled(false);
    // With the home screen disabled the claim must go unheard, so the dot keeps its state. Once
    // enabled again, the same event clears it.
    DailyRewards::OnRewardClaimed.Invoke();
    EXPECT_TRUE(dot->activeSelf());
    HomeWidget::Instance->SetEnabled(true);
    DailyRewards::OnRewardClaimed.Invoke();
    EXPECT_FALSE(dot->activeSelf());
}

// Four episodes; the share of each that is completed, or -1 for a locked one.
struct ProgressCase {
    // One flag per level, grouped by episode. The list of unlocked flags is indexed by the same
    // episode number and must be as long.
    std::vector<std::vector<bool>> completed;
    std::vector<bool> unlocked;
    std::string percentage;
    // The bar's fill keeps the exact fraction; the text above is the rounded one.
    float fill;
};

class HomeProgress : public MenuFixture, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(HomeProgress, ShowsTheWholePercentageRoundingHalvesToEven) {
    const ProgressCase& c = GetParam();
    std::vector<Episode> campaign;
    for (std::size_t e = 0; e < c.completed.size(); ++e) {
        Episode episode;
        episode.Id = static_cast<int>(e);
        episode.isUnlocked = c.unlocked[e];
        for (std::size_t l = 0; l < c.completed[e].size(); ++l) {
            Level level;
            level.Id = static_cast<int>(l);
            // Each level is open, so a locked episode's levels can be left out only because of the
            // episode's own flag.
            level.isUnlocked = true;
            level.isCompleted = c.completed[e][l];
            episode.levels.push_back(level);
        }
        campaign.push_back(episode);
    }
    LoadMenu("", campaign);
    EXPECT_EQ(TextOf("percentageText"), c.percentage);
    EXPECT_FLOAT_EQ(Get<Image>("progressImage")->fillAmount(), c.fill);
}

// The figure is the mean of the episodes' shares, not a count of levels. The second case gives (1
// + 0.5 + 0 + 0) / 4 = 37.5%, though 4 of its 8 levels are done. Halves go to the even neighbour:
// 12.5 shows 12, 37.5 shows 38 and 62.5 shows 62, where rounding up would give 13 and 63.
INSTANTIATE_TEST_SUITE_P(
    Campaigns, HomeProgress,
    ::testing::Values(
        ProgressCase{
            {{true, false}, {false}, {false}, {false}}, {true, false, false, false}, "12%", 0.125f},
        ProgressCase{{{true, true}, {true, true, false, false}, {false}, {false}},
                     {true, true, false, false},
                     "38%",
                     0.375f},
        ProgressCase{{{true, true}, {true, true}, {true, false}, {false}},
                     {true, true, true, false},
                     "62%",
                     0.625f},
        // Completed levels of a locked episode do not count.
        ProgressCase{{{false, false}, {true, true}, {false}, {false}},
                     {true, false, false, false},
                     "0%",
                     0.0f},
        ProgressCase{{{true}, {true}, {true}, {true}}, {true, true, true, true}, "100%", 1.0f}));

} // namespace
