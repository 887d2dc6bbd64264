/*
 * Clicks through the loaded menu to the promotion pictures and checks that a click on the one
 * showing requests its store page and records one design event.
 */
#include "engine/platform/Application.hpp"
#include "engine/platform/Settings.hpp"
#include "kit/analytics/AnalyticsService.hpp"

#include "game/support/MenuFixture.hpp"

namespace {
struct CrossPromotion : MenuFixture {
    Settings savedSettings = Settings::Current();
    void SetUp() override {
        MenuFixture::SetUp();
        AnalyticsService::ClearRecord();
        Settings::Current().storeHost = "https://store.example.org";
    }
    void TearDown() override {
        // The settings are shared beyond this test, so the edited store host is undone before the
        // base fixture tears down.
        Settings::Current() = savedSettings;
        MenuFixture::TearDown();
    }
};

TEST_F(CrossPromotion, ThePictureShowingOpensItsGamesPageAndSendsItsDesignEvent) {
    LoadMenu();
    ASSERT_TRUE(Click("DailyBonusButton"));
    // The pictures take turns every 3 s: the second one is up.
    StepSeconds(3.5f);
    // Asserted first, since the click below is meant for the picture that is up after 3.5 s.
    ASSERT_TRUE(IsShown("1"));
    EXPECT_FALSE(IsShown("0"));
    ASSERT_TRUE(Click("1"));
    EXPECT_EQ(Application::requestedUrls,
              std::vector<std::string>{
                  "https://store.example.org/store/apps/details?id=com.tarnvale.skyraid"});
    ASSERT_EQ(AnalyticsService::Recorded().size(), 1u);
    EXPECT_EQ(AnalyticsService::Recorded()[0].kind, "design");
    EXPECT_EQ(AnalyticsService::Recorded()[0].name, "InHouseAds1");
}
} // namespace
