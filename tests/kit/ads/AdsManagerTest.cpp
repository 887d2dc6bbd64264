#include "kit/ads/AdsManager.hpp"
#include "engine/core/EngineCore.hpp"

#include <gtest/gtest.h>

namespace {
struct AdsManagerTest : ::testing::Test {
    void SetUp() override { Engine::Reset(); }
    void TearDown() override { Engine::Reset(); }
    static AdsManager* Make() {
        return GameObject::Create("AdsManager")->AddComponent<AdsManager>();
    }
};
} // namespace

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
    Ref<AdsManager> copy;
    SceneManager::SetBuildList({{"Boot", [] { Make(); }}, {"Menu", [&] { copy = Make(); }}});
    SceneManager::LoadSceneNow(0);
    AdsManager* first = AdsManager::Instance.get();
    ASSERT_NE(first, nullptr);
    first->selectedLevel = 4;
    SceneManager::LoadSceneNow(1);
    Engine::Step(1.0f / 60);
    EXPECT_EQ(AdsManager::Instance.get(), first);
    EXPECT_EQ(AdsManager::Instance->selectedLevel, 4);
    EXPECT_FALSE(copy);
}

TEST_F(AdsManagerTest, RewardedVideoRewardsAfterItPlaysEvenWhilePaused) {
    AdsManager* ads = Make();
    int rewards = 0;
    auto token = AdsManager::OnRewardedVideoCompleted.Add([&] { ++rewards; });
    Time::timeScale = 0;
    ads->ShowRewardedVideo(AdNetwork::First);
    EXPECT_EQ(rewards, 0);
    for (int i = 0; i < 150; ++i)
        Engine::Step(1.0f / 60);
    EXPECT_EQ(rewards, 1);
    AdsManager::OnRewardedVideoCompleted.Remove(token);
}
