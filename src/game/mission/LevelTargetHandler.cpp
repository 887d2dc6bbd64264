/*
 * Listens to the play button while enabled. OnDisable empties the button's whole listener list, so
 * other code should not keep one there.
 */
#include "game/mission/LevelTargetHandler.hpp"

void LevelTargetHandler::OnEnable() {
    if (playButton) playButton->onClick.AddListener(this, &LevelTargetHandler::PlayButtonClicked);
}

void LevelTargetHandler::OnDisable() {
    if (playButton) playButton->onClick.RemoveAllListeners();
}

void LevelTargetHandler::PlayButtonClicked() {
    if (PlayerTargetWidgit) PlayerTargetWidgit->SetActive(false);
}
