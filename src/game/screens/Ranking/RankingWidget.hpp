#pragma once
#include "engine/core/Event.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "game/widgets/ScreenWidget.hpp"

#include <string>
#include <vector>

using RefreshRanks = Event<>;

// The leaderboard. Its rows are made up on the device: each row fills itself with its rank,
// a random name and a random score from its own range, behind a one-second indicator. Nothing
// is sent or fetched, and the player has no row of their own.
class RankingWidget : public ScreenWidget {
  public:
    static inline Ref<RankingWidget> Instance;
    // Raised when a refresh's second is over; every row refills on it.
    static inline RefreshRanks OnRefreshRanks;
    static constexpr float RefreshSeconds = 1.0f;

    Ref<GameObject> rankingWidget; // the root panel
    Ref<Button> TalentButton;
    Ref<Button> KillsButton;
    Ref<Button> HeadshotButton;
    Ref<Button> refreshButton;
    Ref<Button> BackButton;
    Ref<GameObject> loadingGo; // shown during a refresh
    Ref<GameObject> contentGo; // the rows, hidden during a refresh
    // Sprite paths. Rank number backgrounds for ranks 1, 2, 3 and then every further rank.
    std::vector<std::string> RankingNoBGSprites;
    // Row backgrounds, taken in turn by row position.
    std::vector<std::string> RpwBGSprites;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Show() override;
    void Hide() override;
    // Each tap schedules its own delayed part; taps within the second all run.
    void RefreshButtonClickHandler();
};
