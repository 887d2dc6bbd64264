#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/FocusScope.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/data/MissionReward.hpp"
#include "game/state/GameManager.hpp"

#include <cstdint>

// The level's result screen: stops the game, shows the tally with its coins, pays them with
// the lifetime statistics, and offers "Next"/"Back" after a win or "Retry"/"Shop" after a
// failure. The first outcome to arrive is the one shown; a later one is ignored, and a target
// already met stands over a death in the moments before the win is announced.
class PlayerWonHandler : public Behaviour {
  public:
    static inline Ref<PlayerWonHandler> Instance;

    // How far right the card stands to clear the rectangle banner, which shows on the left.
    static constexpr float BesideBanner = 190.0f;
    // Seconds of scaled time the loading panels show before the scene changes, while an ad
    // can show.
    static constexpr float LoadingSeconds = 2.0f;

    Ref<GameObject> PlayerWonWidgit;
    Ref<RectTransform> ResultCard; // the tally and the buttons, centred unless a banner shows
    Ref<FocusScope> resultFocus;   // Escape (B): "Back" after a win, the menus after a failure
    Ref<Button> NextButton;
    Ref<Text> NextButtonText;
    Ref<Button> BackButton;
    Ref<Text> BackButtonText;
    Ref<Button> DoubleRewardButton;
    Ref<Button> RankingButton;
    Ref<Text> PopupTitle;
    Ref<Text> ResultLineText; // under the title: why the mission failed, or the campaign's end
    Ref<Text> PlayerKillsCountText;
    Ref<Text> PlayerKillsRewardText;
    Ref<Text> PlayerHeadshotKillsCountText;
    Ref<Text> PlayerHeadshotKillsRewardText;
    Ref<Text> PlayerBonusKillsCountText;
    Ref<Text> PlayerBonusKillsRewardText;
    Ref<Text> PlayerFinishTimeText;
    Ref<Text> PlayerFinishTimeRewardText;
    Ref<Text> PlayerTotalRewardText;
    std::int32_t eachKillReward = MissionReward::CoinsPerKill;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The player died.
    void Die();
    // Shows the tally, pays it and adds the kills to the lifetime statistics.
    void SetStats(const MissionReward& reward);

    void BackButtonClickListner();
    void NextButtonClickListner();
    void RestartButtonClicked();
    void BackButtonClicked();
    Routine GotoScene(int sceneNum);
    // The mission's outcome is on screen (a replay of the mission ends there).
    bool IsShowingResult() const { return resultShown; }

  private:
    enum class Failure { Killed, TimeRanOut };

    void OnPlayerWon(int kills, int headshots, float timeRemaining, bool isWon);
    void Fail(Failure why);
    // False when a result is already on screen.
    bool BeginResult();
    void ShowResult();
    void Wire(void (PlayerWonHandler::*next)(), void (PlayerWonHandler::*back)());
    // `screen`: where the menus open, when they are where the player goes.
    void LeaveTo(int sceneNum, bool closePanel,
                 GameManager::MenuReturn screen = GameManager::MenuReturn::Home);
    static int CurrentLevelScene();

    bool resultShown = false;
    bool leaving = false;
};
