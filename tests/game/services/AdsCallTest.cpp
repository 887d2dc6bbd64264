/*
 * Drives an AdsCall component and checks where its calls end up: as requests recorded by
 * AdsManager, as events recorded by AnalyticsService, or as URLs handed to Application. The Bridge
 * fixture resets the engine, clears the shared records and creates a manager and a bridge, so a
 * test starts with both alive and nothing recorded. Two tables build on it: one varies the
 * selected level and the progression call, the other the state of the rewarded networks. The
 * remaining tests cover a missing manager, design events, web pages and which bridge is the shared
 * instance.
 */
#include "game/services/AdsCall.hpp"

#include "engine/core/EngineCore.hpp"
#include "engine/platform/Application.hpp"
#include "engine/platform/Settings.hpp"
#include "kit/ads/AdsManager.hpp"
#include "kit/analytics/AnalyticsService.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace {
struct Bridge : ::testing::Test {
    AdsManager* ads = nullptr;
    AdsCall* call = nullptr;
    std::vector<std::string> opened;
    // Copied while the fixture is constructed, before SetUp or a test changes anything, so
    // TearDown can put the original values back.
    Settings savedSettings = Settings::Current();

    void SetUp() override {
        Engine::Reset();
        // The event and URL records are static and outlive a test, so without clearing them the
        // exact counts checked below would include earlier tests.
        AnalyticsService::ClearRecord();
        Application::requestedUrls.clear();
        // The lambda holds this fixture's address, so TearDown has to clear the opener before the
        // fixture is destroyed.
        Application::urlOpener = [this](const std::string& url) { opened.push_back(url); };
        ads = GameObject::Create("AdsManager")->AddComponent<AdsManager>();
        call = GameObject::Create("AdsCall")->AddComponent<AdsCall>();
    }
    void TearDown() override {
        Application::urlOpener = nullptr;
        Settings::Current() = savedSettings;
        Engine::Reset();
    }
};

// The selected level counts from zero while the expected name counts from one: index 11 has to be
// sent as Level12.
struct Progression {
    const char* name;
    int selectedLevel;
    // Holds a pointer to a member function such as &AdsCall::StartEvent; calling it with an
    // AdsCall reference runs that method on the object.
    std::function<void(AdsCall&)> send;
    const char* status;
    const char* level;
};
class Progressions : public Bridge, public ::testing::WithParamInterface<Progression> {};
} // namespace

TEST_P(Progressions, NameTheLevelByItsNumberInTheEpisode) {
    const Progression& p = GetParam();
    ads->selectedLevel = p.selectedLevel;
    p.send(*call);
    // An ASSERT rather than an EXPECT, because reading element 0 below is valid only when an event
    // was recorded.
    ASSERT_EQ(AnalyticsService::Recorded().size(), 1u);
    const AnalyticsEvent& sent = AnalyticsService::Recorded()[0];
    EXPECT_EQ(sent.kind, "progression");
    EXPECT_EQ(sent.status, p.status);
    EXPECT_EQ(sent.name, p.level);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Progressions,
    ::testing::Values(
        Progression{"StartOfTheThird", 2, &AdsCall::StartEvent, "start", "Level3"},
        Progression{"CompleteOfTheThird", 2, &AdsCall::CompleteEvent, "complete", "Level3"},
        Progression{"FailOfTheThird", 2, &AdsCall::FailEvent, "fail", "Level3"},
        Progression{"FirstLevel", 0, &AdsCall::StartEvent, "start", "Level1"},
        Progression{"TwelfthLevel", 11, &AdsCall::CompleteEvent, "complete", "Level12"},
        Progression{"SecondLevel", 1, &AdsCall::FailEvent, "fail", "Level2"}),
    [](const auto& test) { return std::string(test.param.name); });

namespace {
struct AdAsk {
    const char* name;
    std::function<void(AdsCall&)> ask;
    std::vector<AdRequest> requests;
    // With all three true the first network serves the rewarded ad. Being offline or having
    // nothing loaded moves the request to the second, and if that one is not ready either, no
    // request is made.
    bool firstLoaded = true, online = true, secondReady = true;
};
class AdAsks : public Bridge, public ::testing::WithParamInterface<AdAsk> {};
} // namespace

