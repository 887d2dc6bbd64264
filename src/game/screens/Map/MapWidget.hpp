#pragma once
#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/data/Episode.hpp"
#include "game/data/Level.hpp"
#include "game/screens/Map/MapCellComponent.hpp"
#include "game/widgets/ScreenWidget.hpp"

#include <vector>

// The campaign map: one cell per episode, built once when the menu scene starts.
class MapWidget : public ScreenWidget {
  public:
    static inline Ref<MapWidget> Instance;

    Ref<GameObject> MapWidgetRoot;
    Ref<Button> backButton;
    Ref<GameObject> mapScrollContent; // the episode cells are its children
    Ref<MapCellComponent> EpisodeTemplate;
    Ref<Text> CampaignCompleteText; // shown once the campaign's last level is won

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    void Show() override;
    void Hide() override;
    void CreateMap(const std::vector<Episode>& episodes);
    // Hides the home screen and the map and starts the level; only the first call of the
    // scene starts one, so a double tap loads the level once.
    void StartGameButtonClicked(const Episode& episode, const Level& level);
    bool IsStartingLevel() const { return startingLevel; }

  private:
    void BackButtonClicked();
    bool startingLevel = false;
};
