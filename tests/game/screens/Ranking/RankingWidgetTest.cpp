/*
 * Checks the rankings screen, whose rows get random names and scores at every refresh. Opening the
 * screen, a tab or the refresh button shows an indicator, and one second later the refresh event
 * is raised and the rows appear with new values. The fixture listens to that same static event to
 * count refreshes, so its listener must be removed when a test ends. Tests of the contents wait
 * the second out before reading; tests of the timing look just before and just after it.
 */
#include "game/screens/Ranking/RankingWidget.hpp"
#include "engine/core/Random.hpp"
#include "game/screens/Ranking/RankRowComponent.hpp"
#include "game/screens/Ranking/RankingScreen.hpp"

#include "game/support/FindUnder.hpp"
#include "game/support/MenuFixture.hpp"

#include <regex>
#include <set>

namespace {

class Rankings : public MenuFixture {
  protected:
    int refreshes = 0;

    void SetUp() override {
        MenuFixture::SetUp();
        // A fixed seed makes the names and scores repeat from run to run, so checks on random
        // values do not fail now and then.
        Random::InitState(20240611);
        // The listener captures this, while the event is static and outlives the fixture. TearDown
        // has to remove it, or a later refresh would write into a destroyed object.
        token = RankingWidget::OnRefreshRanks.Add([this] { ++refreshes; });
    }
    void TearDown() override {
        RankingWidget::OnRefreshRanks.Remove(token);
        MenuFixture::TearDown();
    }

    // The menu with the rankings open and their first second over.
    void OpenRankings() {
        LoadMenu();
        ASSERT_TRUE(Click("rankingButton"));
        // The extra 0.05 seconds makes sure that a frame falls after the delayed part is due.
        StepSeconds(RankingWidget::RefreshSeconds + 0.05f);
        // Opening causes a refresh of its own; the count starts over so that tests see just the
        // ones they ask for.
        refreshes = 0;
    }

    // Top to bottom, in child order. The pointers belong to the loaded scene and must not be kept
    // across a reload.
    static std::vector<RankRowComponent*> Rows() {
        std::vector<RankRowComponent*> rows;
        Transform* content = RankingWidget::Instance->contentGo->transform;
        for (int i = 0; i < content->childCount(); ++i)
            rows.push_back(content->GetChild(i)->gameObject->GetComponent<RankRowComponent>());
        return rows;
    }
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (RankRowComponent* row : Rows())
            names.push_back(row->PlayerNameText->text);
        return names;
    }
    // Takes the parents into account, so the rows also count as hidden when the whole screen is
    // closed.
    static bool RowsShown() { return RankingWidget::Instance->contentGo->activeInHierarchy(); }
    static bool IndicatorShown() { return RankingWidget::Instance->loadingGo->activeInHierarchy(); }
    // A refresh tap and its whole second.
    static void Refresh() {
        ASSERT_TRUE(Click("refreshButton"));
        StepSeconds(RankingWidget::RefreshSeconds + 0.05f);
    }

  private:
    EventToken token;
};

// The two backgrounds are indices into the widget's lists of sprites, one for the number's badge
// and one for the row.
struct RowCase {
    int position;
    const char* rankNumber;
    std::size_t rankBackground;
    std::size_t rowBackground;
};

class RankRows : public Rankings, public ::testing::WithParamInterface<RowCase> {};

TEST_P(RankRows, ShowTheirRankNumberAndBackgrounds) {
    const RowCase& c = GetParam();
    OpenRankings();
    const RankingWidget* ranking = RankingWidget::Instance;
    // The cases read positions up to 5, so at least six rows are needed.
    ASSERT_GT(Rows().size(), 5u);
    const RankRowComponent* row = Rows()[static_cast<std::size_t>(c.position)];
    EXPECT_EQ(row->RankNumberText->text, c.rankNumber);
    EXPECT_EQ(row->RankNumberBG->spritePath, ranking->RankingNoBGSprites.at(c.rankBackground));
    EXPECT_EQ(row->rowBG->spritePath, ranking->RpwBGSprites.at(c.rowBackground));
}

// The first three ranks have a badge of their own and the rest share the fourth, while row
// backgrounds repeat every four. Position 4 therefore has badge 3 and row 0, and position 5 has
// badge 3 and row 1.
INSTANTIATE_TEST_SUITE_P(FirstSix, RankRows,
                         ::testing::Values(RowCase{0, "1", 0, 0}, RowCase{1, "2", 1, 1},
                                           RowCase{2, "3", 2, 2}, RowCase{3, "4", 3, 3},
                                           RowCase{4, "5", 3, 0}, RowCase{5, "6", 3, 1}));

