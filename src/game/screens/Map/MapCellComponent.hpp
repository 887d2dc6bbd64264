#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/data/Episode.hpp"
#include "game/screens/Map/MapLevelComponent.hpp"

#include <vector>

// One episode on the campaign map: an open episode shows its progress and, when tapped,
// its level buttons; a locked one says what opens it.
class MapCellComponent : public Behaviour {
  public:
    Ref<Button> MapCell;
    Ref<Text> EpisodeNameText;
    Ref<Text> EpisodeUnlockInfoText;
    Ref<Text> ProgressValueText;
    Ref<GameObject> MapLevelsObject; // the level list the cell opens and closes
    Ref<GameObject> MapProgressObject;
    Ref<GameObject> LockedInfoObject;
    Ref<Button> LockedRewardedEpisodeNoVideoButton;
    Ref<GameObject> LevelsScrollContent;
    Ref<Image> progressFillImage;
    Ref<Image> episodeImage;
    Episode episode;
    std::vector<Ref<MapLevelComponent>> MapLevels;
    Ref<MapLevelComponent> LevelTemplate;

    void UpdateMapCell(const Episode& episode);
    void ToggleEpisodeLevels();
    void OnLevelClicked(int levelNo);

    // "Completed\n" and the share as a percentage, up to 7 significant digits.
    static std::string ProgressText(float share);
    // Where an episode's picture lives, from its Id.
    static std::string PicturePath(int episodeId);

  private:
    void FillLevels();
    void ShowProgress();
    void ShowLocked();
};
