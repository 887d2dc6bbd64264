#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"

// The level's briefing panel. Play only closes it; what waits for that is the scene's business
// (the levels hold their fight with a MissionStarter).
class LevelTargetHandler : public Behaviour {
  public:
    Ref<GameObject> PlayerTargetWidgit;
    Ref<Button> playButton;

    void OnEnable() override;
    void OnDisable() override;

  private:
    void PlayButtonClicked();
};
