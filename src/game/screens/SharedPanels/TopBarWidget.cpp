/*
 * Drives the bar that stays up while scenes change beneath it. The copy that wins in Awake hands
 * two callbacks to SharedPanels, OnEnable wires the buttons, and Update matches three of them to
 * the screens that currently exist. Handlers reach other screens through their Instance
 * references, so a screen may come or go between taps. The exit button branches on the active
 * scene: it loads the menu from elsewhere and opens the confirmation popup in the menu.
 */
#include "game/screens/SharedPanels/TopBarWidget.hpp"

#include "engine/core/IfPresent.hpp"
#include "engine/core/Persistent.hpp"
#include "engine/core/Scene.hpp"
#include "engine/platform/Application.hpp"
#include "engine/platform/PlayerPrefs.hpp"
#include "engine/ui/UiBuilder.hpp"
#include "game/data/BuildIndex.hpp"
#include "game/screens/Profile/PlayerProfileWidget.hpp"
#include "game/screens/Ranking/RankingWidget.hpp"
#include "game/screens/Settings/SettingsWidget.hpp"
#include "game/services/StoreLinks.hpp"
#include "game/state/Prefs.hpp"
#include "game/state/SharedPanels.hpp"

#include <string>
#include <utility>

namespace {
// Only the menu scene is built with every screen; a level lacks the profile and the rankings.
template <class T> T* MenuScreen() {
    // In the menu a missing screen goes through Required; elsewhere the Instance is returned as it
    // is and may be null, so callers test the result.
    return SceneManager::GetActiveScene().buildIndex == BuildIndex::Menu
               ? ScreenWidget::Required<T>("TopBarWidget")
               : T::Instance.get();
}
} // namespace

void TopBarWidget::Awake() {
    if (!KeepFirstAcrossLoads(Instance, this)) return;
    // The callbacks capture no pointer to this bar; IfPresent looks it up when they run.
    SharedPanels::hideTopBar = [] { IfPresent(&TopBarWidget::Hide); };
    SharedPanels::refreshTopBar = [] { IfPresent(&TopBarWidget::Refresh); };
}

void TopBarWidget::OnEnable() {
    // A copy that is not the registered bar wires nothing and leaves its coin text alone.
    if (Instance.get() != this) return;
    UiBuilder::Wire(SettingsButton, this, &TopBarWidget::SettingsButtonClicked);
    UiBuilder::Wire(PlayerProfileButton, this, &TopBarWidget::PlayerProfileButtonClicked);
    UiBuilder::Wire(rankingButton, this, &TopBarWidget::RankingButtonClicked);
    UiBuilder::Wire(rateUsButton, this, &TopBarWidget::RateUsButtonClicked);
    UiBuilder::Wire(MoreGamesButton, this, &TopBarWidget::MoreGamesButtonClicked);
    UiBuilder::Wire(ExitButton, this, &TopBarWidget::ExitButtonClicked);
    UiBuilder::Wire(ExitYesButton, this, &TopBarWidget::ExitYesButtonClicked);
    UiBuilder::Wire(ExitNoButton, this, &TopBarWidget::ExitNoButtonClicked);
    Refresh();
}

// Polled, because the profile and ranking screens change with the scene while the bar stays, and
// nothing notifies it.
void TopBarWidget::Update() {
    // A button whose screen this scene lacks does nothing; it looks it, too (in a level).
    for (auto [button, present] :
         {std::pair{SettingsButton.get(), static_cast<bool>(SettingsWidget::Instance)},
          std::pair{PlayerProfileButton.get(), static_cast<bool>(PlayerProfileWidget::Instance)},
          std::pair{rankingButton.get(), static_cast<bool>(RankingWidget::Instance)}})
        if (button) button->interactable = present;
}

void TopBarWidget::Show() {
    if (topBarWidget) topBarWidget->SetActive(true);
}

void TopBarWidget::Hide() {
    if (topBarWidget) topBarWidget->SetActive(false);
}

// The balance is read from the store on the spot and not watched, so a change of coins stays
// invisible until this is called.
void TopBarWidget::Refresh() {
    if (coinsText) coinsText->text = std::to_string(Prefs::Coins.Get());
}

void TopBarWidget::SettingsButtonClicked() {
    // The settings come with the persistent panels, into every scene.
    if (SettingsWidget* settings = Required<SettingsWidget>("TopBarWidget")) settings->Show();
}

void TopBarWidget::PlayerProfileButtonClicked() {
    if (PlayerProfileWidget* profile = MenuScreen<PlayerProfileWidget>()) profile->Show();
}

void TopBarWidget::RankingButtonClicked() {
    RankingWidget* ranking = MenuScreen<RankingWidget>();
    // Tested before Show, so a tap without a ranking screen leaves the bar as it was.
    if (!ranking) return;
    Show();
    ranking->Show();
}

void TopBarWidget::RateUsButtonClicked() {
    Application::OpenURL(StoreLinks::AppDetails());
}

void TopBarWidget::MoreGamesButtonClicked() {
    Application::OpenURL(StoreLinks::DeveloperPage());
}

void TopBarWidget::ExitButtonClicked() {
    // Inside a level the exit button is the way back to the menus; only there it quits.
    if (SceneManager::GetActiveScene().buildIndex != BuildIndex::Menu) {
        SceneManager::LoadScene(BuildIndex::Menu);
        return;
    }
    // Saved is never claimed for what was not.
    if (exitMessageText)
        exitMessageText->text = PlayerPrefs::SaveProblem().empty()
                                    ? "Your progress is saved."
                                    : "Your latest progress could not be saved.";
    // The message is set before the popup appears and is worked out again on each press, so a save
    // problem that arose or cleared since the last one is reflected.
    if (ExitPopup) ExitPopup->SetActive(true);
}

void TopBarWidget::ExitYesButtonClicked() {
    Application::Quit();
}

void TopBarWidget::ExitNoButtonClicked() {
    if (ExitPopup) ExitPopup->SetActive(false);
}
