// A screen opened over another must end up in front of it, whatever was open before, and a
// modal screen keeps the player from opening screens behind it.
#include "game/support/DrawnOver.hpp"
#include "game/support/MenuFixture.hpp"

#include <ostream>
#include <vector>

namespace {
struct OverCase {
    const char* name;
    std::vector<const char*> clicks; // each followed by the time the screen needs to open
    const char* shown;               // the root panel that must be in view
};
void PrintTo(const OverCase& c, std::ostream* os) {
    *os << c.name;
}

class OpensInFront : public MenuFixture, public ::testing::WithParamInterface<OverCase> {};

TEST_P(OpensInFront, WhateverWasOpenBefore) {
    const OverCase& c = GetParam();
    LoadMenu();
    for (const char* button : c.clicks) {
        ASSERT_TRUE(Click(button)) << button;
        StepSeconds(3.5f); // past the loading overlay of the shop and the map
    }
    const GameObject* root = FindAny(c.shown);
    ASSERT_TRUE(root && root->activeInHierarchy());
    EXPECT_TRUE(DrawnOver::Seen(root));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, OpensInFront,
    ::testing::Values(
        OverCase{"RankingsOverProfile", {"PlayerProfileButton", "rankingButton"}, "rankingWidget"},
        OverCase{
            "ProfileOverRankings", {"rankingButton", "PlayerProfileButton"}, "playerProfileWidget"},
        OverCase{
            "ProfileOverTalents", {"TallentsButton", "PlayerProfileButton"}, "playerProfileWidget"},
        OverCase{"RankingsOverTalents", {"TallentsButton", "rankingButton"}, "rankingWidget"},
        OverCase{
            "ProfileOverTheShop", {"ShopButton", "PlayerProfileButton"}, "playerProfileWidget"},
        OverCase{"RankingsOverTheMap", {"CompaignButton", "rankingButton"}, "rankingWidget"},
        OverCase{"ProfileOverDailyReward",
                 {"DailyBonusButton", "PlayerProfileButton"},
                 "playerProfileWidget"}),
    [](const auto& test) { return std::string(test.param.name); });

struct CoverCase {
    const char* name;
    const char* button;
    const char* hidden; // on the home screen beneath
};
void PrintTo(const CoverCase& c, std::ostream* os) {
    *os << c.name;
}

class HidesTheHomeScreen : public MenuFixture, public ::testing::WithParamInterface<CoverCase> {};

// The home screen stays open beneath these; it must not show through them.
TEST_P(HidesTheHomeScreen, BeneathIt) {
    const CoverCase& c = GetParam();
    LoadMenu();
    ASSERT_TRUE(DrawnOver::Seen(FindAny(c.hidden)));
    ASSERT_TRUE(Click(c.button));
    StepSeconds(1.1f);
    EXPECT_TRUE(IsShown("HomeScreenWidgetRoot"));
    EXPECT_FALSE(DrawnOver::Seen(FindAny(c.hidden)));
}

INSTANTIATE_TEST_SUITE_P(Screens, HidesTheHomeScreen,
                         ::testing::Values(CoverCase{"Talents", "TallentsButton", "CompaignButton"},
                                           CoverCase{"Rankings", "RankingButton", "CompaignButton"},
                                           CoverCase{"Profile", "PlayerProfileButton",
                                                     "CompaignButton"}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(MenuFixture, SettingsKeepTheTopBarInViewButOutOfReachUntilClosed) {
    LoadMenu();
    ASSERT_TRUE(Click("SettingsButton"));
    Step();
    EXPECT_TRUE(DrawnOver::Seen(FindAny("topBarWidget")));
    for (const char* button : {"PlayerProfileButton", "rankingButton", "ExitButton"})
        EXPECT_FALSE(Click(button)) << button << " opened a screen behind the settings";
    EXPECT_FALSE(IsShown("playerProfileWidget"));
    EXPECT_FALSE(IsShown("ExitPopup"));

    GameObject* root = FindAny("SettingsScreenWidgetRoot");
    ASSERT_NE(root, nullptr);
    GameObject* back = nullptr;
    for (GameObject* go : FindAll("BackButton"))
        if (go->transform->IsChildOf(root->transform)) back = go;
    ASSERT_TRUE(Click(back));
    EXPECT_TRUE(Click("PlayerProfileButton"));
    EXPECT_TRUE(IsShown("playerProfileWidget"));
}
} // namespace
