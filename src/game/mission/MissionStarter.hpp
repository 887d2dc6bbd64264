#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"

#include <vector>

// Holds the fight while the level's briefing is up: the parts it holds (the countdown, the
// enemy spawners, the look camera) stay switched off until the briefing closes. So the clock
// does not run and nobody shoots while the player reads, and the pointer stays free to press
// Play.
class MissionStarter : public Behaviour {
  public:
    Ref<GameObject> briefing;

    // Switches the part off until the briefing closes.
    void Hold(Component* part);

    void Start() override;
    void Update() override;

  private:
    void Release();
    std::vector<Ref<Component>> held;
    bool started = false;
};
