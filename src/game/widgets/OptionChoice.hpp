#pragma once
#include "game/state/CheckedPrefKey.hpp"
#include "game/widgets/OptionButton.hpp"

// One of a few choices on a button that shows the stored one, capitalised ("Cross"); each tap
// takes the next, and the last is followed by the first.
class OptionChoice : public OptionButton {
  public:
    const ChoicePrefKey* key = nullptr;

    void Refresh() override;

  protected:
    void StoreNext() override;
};
