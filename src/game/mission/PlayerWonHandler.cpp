/*
 * Turns the end of a mission into one paid, wired result panel. Wins and time-outs arrive through
 * TargetHandler's event and deaths through FPSPlayer's; both paths pass BeginResult, which lets
 * the first through and freezes time, then pay in SetStats, wire the two buttons and finish in
 * ShowResult. A press goes through LeaveTo, which starts time again before the GotoScene coroutine
 * waits and loads the scene. resultShown and leaving are set once and never reset, so one handler
 * serves one result and one departure.
 */
#include "game/mission/PlayerWonHandler.hpp"

#include "engine/core/IfPresent.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"
#include "engine/platform/Debug.hpp"
#include "game/data/BuildIndex.hpp"
#include "game/mission/TargetHandler.hpp"
#include "game/screens/SharedPanels/LoadingWidget.hpp"
#include "game/screens/SharedPanels/MyLoading.hpp"
#include "game/screens/SharedPanels/TopBarWidget.hpp"
#include "game/services/AdsCall.hpp"
#include "game/state/GameManager.hpp"
#include "game/state/Prefs.hpp"
#include "game/state/Utilities.hpp"
#include "kit/ads/AdsManager.hpp"
#include "kit/shooter/FPSPlayer.hpp"

#include <string>

namespace {
// A label the scene leaves unset is skipped, so each text on the panel is optional.
void Show(const Ref<Text>& label, const std::string& text) {
    if (label) label->text = text;
}
void Show(const Ref<Text>& label, std::int32_t number) {
    Show(label, std::to_string(number));
}

// A target met before the death is announced as a win a moment later.
bool TargetAlreadyMet() {
    // The answer does not depend on which listener hears the death first: TargetHandler::Die turns
    // only Running into Stopped and leaves WonPending and Won as they are.
    const TargetHandler* mission = TargetHandler::Instance.get();
    return mission && (mission->State() == TargetHandler::Mission::WonPending ||
                       mission->State() == TargetHandler::Mission::Won);
}

bool CampaignComplete() {
    return IfPresent(&GameManager::CampaignComplete);
}
} // namespace

void PlayerWonHandler::Awake() {
    if (!Instance) Instance = this;
}

void PlayerWonHandler::OnEnable() {
    TargetHandler::OnPlayerWon.Add(this, &PlayerWonHandler::OnPlayerWon);
    FPSPlayer::OnPlayerDied.Add(this, &PlayerWonHandler::Die);
    // A rectangle banner left over from the previous result screen goes here.
    IfPresent(&AdsManager::HideRectBanner);
    if (PlayerWonWidgit) PlayerWonWidgit->SetActive(false);
}

void PlayerWonHandler::OnDisable() {
    TargetHandler::OnPlayerWon.Remove(this, &PlayerWonHandler::OnPlayerWon);
    if (BackButton) BackButton->onClick.RemoveAllListeners();
    if (NextButton) NextButton->onClick.RemoveAllListeners();
    FPSPlayer::OnPlayerDied.Remove(this, &PlayerWonHandler::Die);
}

void PlayerWonHandler::OnDestroy() {
    FPSPlayer::OnPlayerDied.Remove(this, &PlayerWonHandler::Die);
}

void PlayerWonHandler::OnPlayerWon(int kills, int headshots, float timeRemaining, bool isWon) {
    // A loss ignores the counts passed in: Fail reads them from TargetHandler, so a time-out and a
    // death, which brings no counts, share one path.
    if (!isWon) {
        Fail(Failure::TimeRanOut);
        return;
    }
    // Tested before anything is paid or wired, because SetStats adds to the stored totals on every
    // call and a second pass would pay twice.
    if (!BeginResult()) return;
    Show(NextButtonText, "Next");
    Show(BackButtonText, "Back");
    Show(PopupTitle, "MISSION COMPLETED");
    // At the end of the campaign "Next" plays the last mission again; say why.
    Show(ResultLineText, CampaignComplete() ? "Campaign complete: every mission is won" : "");
    IfPresent(&AdsManager::ShowInterstitial, AdNetwork::First);
    IfPresent(&AdsCall::CompleteEvent);
    Wire(&PlayerWonHandler::NextButtonClickListner, &PlayerWonHandler::BackButtonClickListner);
    if (resultFocus) {
        resultFocus->backButton = BackButton;
        resultFocus->backAction = nullptr;
    }
    // Only a win draws a bonus; MissionReward::Failed takes no such figure.
    const std::int32_t bonus = MissionReward::DrawBonus();
    SetStats(MissionReward::Won(kills, headshots, bonus, timeRemaining, eachKillReward));
    ShowResult();
}

void PlayerWonHandler::Die() {
    if (TargetAlreadyMet()) return;
    Fail(Failure::Killed);
}

