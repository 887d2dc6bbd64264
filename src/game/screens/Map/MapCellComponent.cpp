/*
 * Fills one episode cell of the campaign map and reacts to taps in it. UpdateMapCell stores a copy
 * of the episode and takes the open or the locked path; the open one builds a button per level. A
 * tapped level button reports its index, which OnLevelClicked looks up in the stored copy and
 * passes on to MapWidget to start the level.
 */
#include "game/screens/Map/MapCellComponent.hpp"

#include "engine/core/IfPresent.hpp"
#include "engine/core/Transform.hpp"
#include "engine/platform/Resources.hpp"
#include "game/screens/Map/MapWidget.hpp"
#include "game/screens/SharedPanels/MyLoading.hpp"

#include <cstdio>
#include <string>

void MapCellComponent::UpdateMapCell(const Episode& episode_) {
    episode = episode_;
    if (episode.isUnlocked) {
        if (MapCell) {
            // Clearing first keeps a repeated update from adding a second toggle, which would open
            // and close the list in one tap.
            MapCell->onClick.RemoveAllListeners();
            MapCell->onClick.AddListener(this, &MapCellComponent::ToggleEpisodeLevels);
        }
        FillLevels();
        ShowProgress();
    } else {
        ShowLocked();
    }
    // Ids count from 0, so Id 0 reads "Episode 1".
    if (EpisodeNameText) EpisodeNameText->text = "Episode " + std::to_string(episode.Id + 1);
    if (episodeImage) {
        const std::string path = PicturePath(episode.Id);
        // A missing picture leaves the image empty rather than showing a stale one.
        episodeImage->spritePath = Resources::Exists(path) ? path : std::string();
    }
}

void MapCellComponent::FillLevels() {
    MapLevels.clear();
    if (!LevelsScrollContent) return;
    Transform* content = LevelsScrollContent->transform;
    // Going from the last child down keeps the remaining indices valid even if a destroyed child
    // leaves the list at once.
    for (int i = content->childCount() - 1; i >= 0; --i)
        Destroy(content->GetChild(i)->gameObject);
    if (!LevelTemplate) return;
    const auto count = static_cast<int>(episode.levels.size());
    for (int i = 0; i < count; ++i) {
        const Level& level = episode.levels[static_cast<std::size_t>(i)];
        MapLevelComponent* button = Instantiate(LevelTemplate.get(), content);
        button->gameObject->SetActive(true);
        button->UpdateMapLevel([this](int levelNo) { OnLevelClicked(levelNo); }, level.isCompleted,
                               i == episode.currentLevel, level.isUnlocked, episode.Id, i);
        MapLevels.emplace_back(button);
    }
}

void MapCellComponent::ShowProgress() {
    if (LockedInfoObject) LockedInfoObject->SetActive(false);
    if (MapProgressObject) MapProgressObject->SetActive(true);
    if (LockedRewardedEpisodeNoVideoButton)
        LockedRewardedEpisodeNoVideoButton->gameObject->SetActive(false);
    // A fraction despite the method's name: ProgressText multiplies it by 100.
    const float share = episode.PercentageCompleted();
    if (progressFillImage) progressFillImage->SetFillAmount(share);
    if (ProgressValueText) ProgressValueText->text = ProgressText(share);
}

void MapCellComponent::ShowLocked() {
    if (LockedInfoObject) LockedInfoObject->SetActive(true);
    if (MapProgressObject) MapProgressObject->SetActive(false);
    if (EpisodeUnlockInfoText) EpisodeUnlockInfoText->text = episode.UnLockInfoString();
}

void MapCellComponent::ToggleEpisodeLevels() {
    if (MapLevelsObject) MapLevelsObject->SetActive(!MapLevelsObject->activeSelf());
}

void MapCellComponent::OnLevelClicked(int levelNo) {
    if (levelNo < 0 || levelNo >= static_cast<int>(episode.levels.size())) return;
    const Level& level = episode.levels[static_cast<std::size_t>(levelNo)];
    // The button of a locked level does not react; this keeps a stray call from starting it.
    MapWidget* map = MapWidget::Instance.get();
    // A start already under way is caught here, before the loading screen goes up;
    // StartGameButtonClicked would refuse it too, but only after that screen had been raised
    // again.
    if (!level.isUnlocked || !map || map->IsStartingLevel()) return;
    IfPresent(&MyLoading::ShowLoading, "", false, true);
    map->StartGameButtonClicked(episode, level);
}

// Trailing zeros drop out: a share of 0.5 gives 50%, and two levels of three give 66.66667%.
std::string MapCellComponent::ProgressText(float share) {
    char percent[32];
    // The product is taken exactly, so one level of three reads 33.33333.
    std::snprintf(percent, sizeof percent, "%.7g", static_cast<double>(share) * 100.0);
    return std::string("Completed\n") + percent + "%";
}

std::string MapCellComponent::PicturePath(int episodeId) {
    return "Episodes/" + std::to_string(episodeId);
}
