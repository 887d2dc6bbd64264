/*
 * Runs the home screen: it decides at scene start whether home or the shop opens, shows campaign
 * progress and leads to the other screens. While enabled it listens to its five buttons and to the
 * daily reward events, which switch the notification dot. Screens open in two ways: the map and
 * the shop replace home behind the loading overlay, while talents and rankings open with home left
 * on beneath them.
 */
#include "game/screens/Home/HomeWidget.hpp"

#include "engine/core/IfPresent.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/ui/UiBuilder.hpp"
#include "game/screens/Home/DailyRewardWidget.hpp"
#include "game/screens/Map/MapWidget.hpp"
#include "game/screens/Ranking/RankingWidget.hpp"
#include "game/screens/SharedPanels/LoadingWidget.hpp"
#include "game/screens/SharedPanels/MyLoading.hpp"
#include "game/screens/SharedPanels/TopBarWidget.hpp"
#include "game/screens/Shop/ShopWidget.hpp"
#include "game/screens/Talents/TalentsWidget.hpp"
#include "game/state/GameManager.hpp"
#include "kit/rewards/DailyRewards.hpp"

#include <cmath>
#include <string>

namespace {
// Touches count only where the button picture is at least this opaque.
constexpr float ButtonHitAlpha = 0.5f;

// Takes off every listener of the button, not just the ones this widget added.
void Clear(Button* button) {
    if (button) button->onClick.RemoveAllListeners();
}
void SetHitAlpha(Button* button) {
    if (!button) return;
    // The threshold belongs to the Image on the button's own object; a button without one is left
    // as it is.
    if (auto* image = button->GetComponent<Image>())
        image->alphaHitTestMinimumThreshold = ButtonHitAlpha;
}
} // namespace

void HomeWidget::Awake() {
    RegisterFirst(Instance, this);
    SetHitAlpha(CompaignButton);
    SetHitAlpha(DailyBonusButton);
    SetHitAlpha(ShopButton);
}

void HomeWidget::OnEnable() {
    UiBuilder::Wire(CompaignButton, this, &HomeWidget::CompaignButtonClicked);
    UiBuilder::Wire(ShopButton, this, &HomeWidget::ShopButtonClicked);
    UiBuilder::Wire(DailyBonusButton, this, &HomeWidget::DailyBonusButtonClicked);
    UiBuilder::Wire(TallentsButton, this, &HomeWidget::TallentsButtonClicked);
    UiBuilder::Wire(RankingButton, this, &HomeWidget::RankingButtonClicked);
    // These events belong to the DailyRewards class and not to this widget, so OnDisable must
    // remove the same pairs, or they would go on calling a widget that is disabled or gone.
    DailyRewards::OnRewardAvailable.Add(this, &HomeWidget::OnRewardAvailable);
    DailyRewards::OnRewardClaimed.Add(this, &HomeWidget::OnRewardClaimed);
    Refresh();
}

void HomeWidget::OnDisable() {
    for (Button* button : {CompaignButton.get(), ShopButton.get(), DailyBonusButton.get(),
                           TallentsButton.get(), RankingButton.get()})
        Clear(button);
    DailyRewards::OnRewardAvailable.Remove(this, &HomeWidget::OnRewardAvailable);
    DailyRewards::OnRewardClaimed.Remove(this, &HomeWidget::OnRewardClaimed);
}

void HomeWidget::Start() {
    Cursor::lockState = CursorLockMode::None;
    GameManager* manager = GameManager::Instance.get();
    // The result screen's "Shop" comes back to the shop, not to the home screen.
    if (manager && manager->TakeMenuReturn() == GameManager::MenuReturn::Shop) {
        if (ShopWidget* shop = Required<ShopWidget>("HomeWidget")) {
            IfPresent(&LoadingWidget::Hide);
            Hide();
            shop->Show();
            return;
        }
    }
    const std::string type = manager ? manager->type : std::string();
    // No manager counts as an empty type, so home opens then too. Any other type leaves both home
    // and the loading screen as they are.
    if (type.empty() || type == ShopStartType) {
        IfPresent(&LoadingWidget::Hide);
        Show();
    }
}

void HomeWidget::Show() {
    IfPresent(&TopBarWidget::Show);
    if (HomeScreenWidgetRoot) HomeScreenWidgetRoot->SetActive(true);
    Refresh();
}

void HomeWidget::Hide() {
    if (HomeScreenWidgetRoot) HomeScreenWidgetRoot->SetActive(false);
}

void HomeWidget::Refresh() {
    const float progress = IfPresent(&GameManager::GameProgress);
    // nearbyint rounds a half to the even neighbour: 12.5 shows 12, 37.5 shows 38.
    const auto percent = static_cast<long>(std::nearbyint(progress * 100.0f));
    if (percentageText) percentageText->text = std::to_string(percent) + "%";
    // The gauge takes the unrounded fraction: 0.256 fills just over a quarter while the text says
    // 26%.
    if (progressImage) progressImage->SetFillAmount(progress);
}

template <class T> void HomeWidget::OpenBehindOverlay() {
    // Looked up before anything changes, so a missing screen leaves home open and no overlay over
    // it.
    T* screen = Required<T>("HomeWidget");
    if (!screen) return;
    IfPresent(&MyLoading::ShowLoading, "", false, false);
    Hide();
    screen->Show();
}

template <class T> void HomeWidget::OpenOver() {
    // The same early check as above, but home is not hidden here, so it is still there when the
    // opened screen closes.
    T* screen = Required<T>("HomeWidget");
    if (!screen) return;
    IfPresent(&TopBarWidget::Show);
    screen->Show();
}

void HomeWidget::CompaignButtonClicked() {
    OpenBehindOverlay<MapWidget>();
}

void HomeWidget::ShopButtonClicked() {
    OpenBehindOverlay<ShopWidget>();
}

void HomeWidget::DailyBonusButtonClicked() {
    DailyRewardWidget* daily = DailyRewardWidget::Instance.get();
    // Hiding home without a reward screen would leave the menu empty. Otherwise home goes off here
    // and DailyRewardWidget::Hide brings it back.
    if (!daily) return;
    daily->Show();
    Hide();
}

void HomeWidget::TallentsButtonClicked() {
    OpenOver<TalentsWidget>();
}

void HomeWidget::RankingButtonClicked() {
    OpenOver<RankingWidget>();
}

void HomeWidget::OnRewardAvailable() {
    if (rewardAvailableNotification) rewardAvailableNotification->SetActive(true);
}

void HomeWidget::OnRewardClaimed() {
    if (rewardAvailableNotification) rewardAvailableNotification->SetActive(false);
}
