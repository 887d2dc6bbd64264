#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"

#include <functional>

// On the result screen: keeps the replay of the mission just played under a name of its own,
// which later missions never push out. Shown only where missions are recorded.
class KeepReplayButton : public Behaviour {
  public:
    // Keeps the last mission's replay; false when it could not be kept. Unset: no button.
    static inline std::function<bool()> keep;

    Ref<Button> button;

    void OnEnable() override;
    void OnDisable() override;

  private:
    void Clicked();
};
