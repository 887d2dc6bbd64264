/*
 * Sets up one level button from its episode's data: the tap handler, the state markers and the
 * label. A reference that is not set just has its part skipped.
 */
#include "game/screens/Map/MapLevelComponent.hpp"

#include <string>
#include <utility>

namespace {
void SetShown(GameObject* marker, bool shown) {
    if (marker) marker->SetActive(shown);
}
} // namespace

void MapLevelComponent::UpdateMapLevel(std::function<void(int)> levelButtonClickHandler,
                                       bool isCompleted, bool isCurrentLevel, bool isUnlocked,
                                       int episode, int LevelNo_) {
    LevelNo = LevelNo_;
    if (mapLevelButton) {
        // A repeated update replaces the handler rather than adding another.
        mapLevelButton->onClick.RemoveAllListeners();
        mapLevelButton->interactable = isUnlocked;
        mapLevelButton->onClick.AddListener([this, handler = std::move(levelButtonClickHandler)] {
            if (handler) handler(LevelNo);
        });
    }
    SetShown(completedLevelObject, isCompleted);
    SetShown(CurrentLevelObject, isCurrentLevel);
    SetShown(LockedLevelObject, !isUnlocked);
    // Both numbers count from 0 and are shown from 1: episode 2, level 4 reads "3-5".
    if (LevelText)
        LevelText->text = std::to_string(episode + 1) + "-" + std::to_string(LevelNo + 1);
    if (!rect && mapLevelButton) rect = RectTransform::On(mapLevelButton->gameObject);
}
