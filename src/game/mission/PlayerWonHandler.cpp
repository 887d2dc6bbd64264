#include "game/mission/PlayerWonHandler.hpp"

#include "engine/core/Random.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"
#include "engine/platform/Debug.hpp"
#include "game/content/Campaign.hpp"
#include "game/menus/LoadingWidget.hpp"
#include "game/menus/MyLoading.hpp"
#include "game/menus/TopBarWidget.hpp"
#include "game/mission/TargetHandler.hpp"
#include "game/services/AdsCall.hpp"
#include "game/state/GameManager.hpp"
#include "game/state/Prefs.hpp"
#include "game/state/Utilities.hpp"
#include "kit/ads/AdsManager.hpp"
#include "kit/shooter/FPSPlayer.hpp"

#include <string>

namespace {
void Show(const Ref<Text>& label, const std::string& text) {
    if (label) label->text = text;
}
void Show(const Ref<Text>& label, std::int32_t number) {
    Show(label, std::to_string(number));
}
// 32-bit arithmetic that wraps instead of overflowing.
std::int32_t Times(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}
std::int32_t Plus(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
} // namespace

void PlayerWonHandler::Awake() {
    if (!Instance) Instance = this;
}

void PlayerWonHandler::OnEnable() {
    TargetHandler::OnPlayerWon.Add(this, &PlayerWonHandler::OnPlayerWon);
    FPSPlayer::OnPlayerDied.Add(this, &PlayerWonHandler::Die);
    // A rectangle banner left over from the previous result screen goes here.
    if (AdsManager::Instance) AdsManager::Instance->HideRectBanner();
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
    if (!isWon) {
        Die();
        return;
    }
    if (!BeginResult()) return;
    Show(NextButtonText, "Next");
    Show(BackButtonText, "Back");
    Show(PopupTitle, "MISSION COMPLETED");
    if (AdsManager::Instance) AdsManager::Instance->ShowInterstitial(AdNetwork::First);
    if (AdsCall::Instance) AdsCall::Instance->CompleteEvent();
    Wire(&PlayerWonHandler::NextButtonClickListner, &PlayerWonHandler::BackButtonClickListner);
    const int bonus = Random::Range(0, 2);
    SetStats(kills, headshots, bonus, timeRemaining);
    ShowResult();
}

void PlayerWonHandler::Die() {
    if (!BeginResult()) return;
    Show(PopupTitle, "MISSION FAILED");
    if (AdsManager::Instance) AdsManager::Instance->ShowInterstitial(AdNetwork::First);
    if (AdsCall::Instance) AdsCall::Instance->FailEvent();
    Show(NextButtonText, "Retry");
    Show(BackButtonText, "Shop");
    const TargetHandler* mission = TargetHandler::Instance.get();
    if (!mission)
        Debug::LogError("PlayerWonHandler on " + gameObject->name +
                        ": the level has no TargetHandler to read the kills from");
    SetStats(mission ? mission->targetAchived : 0, mission ? mission->headshots : 0, 0, 0.0f);
    Wire(&PlayerWonHandler::RestartButtonClicked, &PlayerWonHandler::BackButtonClicked);
    ShowResult();
}

bool PlayerWonHandler::BeginResult() {
    if (resultShown) return false;
    resultShown = true;
    Time::timeScale = 0;
    return true;
}

void PlayerWonHandler::ShowResult() {
    if (AdsManager::Instance) AdsManager::Instance->ShowRectBanner();
    if (PlayerWonWidgit) PlayerWonWidgit->SetActive(true);
}

void PlayerWonHandler::Wire(void (PlayerWonHandler::*next)(), void (PlayerWonHandler::*back)()) {
    if (NextButton) NextButton->onClick.AddListener(this, next);
    if (BackButton) BackButton->onClick.AddListener(this, back);
}

void PlayerWonHandler::SetStats(std::int32_t playerKills, std::int32_t playerHeadshot,
                                std::int32_t bonus, float time) {
    Prefs::TotalKills.Add(playerKills);
    Prefs::HeadshotKills.Add(playerHeadshot);
    Show(PlayerKillsCountText, playerKills);
    Show(PlayerHeadshotKillsCountText, playerHeadshot);
    Show(PlayerBonusKillsCountText, bonus);
    Show(PlayerFinishTimeText, Utilities::FloatToTime(time, "#00:00"));

    const std::int32_t killsReward = Times(eachKillReward, playerKills);
    const std::int32_t headshotReward = Times(eachKillReward, playerHeadshot);
    const std::int32_t bonusReward = Times(eachKillReward, bonus);
    const auto timeReward = static_cast<std::int32_t>(time);
    const std::int32_t total =
        Plus(timeReward, Plus(killsReward, Plus(headshotReward, bonusReward)));
    Show(PlayerKillsRewardText, killsReward);
    Show(PlayerHeadshotKillsRewardText, headshotReward);
    Show(PlayerBonusKillsRewardText, bonusReward);
    Show(PlayerFinishTimeRewardText, timeReward);
    Show(PlayerTotalRewardText, total);
    Prefs::Coins.Add(total);

    // Hidden during play, the top bar shows the new balance over the result.
    if (TopBarWidget* bar = TopBarWidget::Instance.get()) {
        bar->OnEnable();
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
    LeaveTo(BuildIndex::Menu, true);
}

void PlayerWonHandler::LeaveTo(int sceneNum, bool closePanel) {
    // A second press while the loading runs would start a second scene change.
    if (leaving) return;
    leaving = true;
    if (closePanel) {
        if (AdsManager::Instance) AdsManager::Instance->HideRectBanner();
        if (PlayerWonWidgit) PlayerWonWidgit->SetActive(false);
    }
    Time::timeScale = 1;
    StartCoroutine(GotoScene(sceneNum));
}

int PlayerWonHandler::CurrentLevelScene() {
    if (GameManager::Instance) return GameManager::Instance->currentLevel.levelSceneIndex;
    Debug::LogError("PlayerWonHandler: no game manager knows the level to play; going to the menu");
    return BuildIndex::Menu;
}

Routine PlayerWonHandler::GotoScene(int sceneNum) {
    if (LoadingWidget::Instance) LoadingWidget::Instance->Show();
    if (MyLoading::Instance) MyLoading::Instance->ShowLoading("", false, true);
    co_await WaitForSeconds{LoadingSeconds};
    SceneManager::LoadScene(sceneNum);
}
