#pragma once
#include "game/state/CheckedPrefKey.hpp"
#include "game/widgets/OptionButton.hpp"

// An on/off option on a button that reads "On" or "Off"; a tap flips it.
class OptionSwitch : public OptionButton {
  public:
    const SwitchPrefKey* key = nullptr;

    void Refresh() override;

  protected:
    void StoreNext() override;
};