TEST_F(Rankings, TheSceneHasDistinctPicturesForEachRole) {
    OpenRankings();
    const RankingWidget* ranking = RankingWidget::Instance;
    ASSERT_GE(ranking->RankingNoBGSprites.size(), 4u);
    ASSERT_GE(ranking->RpwBGSprites.size(), 4u);
    // A set drops duplicates, so equal sizes mean that no badge sprite is listed twice.
    EXPECT_EQ(std::set<std::string>(ranking->RankingNoBGSprites.begin(),
                                    ranking->RankingNoBGSprites.end())
                  .size(),
              ranking->RankingNoBGSprites.size());
    EXPECT_EQ(Rows().size(), static_cast<std::size_t>(RankingScreen::RowCount));
}

TEST_F(Rankings, NamesArePlayerAndANumberFrom1000Below100000) {
    OpenRankings();
    // Four or five digits without a leading zero, which is exactly 1000 to 99999.
    const std::regex pattern("Player([1-9][0-9]{3,4})");
    bool fourDigits = false, fiveDigits = false;
    // Of the 99000 possible numbers 9000 have four digits, about one in eleven, so many draws are
    // needed before both lengths can be expected.
    for (int i = 0; i < 60; ++i) {
        Refresh();
        for (const std::string& name : Names()) {
            std::smatch match;
            ASSERT_TRUE(std::regex_match(name, match, pattern)) << name;
            const int number = std::stoi(match[1]);
            EXPECT_GE(number, RankRowComponent::NameNumberMin);
            EXPECT_LT(number, RankRowComponent::NameNumberEnd);
            (number < 10000 ? fourDigits : fiveDigits) = true;
        }
    }
    EXPECT_TRUE(fourDigits && fiveDigits) << "the whole range is drawn from";
}

TEST_F(Rankings, ScoresStayInsideEachRowsBounds) {
    struct Bounds {
        int min, max;
        std::set<std::string> allowed;
    };
    // The upper bound is exclusive: 500 to 501 gives 500, and 0 to 3 gives 0, 1 or 2. Equal or
    // reversed bounds give the lower field's value, so 900 to 800 gives 900. Negative bounds work
    // the same way.
    const std::vector<Bounds> cases{{500, 501, {"500"}},
                                    {700, 700, {"700"}},
                                    {900, 800, {"900"}},
                                    {0, 3, {"0", "1", "2"}},
                                    {-5, -4, {"-5"}}};
    OpenRankings();
    std::vector<RankRowComponent*> rows = Rows();
    ASSERT_GE(rows.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // The rows exist once the screen is open; the new bounds take effect with the next
        // refresh.
        rows[i]->min = cases[i].min;
        rows[i]->max = cases[i].max;
    }
    std::vector<std::set<std::string>> seen(cases.size());
    // The row with three possible scores has to show each of them. If they are equally likely, the
    // chance that one is missing after 40 refreshes is below one in a million.
    for (int refresh = 0; refresh < 40; ++refresh) {
        Refresh();
        for (std::size_t i = 0; i < cases.size(); ++i)
            seen[i].insert(rows[i]->PlayerPoints->text);
    }
    // Whole sets are compared, so a score outside the bounds fails as well as an allowed one that
    // was never drawn.
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(seen[i], cases[i].allowed) << "row " << i;
}

TEST_F(Rankings, TheScenesRowsScoreInFallingBands) {
    OpenRankings();
    std::vector<RankRowComponent*> rows = Rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int score = std::stoi(rows[i]->PlayerPoints->text);
        EXPECT_GE(score, rows[i]->min);
        EXPECT_LT(score, rows[i]->max);
        if (i > 0) {
            // Since max is exclusive, this keeps each score below the one above it: a row's score
            // is less than its max, which is at most the previous row's min.
            EXPECT_LE(rows[i]->max, rows[i - 1]->min) << "row " << i;
        }
    }
}

class RefreshControls : public Rankings, public ::testing::WithParamInterface<const char*> {};

