#pragma once
#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/widgets/ScreenWidget.hpp"

// The first screen of the menus: campaign progress and the ways to the map, the shop, the
// daily reward, the talents and the rankings. It also picks the screens that open when the
// menu scene starts, from the game manager's type.
class HomeWidget : public ScreenWidget {
  public:
    static inline Ref<HomeWidget> Instance;

    Ref<GameObject> HomeScreenWidgetRoot;
    Ref<Button> RankingButton;
    Ref<Button> TallentsButton;
    Ref<Button> DailyBonusButton;
    Ref<Button> ShopButton;
    Ref<Button> CompaignButton;
    Ref<Image> progressImage; // filled to the campaign's completed share
    Ref<Text> percentageText;
    Ref<GameObject> rewardAvailableNotification; // the dot on the daily bonus button

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    void Show() override;
    void Hide() override;
    void Refresh();

    // The start-up screens open for an empty type and for this one.
    static constexpr const char* ShopStartType = "ShopWidget";

  private:
    void CompaignButtonClicked();
    void ShopButtonClicked();
    void DailyBonusButtonClicked();
    void TallentsButtonClicked();
    void RankingButtonClicked();
    void OnRewardAvailable();
    void OnRewardClaimed();
    // Hides the home screen behind the overlay and opens the screen T; nothing (but an error
    // line) when this scene lacks it.
    template <class T> void OpenBehindOverlay();
    template <class T> void OpenOver();
};
