/*
 * Steps frames to check when the loading overlay comes up, which ads it asks for and what takes it
 * down again. The Overlay tests run the sequence started by ShowLoading in the menu, with ads,
 * without an ad to show and without a manager. The Hider tests put HidLoading beside a bare
 * canvas, so that its two ways of hiding, one on real time and one on game time, can be told
 * apart. Both fixtures clear the static placeholder flag on the way out.
 */
#include "game/screens/SharedPanels/HidLoading.hpp"
#include "game/screens/SharedPanels/MyLoading.hpp"
#include "kit/ads/AdsManager.hpp"

#include "game/support/MenuFixture.hpp"

namespace {

class Overlay : public MenuFixture {
  protected:
    AdsManager* ads = nullptr;
    void TearDown() override {
        // The flag is static, so if left set it would carry over into whatever test runs next in
        // the process.
        AdsManager::showPlaceholders = false;
        MenuFixture::TearDown();
    }
    // Placeholders make every ad show, so the sequence waits for the interstitial.
    void LoadMenuWithAds(bool adsShow = true) {
        // Flag and manager are in place before the menu loads, so nothing starting up with the
        // menu can miss them.
        AdsManager::showPlaceholders = adsShow;
        ads = GameObject::Create("AdsManager")->AddComponent<AdsManager>();
        LoadMenu();
    }
    bool PanelUp() const { return MyLoading::Instance->loadingPanel->activeSelf(); }
};

TEST_F(Overlay, ShowsThePicturesInTurnStartingWithTheSecond) {
    LoadMenu();
    std::vector<std::string> shown;
    for (int i = 0; i < 4; ++i) {
        MyLoading::Instance->ShowLoading("", false, true);
        shown.push_back(MyLoading::Instance->loadingPanelImg->spritePath);
    }
    // The counter moves on before the picture is picked: from 0 it goes to 1, 2, then wraps to 0
    // and reaches 1 again.
    EXPECT_EQ(shown,
              (std::vector<std::string>{"Loading/1", "Loading/2", "Loading/0", "Loading/1"}));
}

TEST_F(Overlay, WithOnePictureAlwaysShowsItAndWithNoneStillComesUp) {
    LoadMenu();
    MyLoading& overlay = *MyLoading::Instance;
    overlay.loadingSprites = {"Loading/2"};
    overlay.ShowLoading("", false, true);
    overlay.ShowLoading("", false, true);
    EXPECT_EQ(overlay.loadingPanelImg->spritePath, "Loading/2");
    EXPECT_EQ(overlay.loadingPanelSpriteCounter, 0);
    overlay.loadingSprites.clear();
    // The earlier showings left the panel up, so it is taken down here to make the last check mean
    // something.
    overlay.loadingPanel->SetActive(false);
    overlay.ShowLoading("", false, false);
    EXPECT_TRUE(PanelUp());
}

TEST_F(Overlay, SequenceRunsOnRealTimeWhilePaused) {
    LoadMenuWithAds();
    const float gameClock = Time::time;
    Time::timeScale = 0;
    MyLoading::Instance->ShowLoading("", false, false);
    // The request falls between 0.15 s and 0.25 s, and the overlay stops covering between 3.15 s
    // and 3.25 s. Each pair of steps brackets one wait of the sequence.
    StepSeconds(0.15f);
    EXPECT_TRUE(ads->requests.empty());
    StepSeconds(0.1f);
    EXPECT_EQ(ads->requests, std::vector<AdRequest>{AdRequest::ShowInterstitialFirst});
    StepSeconds(2.9f); // 3.15 s in all
    EXPECT_TRUE(MyLoading::Instance->Covers());
    StepSeconds(0.1f);
    EXPECT_FALSE(MyLoading::Instance->Covers()) << "on its way down";
    StepSeconds(MyLoading::FadeSeconds);
    EXPECT_FALSE(PanelUp());
    EXPECT_EQ(Time::time, gameClock) << "no game time passed: the waits were real time";
}

TEST_F(Overlay, WithNoAdToShowTheSequenceAsksForOneAndFadesAwayAtOnce) {
    LoadMenuWithAds(false);
    Time::timeScale = 0;
    Image* picture = MyLoading::Instance->loadingPanelImg.get();
    MyLoading::Instance->ShowLoading("", false, false);
    Step();
    // A single frame is enough for the request when no ad can show; the panel is then still active
    // but already fading, which is why PanelUp and Covers differ.
    EXPECT_EQ(ads->requests, std::vector<AdRequest>{AdRequest::ShowInterstitialFirst});
    EXPECT_TRUE(PanelUp());
    EXPECT_FALSE(MyLoading::Instance->Covers());
    StepSeconds(MyLoading::FadeSeconds / 2);
    EXPECT_GT(picture->color.a, 0.2f);
    EXPECT_LT(picture->color.a, 0.8f) << "half way through the fade";
    EXPECT_FALSE(picture->raycastTarget) << "a fading overlay lets taps through";
    // The extra frame absorbs rounding when the fade is cut into whole frames.
    StepSeconds(MyLoading::FadeSeconds / 2 + Frame);
    EXPECT_FALSE(PanelUp());
    EXPECT_EQ(picture->color.a, 1.0f) << "the next showing is opaque again";
    EXPECT_TRUE(picture->raycastTarget);
}

TEST_F(Overlay, AShowingDuringTheFadeBringsTheOverlayBackWhole) {
    LoadMenuWithAds(false);
    MyLoading& overlay = *MyLoading::Instance;
    overlay.ShowLoading("", false, false);
    StepSeconds(MyLoading::FadeSeconds / 2);
    // This showing must also cancel the fade in progress. Were the fade still running, the panel
    // would be gone well before the one-second check.
    overlay.ShowLoading("", false, true);
    EXPECT_TRUE(overlay.Covers());
    EXPECT_EQ(overlay.loadingPanelImg->color.a, 1.0f);
    StepSeconds(1);
    EXPECT_TRUE(overlay.Covers()) << "it waits for the scene change it covers";
}

TEST_F(Overlay, LeavesThePanelUpWhenAskedToAndLoadsANamedScene) {
    LoadMenuWithAds();
    MyLoading::Instance->ShowLoading("TestLevel", true, true);
    // The second argument asks for a banner, which is requested at once and hidden again only
    // after the interstitial request.
    EXPECT_EQ(ads->requests, std::vector<AdRequest>{AdRequest::ShowBanner});
    StepSeconds(3.25f);
    EXPECT_EQ(ads->requests,
              (std::vector<AdRequest>{AdRequest::ShowBanner, AdRequest::ShowInterstitialFirst,
                                      AdRequest::HideBanner}));
    // A few frames let the scene load go through; Instance must still be set afterwards, so the
    // overlay outlives the menu.
    Step(3);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, TestLevelIndex);
    EXPECT_TRUE(MyLoading::Instance);
}