TEST_P(RefreshControls, ShowTheIndicatorForOneSecondThenNewRows) {
    OpenRankings();
    const std::vector<std::string> before = Names();
    ASSERT_TRUE(Click(GetParam()));
    EXPECT_TRUE(IndicatorShown());
    EXPECT_FALSE(RowsShown());
    // Stops a tenth of a second early: the indicator must still be up and the event not yet
    // raised. The 0.15 seconds further down then carries the clock 0.05 past the mark.
    StepSeconds(RankingWidget::RefreshSeconds - 0.1f);
    EXPECT_TRUE(IndicatorShown());
    EXPECT_FALSE(RowsShown());
    EXPECT_EQ(refreshes, 0);
    StepSeconds(0.15f);
    EXPECT_FALSE(IndicatorShown());
    EXPECT_TRUE(RowsShown());
    EXPECT_EQ(refreshes, 1);
    // The rows must have been refilled, not just shown again.
    EXPECT_NE(Names(), before);
}

INSTANTIATE_TEST_SUITE_P(TabsAndRefresh, RefreshControls,
                         ::testing::Values("TalentButton", "KillsButton", "HeadshotButton",
                                           "refreshButton"),
                         [](const auto& test) { return std::string(test.param); });

TEST_F(Rankings, OpeningFromTheHomeScreenWaitsASecondToo) {
    LoadMenu();
    ASSERT_TRUE(Click("RankingButton"));
    EXPECT_TRUE(IsShown("rankingWidget"));
    EXPECT_TRUE(IndicatorShown());
    EXPECT_FALSE(RowsShown());
    StepSeconds(RankingWidget::RefreshSeconds + 0.05f);
    EXPECT_TRUE(RowsShown());
    EXPECT_FALSE(IndicatorShown());
    // OpenRankings is not used here, so the counter was never reset and the 1 is the opening's own
    // refresh.
    EXPECT_EQ(refreshes, 1);
}

// Each tap starts its own second. With taps at 0 and 0.5, the first refill falls at 1.0 and the
// second at 1.5; the test looks at 1.05 and at 1.55.
TEST_F(Rankings, TwoTapsHalfASecondApartRefillTwiceAndEndWithTheRowsShown) {
    OpenRankings();
    ASSERT_TRUE(Click("refreshButton"));
    StepSeconds(0.5f);
    ASSERT_TRUE(Click("refreshButton"));
    StepSeconds(0.55f);
    EXPECT_EQ(refreshes, 1);
    EXPECT_TRUE(RowsShown()) << "the first delayed part brings the rows back";
    const std::vector<std::string> afterFirst = Names();
    StepSeconds(0.5f);
    EXPECT_EQ(refreshes, 2);
    EXPECT_NE(Names(), afterFirst);
    EXPECT_TRUE(RowsShown());
    EXPECT_FALSE(IndicatorShown());
}

TEST_F(Rankings, ClosingDuringTheSecondDoesNotStopTheRefill) {
    OpenRankings();
    const std::vector<std::string> before = Names();
    ASSERT_TRUE(Click("refreshButton"));
    ASSERT_TRUE(FindUnder::ClickUnder("rankingWidget", "BackButton"));
    EXPECT_FALSE(IsShown("rankingWidget"));
    // The delayed part must run although the screen is closed: the names change and the event is
    // raised once, but the screen does not come back.
    StepSeconds(RankingWidget::RefreshSeconds + 0.05f);
    EXPECT_EQ(refreshes, 1);
    EXPECT_NE(Names(), before);
    EXPECT_FALSE(IsShown("rankingWidget"));
    EXPECT_TRUE(IsShown("HomeScreenWidgetRoot"));
}

TEST_F(Rankings, AfterAMenuReloadARefreshReachesOnlyTheNewRows) {
    OpenRankings();
    const std::size_t mine = 1; // this fixture's counter
    // One listener per row plus the fixture's own, taken before the reload as the figure to return
    // to.
    EXPECT_EQ(RankingWidget::OnRefreshRanks.Count(), RankingScreen::RowCount + mine);
    SceneManager::LoadScene(MenuIndex);
    // Gives the load time to finish and the old scene's objects time to go.
    Step(2);
    EXPECT_EQ(RankingWidget::OnRefreshRanks.Count(), mine) << "the old rows left with their scene";
    ASSERT_TRUE(Click("rankingButton"));
    StepSeconds(RankingWidget::RefreshSeconds + 0.05f);
    // Had the old rows stayed registered, the count would now hold RowCount twice, and a refresh
    // would reach rows that no longer exist.
    EXPECT_EQ(RankingWidget::OnRefreshRanks.Count(), RankingScreen::RowCount + mine);
    EXPECT_TRUE(RowsShown());
    EXPECT_EQ(Rows().front()->RankNumberText->text, "1");
}

} // namespace
