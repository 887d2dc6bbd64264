#pragma once
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/menus/OptionRow.hpp"
#include "game/state/CheckedPrefKey.hpp"

// An on/off option on a button that reads "On" or "Off"; a tap flips it.
class OptionSwitch : public OptionRow {
  public:
    const SwitchPrefKey* key = nullptr;
    Ref<Button> button;
    Ref<Text> label;

    void Refresh() override;
    void Clicked();

  protected:
    void Listen(bool on) override;
};