TEST_F(Overlay, WithoutAnAdsManagerTheSequenceStillEnds) {
    LoadMenu();
    MyLoading::Instance->ShowLoading("", true, false);
    // With no manager there is no ad to wait for, so the fade and two spare frames are all the
    // time allowed.
    StepSeconds(MyLoading::FadeSeconds + 2 * Frame);
    EXPECT_FALSE(PanelUp());
}

TEST_F(Overlay, AfterALevelButtonItStaysUpIntoTheLevelUntilTheHiderTakesItDown) {
    LoadMenu();
    MyLoading::Instance->ShowLoading("", false, true);
    SceneManager::LoadScene(TestLevelIndex);
    Step();
    EXPECT_TRUE(PanelUp()) << "nothing in the new scene hid it yet";
    StepSeconds(2.1f);
    EXPECT_FALSE(PanelUp()) << "the level's hider takes it down";
}

// The hider on its own, over a stand-in overlay.
class Hider : public MenuFixture {
  protected:
    void TearDown() override {
        AdsManager::showPlaceholders = false;
        MenuFixture::TearDown();
    }
    GameObject* panel = nullptr;
    HidLoading* hider = nullptr;
    // Builds the canvas under the name the hider searches for, with the panel as its child. No
    // reference is handed over, so the hider has to find the panel itself.
    void Build(bool withOverlay = true) {
        DeferMoments scope;
        if (withOverlay) {
            GameObject* canvas = GameObject::Create(MyLoading::ObjectName);
            panel = GameObject::Create("loadingPanel", canvas->transform);
        }
        hider = GameObject::Create("HidLoading")->AddComponent<HidLoading>();
    }
};

TEST_F(Hider, StartsTheGameClockAndTakesTheOverlayDownAfterTwoRealSeconds) {
    Time::timeScale = 0;
    Build();
    Step();
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_EQ(hider->loading.get(), panel);
    // The hider has just set the clock going; stopping it again leaves real time as the only thing
    // that can hide the panel.
    Time::timeScale = 0;
    StepSeconds(1.9f);
    EXPECT_TRUE(panel->activeSelf()) << "the per-frame rule waits on game time";
    StepSeconds(0.2f);
    EXPECT_FALSE(panel->activeSelf()) << "the 2 s routine runs on real time";
}

TEST_F(Hider, EachFrameTakesTheOverlayDownOnceTwoGameSecondsPassedSinceTheLastTime) {
    Build();
    Step();
    panel->SetActive(false); // down before either of the hider's ways comes round
    // This uses up the 2 s real-time routine while the panel is down, so later hides can come only
    // from the per-frame rule. After 2.5 s with lastTime at 0, the first frame with the panel up
    // hides it.
    StepSeconds(2.5f);
    panel->SetActive(true);
    Step();
    EXPECT_FALSE(panel->activeSelf()) << "first hide of the rule: lastTime was still 0";
    const float firstHide = hider->lastTime;
    EXPECT_GT(firstHide, 2.0f);

    panel->SetActive(true);
    // 1.5 s falls short of the 2 s gap and the next 0.6 s brings it to 2.1 s, so the hide lands
    // between the two checks.
    StepSeconds(1.5f);
    EXPECT_TRUE(panel->activeSelf()) << "within 2 s of game time of the last hide";
    StepSeconds(0.6f);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_GT(hider->lastTime, firstHide + 2.0f);

    panel->SetActive(true);
    Time::timeScale = 0;
    StepSeconds(5);
    EXPECT_TRUE(panel->activeSelf()) << "a paused game clock stops the rule";
    Time::timeScale = 1;
    StepSeconds(2.1f);
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(Hider, WithoutALoadingCanvasDoesNothing) {
    CapturingLogSink log;
    Build(false);
    StepSeconds(3);
    EXPECT_FALSE(hider->loading);
    EXPECT_EQ(log.CountErrors(), 0u);
}

TEST_F(Hider, LeavesTheMenusOwnShowingToItsSequence) {
    AdsManager::showPlaceholders = true;
    GameObject::Create("AdsManager")->AddComponent<AdsManager>();
    LoadMenu();
    StepSeconds(3); // the menu's hider has had its first go
    ASSERT_TRUE(Click("CompaignButton"));
    // 3.1 s is past the hider's 2 s limit, so a hider that ignored the running sequence would
    // already have taken the panel down.
    StepSeconds(3.1f);
    EXPECT_TRUE(MyLoading::Instance->Covers());
    StepSeconds(0.2f + MyLoading::FadeSeconds);
    EXPECT_FALSE(MyLoading::Instance->loadingPanel->activeSelf());
}

} // namespace