TEST_P(AdAsks, ReachTheAdsManagerAsAsked) {
    const AdAsk& a = GetParam();
    ads->firstRewardedLoaded = a.firstLoaded;
    ads->networkConnected = a.online;
    ads->secondRewardedReady = a.secondReady;
    a.ask(*call);
    // Comparing the whole list also catches an extra request or a wrong order.
    EXPECT_EQ(ads->requests, a.requests);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AdAsks,
    ::testing::Values(
        AdAsk{"BannerShownThenHidden",
              [](AdsCall& c) {
                  c.HandleBanner(true);
                  c.HandleBanner(false);
              },
              {AdRequest::ShowBanner, AdRequest::HideBanner}},
        AdAsk{"RectangleShownThenHidden",
              [](AdsCall& c) {
                  c.HandleRect(true);
                  c.HandleRect(false);
              },
              {AdRequest::ShowRectBanner, AdRequest::HideRectBanner}},
        AdAsk{"Interstitials",
              [](AdsCall& c) {
                  c.ShowPrimaryInterstitial();
                  c.ShowSecondaryInterstitial();
              },
              {AdRequest::ShowInterstitialFirst, AdRequest::ShowInterstitialSecond}},
        AdAsk{"RewardedFromTheFirstNetwork",
              &AdsCall::HandleRewarded,
              {AdRequest::ShowRewardedFirst}},
        AdAsk{"RewardedFromTheSecondWhenOffline",
              &AdsCall::HandleRewarded,
              {AdRequest::ShowRewardedSecond},
              true,
              false,
              true},
        AdAsk{"RewardedFromTheSecondWhenTheFirstHasNone",
              &AdsCall::HandleRewarded,
              {AdRequest::ShowRewardedSecond},
              false,
              true,
              true},
        AdAsk{"NoRewardedWhenNeitherHasOne", &AdsCall::HandleRewarded, {}, false, true, false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(Bridge, WithoutAnAdsManagerAdRequestsDoNothingAndEventsStillGo) {
    // Instance must be empty before the calls below, so the object is switched off, destroyed and
    // given one frame; the ASSERT confirms that it is gone.
    ads->gameObject->SetActive(false);
    Destroy(ads->gameObject);
    Engine::Step(1.0f / 60);
    ASSERT_FALSE(AdsManager::Instance);
    call->HandleBanner(true);
    call->HandleRect(true);
    call->ShowPrimaryInterstitial();
    call->ShowSecondaryInterstitial();
    call->HandleRewarded();
    call->StartEvent();
    ASSERT_EQ(AnalyticsService::Recorded().size(), 1u);
    // No manager is left to supply a selected level, and the event then carries Level2, the name
    // that index 1 gives in the progression table.
    EXPECT_EQ(AnalyticsService::Recorded()[0].name, "Level2");
}

TEST_F(Bridge, DesignEventsCarryTheNameUnchanged) {
    call->CustomEvent("ShopButton");
    call->CustomEvent("Level Select 3");
    ASSERT_EQ(AnalyticsService::Recorded().size(), 2u);
    EXPECT_EQ(AnalyticsService::Recorded()[0].kind, "design");
    EXPECT_EQ(AnalyticsService::Recorded()[0].name, "ShopButton");
    EXPECT_EQ(AnalyticsService::Recorded()[1].name, "Level Select 3");
    EXPECT_TRUE(AnalyticsService::Recorded()[1].status.empty());
}

TEST_F(Bridge, StoreAndPrivacyPagesComeFromTheSettings) {
    // The host ends in a slash, yet the expected address has just one before "store", so joining
    // the parts must not double it.
    Settings::Current().storeHost = "https://store.example.org/";
    Settings::Current().applicationIdentifier = "org.example.tarnvale";
    Settings::Current().privacyPolicyUrl = "https://example.org/privacypolicy.html";
    call->RateUs();
    call->PrivacyPolicy();
    EXPECT_EQ(opened, (std::vector<std::string>{
                          "https://store.example.org/store/apps/details?id=org.example.tarnvale",
                          "https://example.org/privacypolicy.html"}));
}

TEST_F(Bridge, MoreGamesOpensNothing) {
    call->MoreGames();
    EXPECT_TRUE(opened.empty());
    // The call still counts as one request to Application, although the opener receives nothing.
    EXPECT_EQ(Application::requestedUrls, (std::vector<std::string>{""}));
}

TEST_F(Bridge, TheLastBridgeCreatedIsTheInstance) {
    // SetUp has already created a bridge, so this one has to take over Instance from it.
    auto* second = GameObject::Create("AdsCall2")->AddComponent<AdsCall>();
    EXPECT_EQ(AdsCall::Instance.get(), second);
}
