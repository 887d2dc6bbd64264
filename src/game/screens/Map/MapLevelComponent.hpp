#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

#include <functional>

// One level button of an episode cell on the campaign map.
class MapLevelComponent : public Behaviour {
  public:
    Ref<Button> mapLevelButton;
    Ref<GameObject> completedLevelObject;
    Ref<GameObject> CurrentLevelObject;
    Ref<GameObject> LockedLevelObject;
    Ref<Text> LevelText;
    int LevelNo = 0; // index of the level in its episode
    Ref<RectTransform> rect;

    // The button reacts only when isUnlocked; each marker shows by its own flag. episode is
    // the episode's Id; the handler gets LevelNo as it is at the time of the tap.
    void UpdateMapLevel(std::function<void(int)> levelButtonClickHandler, bool isCompleted,
                        bool isCurrentLevel, bool isUnlocked, int episode, int LevelNo);
};
