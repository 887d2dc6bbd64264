/*
 * Exercises the on-screen advert cards: when each appears, what closes it, and that its time runs
 * on real seconds. Placeholders are turned on before the manager is created, and the tests then
 * send it requests and read the active flag of the matching child of its frames object. The switch
 * is static, so TearDown turns it off again to keep it from leaking into other tests.
 */
#include "engine/core/EngineCore.hpp"
#include "engine/ui/EventSystem.hpp"
#include "kit/ads/AdsManager.hpp"

#include <gtest/gtest.h>

namespace {
struct AdPlaceholderFramesTest : ::testing::Test {
    AdsManager* ads = nullptr;
    void SetUp() override {
        Engine::Reset();
        EventSystem::Reset();
        AdsManager::showPlaceholders = true;
        ads = GameObject::Create("AdsManager")->AddComponent<AdsManager>();
    }
    void TearDown() override {
        AdsManager::showPlaceholders = false;
        EventSystem::Reset();
        Engine::Reset();
    }
    bool Shown(const char* name) const {
        // The name must be that of an existing child of the frames, because the result of Find is
        // used at once.
        GameObject* go = ads->frames->transform->Find(name)->gameObject;
        return go->activeSelf();
    }
    static void StepRealSeconds(float s) {
        // Adding 0.5 rounds to the nearest frame, so a product that lands just under 132 for 2.2
        // seconds still gives 132 steps.
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i)
            Engine::Step(1.0f / 60);
    }
};
} // namespace

TEST_F(AdPlaceholderFramesTest, BannerAndRectangleFollowTheirRequests) {
    ASSERT_TRUE(ads->frames);
    ads->ShowBanner();
    ads->ShowRectBanner();
    EXPECT_TRUE(Shown("AdBanner"));
    EXPECT_TRUE(Shown("AdRectangle"));
    ads->HideBanner();
    EXPECT_FALSE(Shown("AdBanner"));
    EXPECT_TRUE(Shown("AdRectangle"));
    ads->HideRectBanner();
    EXPECT_FALSE(Shown("AdRectangle"));
}

TEST_F(AdPlaceholderFramesTest, InterstitialClosesAfterTwoRealSecondsEvenWhilePaused) {
    Time::timeScale = 0;
    ads->ShowInterstitial(AdNetwork::Second);
    EXPECT_TRUE(Shown("AdInterstitial"));
    StepRealSeconds(1.5f);
    ads->ShowInterstitial(AdNetwork::First); // a newer one keeps its own time
    // Now 2.5 seconds after the first request but only 1.0 after the second, so the first one's
    // timer must not close the card. The next 1.2 seconds bring the second to 2.2, past its own
    // two.
    StepRealSeconds(1.0f);
    EXPECT_TRUE(Shown("AdInterstitial"));
    StepRealSeconds(1.2f);
    EXPECT_FALSE(Shown("AdInterstitial"));
}

TEST_F(AdPlaceholderFramesTest, ClickClosesTheInterstitialAtOnce) {
    ads->ShowInterstitial(AdNetwork::First);
    Engine::Step(1.0f / 60);
    EXPECT_TRUE(EventSystem::ClickOn(ads->frames->interstitial.get()));
    EXPECT_FALSE(Shown("AdInterstitial"));
}

TEST_F(AdPlaceholderFramesTest, RewardedCardShowsWhileTheVideoPlays) {
    ads->ShowRewardedVideo(AdNetwork::First);
    Engine::Step(1.0f / 60);
    EXPECT_TRUE(Shown("AdRewarded"));
    StepRealSeconds(2.2f);
    EXPECT_FALSE(Shown("AdRewarded"));
}
