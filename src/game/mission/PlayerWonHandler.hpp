#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"

#include <cstdint>

// The level's result screen: stops the game, shows the tally with its coins, pays them with
// the lifetime statistics, and offers "Next"/"Back" after a win or "Retry"/"Shop" after a
// failure. The first outcome to arrive is the one shown; a later one is ignored.
class PlayerWonHandler : public Behaviour {
  public:
    static inline Ref<PlayerWonHandler> Instance;

    // Seconds of scaled time the loading panels show before the scene changes.
    static constexpr float LoadingSeconds = 2.0f;

    Ref<GameObject> PlayerWonWidgit;
    Ref<Button> NextButton;
    Ref<Text> NextButtonText;
    Ref<Button> BackButton;
    Ref<Text> BackButtonText;
    Ref<Button> DoubleRewardButton;
    Ref<Button> RankingButton;
    Ref<Text> PopupTitle;
    Ref<Text> PlayerKillsCountText;
    Ref<Text> PlayerKillsRewardText;
    Ref<Text> PlayerHeadshotKillsCountText;
    Ref<Text> PlayerHeadshotKillsRewardText;
    Ref<Text> PlayerBonusKillsCountText;
    Ref<Text> PlayerBonusKillsRewardText;
    Ref<Text> PlayerFinishTimeText;
    Ref<Text> PlayerFinishTimeRewardText;
    Ref<Text> PlayerTotalRewardText;
    std::int32_t eachKillReward = 200; // coins per kill, per headshot and per bonus point

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The failure: the player died or the countdown ran out.
    void Die();
    void SetStats(std::int32_t playerKills, std::int32_t playerHeadshot, std::int32_t bonus,
                  float time);

    void BackButtonClickListner();
    void NextButtonClickListner();
    void RestartButtonClicked();
    void BackButtonClicked();
    Routine GotoScene(int sceneNum);

    bool IsShowingResult() const { return resultShown; }

  private:
    void OnPlayerWon(int kills, int headshots, float timeRemaining, bool isWon);
    // False when a result is already on screen.
    bool BeginResult();
    void ShowResult();
    void Wire(void (PlayerWonHandler::*next)(), void (PlayerWonHandler::*back)());
    void LeaveTo(int sceneNum, bool closePanel);
    static int CurrentLevelScene();

    bool resultShown = false;
    bool leaving = false;
};
