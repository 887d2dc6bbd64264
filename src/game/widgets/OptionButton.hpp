#pragma once
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/widgets/OptionRow.hpp"

// An option shown on a button's caption, each tap taking the next value.
class OptionButton : public OptionRow {
  public:
    Ref<Button> button;
    Ref<Text> label;

    void Clicked();

  protected:
    // Stores the value after the stored one.
    virtual void StoreNext() = 0;
    void Listen(bool on) override;
};
