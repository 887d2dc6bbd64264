/*
 * Checks the panel that shows the week of daily rewards, under a clock that the test moves by
 * hand. SetUp puts an in-memory store and the clock in place first, then makes the rewards, the
 * canvas and the view, and steps once so the view shows its state. Tests then click the claim
 * button, move now or switch the panel off and on, and compare colours, texts and pictures.
 */
#include "kit/rewards/DailyRewardView.hpp"
#include "engine/core/EngineCore.hpp"
#include "engine/platform/PlayerPrefs.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/UiBuilder.hpp"
#include "kit/rewards/DailyRewards.hpp"
#include "kit/rewards/TestCalendar.hpp"

#include <gtest/gtest.h>

namespace {
constexpr std::int64_t Day = 24 * 60 * 60;

struct DailyRewardViewTest : ::testing::Test {
    // Wall-clock time in Unix seconds. The clock reads this field at each call, so changing it is
    // enough to move time, and a Step then lets the view notice.
    std::int64_t now = 1714564800;
    DailyRewardView* view = nullptr;
    void SetUp() override {
        Engine::Reset();
        EventSystem::Reset();
        PlayerPrefs::UseStore(std::make_unique<MemoryPreferenceStore>());
        DailyRewardTiming::clock = [this] { return now; };
        MakeDailyRewards(TestCalendar());
        Canvas* canvas = UiBuilder::RootCanvas("Canvas", 0);
        view = MakeDailyRewardView(canvas->transform);
        Engine::Step(1.0f / 60);
    }
    void TearDown() override {
        // The clock is static and its lambda holds this, so it must not outlast the fixture.
        DailyRewardTiming::clock = nullptr;
        EventSystem::Reset();
        Engine::Reset();
    }
    std::vector<Color> CellColors() const {
        std::vector<Color> colors;
        for (const auto& cell : view->dayCells)
            colors.push_back(cell->color);
        return colors;
    }
};
} // namespace

TEST_F(DailyRewardViewTest, ClaimButtonClaimsTheHighlightedDayAndShowsTheWait) {
    using V = DailyRewardView;
    EXPECT_EQ(CellColors(), (std::vector<Color>{V::Claimable, V::Later, V::Later, V::Later,
                                                V::Later, V::Later, V::Later}));
    EXPECT_EQ(view->dayTexts[0]->text, "Day 1\n100 Coins");
    EXPECT_EQ(view->dayTexts[3]->text, "Day 4\nEnemy");
    EXPECT_EQ(view->timerText->text, "Your reward is ready!");

    std::vector<int> prizes;
    auto token = DailyRewards::OnClaimPrize.Add([&](int day) { prizes.push_back(day); });
    EXPECT_TRUE(EventSystem::ClickOn(view->claimButton->gameObject));
    EXPECT_EQ(prizes, std::vector<int>{1});
    EXPECT_FALSE(view->claimButton->interactable);
    // After the claim the next day is Upcoming, no longer Later: it is the one being waited for.
    EXPECT_EQ(CellColors(), (std::vector<Color>{V::Claimed, V::Upcoming, V::Later, V::Later,
                                                V::Later, V::Later, V::Later}));
    // Leaves 3661 seconds of the day's wait, which is 3600 + 60 + 1, hence 01:01:01.
    now += Day - 3661;
    Engine::Step(1.0f / 60);
    EXPECT_EQ(view->timerText->text, "Next reward in 01:01:01");
    EventSystem::ClickOn(view->claimButton->gameObject);
    EXPECT_EQ(prizes, std::vector<int>{1}) << "a refused claim gives nothing";

    // Now exactly one Day has passed since the claim, and that moment already counts as ready.
    now += 3661;
    Engine::Step(1.0f / 60);
    EXPECT_TRUE(view->claimButton->interactable);
    EXPECT_EQ(view->dayCells[1]->color, V::Claimable);
    // The handler refers to the local prizes, so it has to be removed before the test returns.
    DailyRewards::OnClaimPrize.Remove(token);
}

TEST_F(DailyRewardViewTest, WeaponDaysShowTheWeaponsPictureFromTheFolderTheSceneNames) {
    auto pictureOf = [&](int day) {
        // Days count from 1 and the pictures from 0. A disabled picture reads as "(off)" whatever
        // path it still holds.
        Image* picture = view->dayPictures.at(static_cast<std::size_t>(day - 1)).get();
        return picture->IsEnabled() ? picture->spritePath : std::string("(off)");
    };
    EXPECT_EQ(pictureOf(4), "(off)") << "no folder named yet";
    struct Case {
        const char* folder;
        const char* day4;
        const char* day7;
    };
    // Both folders are tried on the same view, one after the other, so the second case also shows
    // that pictures found earlier are switched off again when the new folder has none.
    for (const Case& c : {Case{"Minimap/", "Minimap/Enemy", "Minimap/Player"},
                          Case{"NoSuchFolder/", "(off)", "(off)"}}) {
        SCOPED_TRACE(c.folder);
        view->weaponPictureFolder = c.folder;
        // Switching the object off and on makes the view pick up the new folder. No Step is needed
        // before the pictures are read.
        view->gameObject->SetActive(false);
        view->gameObject->SetActive(true);
        EXPECT_EQ(pictureOf(4), c.day4);
        EXPECT_EQ(pictureOf(7), c.day7);
        for (int coinDay : {1, 2, 3, 5, 6})
            EXPECT_EQ(pictureOf(coinDay), "(off)") << coinDay;
    }
}
