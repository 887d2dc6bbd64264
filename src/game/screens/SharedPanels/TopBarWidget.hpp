#pragma once
#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/widgets/ScreenWidget.hpp"

// The bar across the top of every menu screen: coin balance, settings, profile, rankings,
// the two store links and the exit button with its confirmation popup. It survives scene
// loads; a copy that a reloaded menu scene brings removes itself.
class TopBarWidget : public ScreenWidget {
  public:
    static inline Ref<TopBarWidget> Instance;

    Ref<GameObject> topBarWidget; // the root panel
    Ref<Button> SettingsButton;
    Ref<Button> ExitButton;
    Ref<Button> MoreGamesButton;
    Ref<Button> PlayerProfileButton;
    Ref<Button> rankingButton;
    Ref<Button> rateUsButton;
    Ref<Text> coinsText;
    Ref<GameObject> ExitPopup; // inactive until the exit button opens it
    Ref<Text> exitMessageText; // whether quitting keeps the progress
    Ref<Button> ExitYesButton;
    Ref<Button> ExitNoButton;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void Show() override;
    void Hide() override;
    // Rewrites the coin balance; called by everything that changes the coins.
    void Refresh();

  private:
    void SettingsButtonClicked();
    void PlayerProfileButtonClicked();
    void RankingButtonClicked();
    void RateUsButtonClicked();
    void MoreGamesButtonClicked();
    void ExitButtonClicked();
    void ExitYesButtonClicked();
    void ExitNoButtonClicked();
};
