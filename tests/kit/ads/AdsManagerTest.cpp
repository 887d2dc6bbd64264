/*
 * Drives the advert manager through its requests and checks what it records, shows, logs and pays
 * out. With placeholders off a request is only recorded and logged as unfilled; with them on,
 * cards appear and a rewarded video raises the completion event. The placeholder switch, the
 * single instance and that event are static, so tests reset the engine, put the switch back and
 * remove their handlers.
 */
#include "kit/ads/AdsManager.hpp"
#include "engine/core/EngineCore.hpp"
#include "engine/platform/Debug.hpp"
#include "engine/ui/EventSystem.hpp"

#include <gtest/gtest.h>

namespace {
struct AdsManagerTest : ::testing::Test {
    void SetUp() override { Engine::Reset(); }
    void TearDown() override {
        AdsManager::showPlaceholders = false;
        Engine::Reset();
    }
    static AdsManager* Make() {
        return GameObject::Create("AdsManager")->AddComponent<AdsManager>();
    }
    static void StepSeconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i)
            Engine::Step(1.0f / 60);
    }
};
} // namespace

// The network is folded into the recorded value, so First and Second give different entries for
// the same call. Placeholders stay off here, which shows that recording does not depend on them.
TEST_F(AdsManagerTest, RecordsEveryRequestInOrderAndStartsAtLevelOne) {
    AdsManager* ads = Make();
    EXPECT_EQ(ads->selectedLevel, 1);
    ads->ShowBanner();
    ads->ShowInterstitial(AdNetwork::First);
    ads->ShowRectBanner();
    ads->HideBanner();
    ads->ShowInterstitial(AdNetwork::Second);
    ads->HideRectBanner();
    ads->ShowRewardedVideo(AdNetwork::Second);
    EXPECT_EQ(ads->requests,
              (std::vector<AdRequest>{AdRequest::ShowBanner, AdRequest::ShowInterstitialFirst,
                                      AdRequest::ShowRectBanner, AdRequest::HideBanner,
                                      AdRequest::ShowInterstitialSecond, AdRequest::HideRectBanner,
                                      AdRequest::ShowRewardedSecond}));
}

TEST_F(AdsManagerTest, OneInstanceSurvivesSceneLoadsAndLaterCopiesRemoveThemselves) {
    // A Ref reads as false once its object is destroyed, which is how the test sees that the
    // second manager removed itself.
    Ref<AdsManager> copy;
    SceneManager::SetBuildList({{"Boot", [] { Make(); }}, {"Menu", [&] { copy = Make(); }}});
    SceneManager::LoadSceneNow(0);
    AdsManager* first = AdsManager::Instance.get();
    ASSERT_NE(first, nullptr);
    // A value other than the starting 1 shows that the surviving object kept its state and was not
    // replaced by a fresh one.
    first->selectedLevel = 4;
    SceneManager::LoadSceneNow(1);
    Engine::Step(1.0f / 60);
    EXPECT_EQ(AdsManager::Instance.get(), first);
    EXPECT_EQ(AdsManager::Instance->selectedLevel, 4);
    EXPECT_FALSE(copy);
}

TEST_F(AdsManagerTest, RewardedVideoRewardsAfterItPlaysEvenWhilePaused) {
    AdsManager::showPlaceholders = true;
    AdsManager* ads = Make();
    int rewards = 0;
    // The handler holds a reference to a local counter while the event is static, so it has to be
    // removed before the test returns.
    auto token = AdsManager::OnRewardedVideoCompleted.Add([&] { ++rewards; });
    Time::timeScale = 0;
    ads->ShowRewardedVideo(AdNetwork::First);
    EXPECT_EQ(rewards, 0);
    // 150 frames are 2.5 real seconds. With the time scale at zero no game time passes, so only a
    // real-time wait can deliver the reward, and it must do so exactly once.
    for (int i = 0; i < 150; ++i)
        Engine::Step(1.0f / 60);
    EXPECT_EQ(rewards, 1);
    AdsManager::OnRewardedVideoCompleted.Remove(token);
}

// A desktop has no ad network: each request is kept and logged, and nothing shows or pays.
TEST_F(AdsManagerTest, WithoutPlaceholdersEveryRequestIsRecordedAndAnsweredNoFill) {
    CapturingLogSink log;
    AdsManager* ads = Make();
    EXPECT_FALSE(ads->frames);
    int rewards = 0;
    auto token = AdsManager::OnRewardedVideoCompleted.Add([&] { ++rewards; });
    ads->ShowInterstitial(AdNetwork::First);
    ads->ShowRectBanner();
    ads->ShowRewardedVideo(AdNetwork::First);
    // Five seconds is twice the 2.5 within which a placeholder video pays, so a reward that was
    // merely late would still be caught.
    StepSeconds(5);
    EXPECT_EQ(ads->requests,
              (std::vector<AdRequest>{AdRequest::ShowInterstitialFirst, AdRequest::ShowRectBanner,
                                      AdRequest::ShowRewardedFirst}));
    EXPECT_TRUE(log.Contains("Ads: ShowInterstitialFirst: no fill"));
    EXPECT_TRUE(log.Contains("Ads: ShowRewardedFirst: no fill"));
    EXPECT_EQ(rewards, 0);
    // Nothing of the manager's takes a tap anywhere on the screen.
    EXPECT_EQ(EventSystem::RaycastTopmost({640, 360}), nullptr);
    AdsManager::OnRewardedVideoCompleted.Remove(token);
}

TEST_F(AdsManagerTest, PlaceholdersShowTheInterstitialOverTheScreen) {
    AdsManager::showPlaceholders = true;
    AdsManager* ads = Make();
    ads->ShowInterstitial(AdNetwork::First);
    Engine::Step(1.0f / 60);
    // The same point hits nothing when placeholders are off. The topmost hit may be a child of the
    // card, so the check accepts anything below the interstitial's transform.
    GameObject* top = EventSystem::RaycastTopmost({640, 360});
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(top->transform->IsChildOf(ads->frames->interstitial->transform));
}
