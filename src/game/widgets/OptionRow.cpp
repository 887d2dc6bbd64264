#include "game/widgets/OptionRow.hpp"

void OptionRow::OnEnable() {
    Listen(true);
    OnOptionsChanged.Add(this, &OptionRow::Refresh);
    Refresh();
}

void OptionRow::OnDisable() {
    Listen(false);
    OnOptionsChanged.Remove(this, &OptionRow::Refresh);
}

void OptionRow::Changed() {
    // Every row in view follows, this one too.
    OnOptionsChanged.Invoke();
}
