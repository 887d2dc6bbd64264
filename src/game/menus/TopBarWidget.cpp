/*
 * Runs a bar with the coin count and menu buttons, whose single instance survives scene loads.
 * Awake settles which instance stays and publishes hooks through SharedPanels; OnEnable then wires
 * that instance's buttons and fills in the coins. Clicks open other screens by name through the
 * ScreenWidget list, pass store addresses to the platform, or lead through the exit popup to
 * quitting.
 */
#include "game/menus/TopBarWidget.hpp"

#include "engine/core/Persistent.hpp"

#include "engine/core/Scene.hpp"
#include "engine/platform/Application.hpp"
#include "engine/platform/PlayerPrefs.hpp"
#include "game/content/Campaign.hpp"
#include "game/menus/StoreLinks.hpp"
#include "game/state/Prefs.hpp"
#include "game/state/SharedPanels.hpp"

#include <string>
#include <utility>

namespace {
void Wire(Button* button, TopBarWidget* bar, void (TopBarWidget::*handler)()) {
    if (!button) return;
    // OnEnable runs again each time the bar is enabled; without clearing first, one click would
    // call the handler several times.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(bar, handler);
}
} // namespace

void TopBarWidget::Awake() {
    // A second bar, such as one from a reloaded menu scene, must stop here before it takes over
    // the hooks.
    if (!RegisterFirst(Instance, this, "TopBarWidget")) {
        DiscardDuplicate(gameObject);
        return;
    }
    DontDestroyOnLoad(gameObject);
    // The hooks capture nothing and look Instance up when called, so they do nothing once the bar
    // is gone.
    SharedPanels::hideTopBar = [] {
        if (Instance) Instance->Hide();
    };
    SharedPanels::refreshTopBar = [] {
        if (Instance) Instance->Refresh();
    };
}

void TopBarWidget::OnEnable() {
    // A bar that lost the registration in Awake leaves its buttons unwired.
    if (Instance.get() != this) return;
    Wire(SettingsButton, this, &TopBarWidget::SettingsButtonClicked);
    Wire(PlayerProfileButton, this, &TopBarWidget::PlayerProfileButtonClicked);
    Wire(rankingButton, this, &TopBarWidget::RankingButtonClicked);
    Wire(rateUsButton, this, &TopBarWidget::RateUsButtonClicked);
    Wire(MoreGamesButton, this, &TopBarWidget::MoreGamesButtonClicked);
    Wire(ExitButton, this, &TopBarWidget::ExitButtonClicked);
    Wire(ExitYesButton, this, &TopBarWidget::ExitYesButtonClicked);
    Wire(ExitNoButton, this, &TopBarWidget::ExitNoButtonClicked);
    Refresh();
}

// Checked every frame because the bar outlives scenes while the set of live screens changes under
// it.
void TopBarWidget::Update() {
    // A button whose screen this scene lacks does nothing; it looks it, too (in a level).
    for (auto [button, screen] : {std::pair{SettingsButton.get(), "SettingsWidget"},
                                  std::pair{PlayerProfileButton.get(), "PlayerProfileWidget"},
                                  std::pair{rankingButton.get(), "RankingWidget"}})
        if (button) button->interactable = Find(screen) != nullptr;
}

void TopBarWidget::Show() {
    if (topBarWidget) topBarWidget->SetActive(true);
}

void TopBarWidget::Hide() {
    if (topBarWidget) topBarWidget->SetActive(false);
}

void TopBarWidget::Refresh() {
    if (coinsText) coinsText->text = std::to_string(Prefs::Coins.Get());
}

void TopBarWidget::SettingsButtonClicked() {
    ShowScreen("SettingsWidget");
}

void TopBarWidget::PlayerProfileButtonClicked() {
    ShowScreen("PlayerProfileWidget");
}

void TopBarWidget::RankingButtonClicked() {
    // Tested before Show, so a missing ranking screen does not bring up the bar by itself.
    if (!Find("RankingWidget")) return;
    Show();
    ShowScreen("RankingWidget");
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
    // The popup opens even when saving failed; the message tells the player, and quitting waits
    // for Yes.
    if (ExitPopup) ExitPopup->SetActive(true);
}

void TopBarWidget::ExitYesButtonClicked() {
    Application::Quit();
}

void TopBarWidget::ExitNoButtonClicked() {
    if (ExitPopup) ExitPopup->SetActive(false);
}
