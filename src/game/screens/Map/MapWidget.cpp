/*
 * Drives the campaign map: fills it with episode cells, shows and hides it, and starts the level
 * that a cell hands over. Start builds the cells from the game manager's episodes, so the manager
 * has to exist by then; without one the map stays empty and an error is logged. The cells reach
 * this widget through Instance, which is registered in Awake.
 */
#include "game/screens/Map/MapWidget.hpp"

#include "engine/core/IfPresent.hpp"
#include "engine/core/Transform.hpp"
#include "engine/platform/Debug.hpp"
#include "game/screens/Home/HomeWidget.hpp"
#include "game/screens/SharedPanels/LoadingWidget.hpp"
#include "game/screens/SharedPanels/TopBarWidget.hpp"
#include "game/screens/Shop/ShopWidget.hpp"
#include "game/state/GameManager.hpp"
#include "game/state/Prefs.hpp"

namespace {
// Written on every start of the map; nothing reads them.
constexpr int CompletedLevelMarker = 5;
} // namespace

void MapWidget::Awake() {
    RegisterFirst(Instance, this);
}

void MapWidget::OnEnable() {
    if (backButton) backButton->onClick.AddListener(this, &MapWidget::BackButtonClicked);
}

void MapWidget::OnDisable() {
    if (backButton) backButton->onClick.RemoveAllListeners();
}

void MapWidget::Start() {
    const GameManager* manager = GameManager::Instance.get();
    if (!manager) {
        Debug::LogError("MapWidget '" + gameObject->name + "' finds no game manager to map");
        return;
    }
    CreateMap(manager->episodes);
    if (CampaignCompleteText)
        CampaignCompleteText->gameObject->SetActive(manager->CampaignComplete());
    Prefs::MapCompletedLevel.Set(CompletedLevelMarker);
    Prefs::MapLevelLocked.Set(false);
    // With this start type the map opens at once, after its cells are in place.
    if (manager->type == HomeWidget::ShopStartType) {
        IfPresent(&LoadingWidget::Hide);
        Show();
    }
}

void MapWidget::Show() {
    IfPresent(&TopBarWidget::Show);
    if (MapWidgetRoot) MapWidgetRoot->SetActive(true);
}

void MapWidget::Hide() {
    if (MapWidgetRoot) MapWidgetRoot->SetActive(false);
}

void MapWidget::CreateMap(const std::vector<Episode>& episodes) {
    if (!mapScrollContent || !EpisodeTemplate) {
        Debug::LogError("MapWidget '" + gameObject->name +
                        "' lacks its scroll content or episode template");
        return;
    }
    Transform* content = mapScrollContent->transform;
    // A second call replaces the cells rather than adding to them.
    for (int i = content->childCount() - 1; i >= 0; --i)
        Destroy(content->GetChild(i)->gameObject);
    for (const Episode& episode : episodes) {
        MapCellComponent* cell = Instantiate(EpisodeTemplate.get(), content);
        cell->gameObject->SetActive(true);
        cell->UpdateMapCell(episode);
    }
}

void MapWidget::StartGameButtonClicked(const Episode& episode, const Level& level) {
    GameManager* manager = GameManager::Instance.get();
    // Without a manager the call returns before the flag is set, so it does not use up the single
    // start. Nothing in this class clears the flag again.
    if (startingLevel || !manager) return;
    startingLevel = true;
    IfPresent(&HomeWidget::Hide);
    Hide();
    manager->PlayGame(episode, level);
}

void MapWidget::BackButtonClicked() {
    IfPresent(&HomeWidget::Show);
    Hide();
    // Back closes the shop too, so neither it nor the map stays open along with the home screen.
    if (ShopWidget* shop = Required<ShopWidget>("MapWidget")) shop->Hide();
}