void PlayerWonHandler::Fail(Failure why) {
    if (!BeginResult()) return;
    Show(PopupTitle, "MISSION FAILED");
    Show(ResultLineText, why == Failure::Killed ? "You were killed" : "Time ran out");
    IfPresent(&AdsManager::ShowInterstitial, AdNetwork::First);
    IfPresent(&AdsCall::FailEvent);
    Show(NextButtonText, "Retry");
    Show(BackButtonText, "Shop");
    const TargetHandler* mission = TargetHandler::Instance.get();
    if (!mission)
        Debug::LogError("PlayerWonHandler on " + gameObject->name +
                        ": the level has no TargetHandler to read the kills from");
    SetStats(mission ? MissionReward::Failed(mission->targetAchived, mission->headshots,
                                             mission->SecondsLeft(), eachKillReward)
                     : MissionReward{});
    Wire(&PlayerWonHandler::RestartButtonClicked, &PlayerWonHandler::BackButtonClicked);
    // Neither button goes back: Escape leaves for the home screen, as the top bar's exit would.
    if (resultFocus) {
        resultFocus->backButton = nullptr;
        // The handler is kept as a Ref and tested when the action runs, so the stored action does
        // not count on it still being there.
        resultFocus->backAction = [self = Ref<PlayerWonHandler>(this)] {
            if (self) self->LeaveTo(BuildIndex::Menu, true);
        };
    }
    ShowResult();
}

bool PlayerWonHandler::BeginResult() {
    if (resultShown) return false;
    resultShown = true;
    // Scaled time stands still until LeaveTo sets the scale back to 1, so countdowns and delays on
    // scaled time wait behind the panel.
    Time::timeScale = 0;
    return true;
}

void PlayerWonHandler::ShowResult() {
    // The banner is asked for first, since its answer places the card: x is 190 with a banner and
    // 0 without, set before the panel becomes visible.
    const bool banner = IfPresent(&AdsManager::ShowRectBanner);
    if (ResultCard) ResultCard->anchoredPosition.x = banner ? BesideBanner : 0.0f;
    if (PlayerWonWidgit) PlayerWonWidgit->SetActive(true);
}

void PlayerWonHandler::Wire(void (PlayerWonHandler::*next)(), void (PlayerWonHandler::*back)()) {
    if (NextButton) NextButton->onClick.AddListener(this, next);
    if (BackButton) BackButton->onClick.AddListener(this, back);
}

void PlayerWonHandler::SetStats(const MissionReward& reward) {
    // Kills and headshots join the lifetime totals after a failure as well as after a win.
    Prefs::TotalKills.Add(reward.kills);
    Prefs::HeadshotKills.Add(reward.headshots);
    Show(PlayerKillsCountText, reward.kills);
    Show(PlayerKillsRewardText, reward.killsCoins);
    Show(PlayerHeadshotKillsCountText, reward.headshots);
    Show(PlayerHeadshotKillsRewardText, reward.headshotCoins);
    Show(PlayerBonusKillsCountText, reward.bonus);
    Show(PlayerBonusKillsRewardText, reward.bonusCoins);
    Show(PlayerFinishTimeText, Utilities::FloatToTime(reward.secondsLeft, "#00:00"));
    Show(PlayerFinishTimeRewardText, reward.timeCoins);
    Show(PlayerTotalRewardText, reward.total);
    // Paid before the top bar refreshes below; in the other order the bar would refresh on the old
    // balance.
    Prefs::Coins.Add(reward.total);

    // Hidden during play, the top bar shows the new balance over the result.
    if (TopBarWidget* bar = TopBarWidget::Instance.get()) {
        bar->Show();
        bar->Refresh();
    }
}

void PlayerWonHandler::BackButtonClickListner() {
    LeaveTo(BuildIndex::Menu, true);
}

void PlayerWonHandler::NextButtonClickListner() {
    // After a win the game manager has moved on to the level that follows.
    LeaveTo(CurrentLevelScene(), false);
}

void PlayerWonHandler::RestartButtonClicked() {
    LeaveTo(CurrentLevelScene(), false);
}

void PlayerWonHandler::BackButtonClicked() {
    LeaveTo(BuildIndex::Menu, true, GameManager::MenuReturn::Shop);
}

void PlayerWonHandler::LeaveTo(int sceneNum, bool closePanel, GameManager::MenuReturn screen) {
    // A second press while the loading runs would start a second scene change.
    if (leaving) return;
    leaving = true;
    IfPresent(&GameManager::ReturnTo, screen);
    // Next and Retry pass false, so the panel and its banner are not taken down here while the
    // level loads.
    if (closePanel) {
        IfPresent(&AdsManager::HideRectBanner);
        if (PlayerWonWidgit) PlayerWonWidgit->SetActive(false);
    }
    // GotoScene waits in scaled time, so at the scale of 0 set by BeginResult its wait would never
    // end.
    Time::timeScale = 1;
    StartCoroutine(GotoScene(sceneNum));
}

int PlayerWonHandler::CurrentLevelScene() {
    // A missing manager turns Next and Retry into a trip to the menu instead of a load with no
    // scene number.
    if (const GameManager* manager = GameManager::Instance.get())
        return manager->currentLevel.levelSceneIndex;
    Debug::LogError("PlayerWonHandler: no game manager knows the level to play; going to the menu");
    return BuildIndex::Menu;
}

Routine PlayerWonHandler::GotoScene(int sceneNum) {
    // One cover for the change: the overlay when there is one, else the level's own panel.
    if (MyLoading* overlay = MyLoading::Instance.get())
        overlay->ShowLoading("", false, true);
    else
        IfPresent(&LoadingWidget::Show);
    // None while no ad can show; the wait still lets the cover be drawn first.
    co_await WaitForSeconds{AdsManager::HoldFor(LoadingSeconds)};
    SceneManager::LoadScene(sceneNum);
}
