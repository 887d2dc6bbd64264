#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/core/Event.hpp"

#include <string>

// One of the player's options on the settings screen or the pause popup: a control bound to a
// preference key. While it is enabled it shows what is stored, also after a change made
// elsewhere (the other screen, F11); a change is stored at once and announced.
class OptionRow : public Behaviour {
  public:
    // Raised after any option is stored; listeners read the options they follow.
    static inline Event<> OnOptionsChanged;

    void OnEnable() override;
    void OnDisable() override;

    // Shows the stored value.
    virtual void Refresh() = 0;

  protected:
    // The control's listener is attached while the row is enabled, once.
    virtual void Listen(bool on) = 0;
    void Changed();
};
