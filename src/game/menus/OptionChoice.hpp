#pragma once
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/menus/OptionRow.hpp"
#include "game/state/CheckedPrefKey.hpp"

// One of a few choices on a button that shows the stored one, capitalised ("Cross"); each tap
// takes the next.
class OptionChoice : public OptionRow {
  public:
    const ChoicePrefKey* key = nullptr;
    Ref<Button> button;
    Ref<Text> label;

    void Refresh() override;
    void Clicked();

  protected:
    void Listen(bool on) override;
};
