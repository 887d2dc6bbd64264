#include "game/screens/SharedPanels/TopBarWidget.hpp"

#include "engine/core/Persistent.hpp"
#include "engine/ui/UiBuilder.hpp"

#include "engine/core/Scene.hpp"
#include "engine/platform/Application.hpp"
#include "engine/platform/PlayerPrefs.hpp"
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
template <class T> ScreenWidget* MenuScreen() {
    return SceneManager::GetActiveScene().buildIndex == BuildIndex::Menu
               ? ScreenWidget::FindRequired<T>("TopBarWidget")
               : ScreenWidget::Find<T>();
}
} // namespace

void TopBarWidget::Awake() {
    if (!RegisterFirst(Instance, this)) {
        DiscardDuplicate(gameObject);
        return;
    }
    DontDestroyOnLoad(gameObject);
    SharedPanels::hideTopBar = [] {
        if (Instance) Instance->Hide();
    };
    SharedPanels::refreshTopBar = [] {
        if (Instance) Instance->Refresh();
    };
}

void TopBarWidget::OnEnable() {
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

void TopBarWidget::Update() {
    // A button whose screen this scene lacks does nothing; it looks it, too (in a level).
    for (auto [button, screen] : {std::pair{SettingsButton.get(), Find<SettingsWidget>()},
                                  std::pair{PlayerProfileButton.get(), Find<PlayerProfileWidget>()},
                                  std::pair{rankingButton.get(), Find<RankingWidget>()}})
        if (button) button->interactable = screen != nullptr;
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
    // The settings come with the persistent panels, into every scene.
    if (ScreenWidget* settings = FindRequired<SettingsWidget>("TopBarWidget")) settings->Show();
}

void TopBarWidget::PlayerProfileButtonClicked() {
    if (ScreenWidget* profile = MenuScreen<PlayerProfileWidget>()) profile->Show();
}

void TopBarWidget::RankingButtonClicked() {
    ScreenWidget* ranking = MenuScreen<RankingWidget>();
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
    if (ExitPopup) ExitPopup->SetActive(true);
}

void TopBarWidget::ExitYesButtonClicked() {
    Application::Quit();
}

void TopBarWidget::ExitNoButtonClicked() {
    if (ExitPopup) ExitPopup->SetActive(false);
}
