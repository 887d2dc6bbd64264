/*
 * Runs the controls screen and changes bindings through InputMap, which holds them; the widget
 * keeps only captions and a status line. A click on a cell goes to Listen, which marks the cell
 * and gives InputMap a callback, and the next press comes back through Took, which binds it and
 * redraws. At most the widget registered in Instance wires the buttons. Leaving the screen or
 * resetting it ends a pending wait first.
 */
#include "game/screens/Controls/ControlsWidget.hpp"

#include "engine/core/IfPresent.hpp"
#include "engine/core/Persistent.hpp"
#include "game/screens/SharedPanels/TopBarWidget.hpp"
#include "game/state/ControlBindings.hpp"

namespace {
std::string Label(BindingSlot slot, const std::string& place) {
    return slot == BindingSlot::Key ? InputMap::KeyLabel(place) : InputMap::PadLabel(place);
}

std::string PlaceOf(const InputAction& action, BindingSlot slot) {
    return slot == BindingSlot::Key ? action.key : action.padButton;
}

std::string LabelOf(const std::string& action) {
    const InputAction* a = InputMap::Find(action);
    return a ? a->label : action;
}
} // namespace

void ControlsWidget::Awake() {
    if (!KeepFirstAcrossLoads(Instance, this)) return;
}

void ControlsWidget::OnEnable() {
    // A copy that is not the kept instance wires nothing.
    if (Instance.get() != this) return;
    for (Row& row : rows) {
        for (BindingSlot slot : {BindingSlot::Key, BindingSlot::PadButton}) {
            Button* button = slot == BindingSlot::Key ? row.keyButton.get() : row.padButton.get();
            if (!button) continue;
            // Clearing first keeps a second enable from stacking another listener, which would
            // make one click act twice.
            button->onClick.RemoveAllListeners();
            // The action's name and slot are copied and the widget is held by Ref, so the listener
            // does not depend on the loop's row or on the widget still being there.
            button->onClick.AddListener(
                [self = Ref<ControlsWidget>(this), action = row.action, slot] {
                    if (self) self->Listen(action, slot);
                });
        }
    }
    if (BackButton) {
        BackButton->onClick.RemoveAllListeners();
        BackButton->onClick.AddListener(this, &ControlsWidget::BackButtonClicked);
    }
    if (ResetButton) {
        ResetButton->onClick.RemoveAllListeners();
        ResetButton->onClick.AddListener(this, &ControlsWidget::ResetButtonClicked);
    }
}

void ControlsWidget::OnDisable() {
    // The test matters when a duplicate goes away: it must not cancel a wait that the kept screen
    // has begun.
    if (Instance.get() == this) InputMap::StopListening();
}

void ControlsWidget::Show() {
    Refresh();
    Say(ControlBindings::damaged()
            ? "The saved controls could not be read: the defaults are in use."
            : "Click a key or a button, then press the new one.");
    IfPresent(&TopBarWidget::Show);
    if (ControlsWidgetRoot) ControlsWidgetRoot->SetActive(true);
}

void ControlsWidget::Hide() {
    // Without this, a press made after closing could still be taken as a new binding.
    InputMap::StopListening();
    if (ControlsWidgetRoot) ControlsWidgetRoot->SetActive(false);
}

void ControlsWidget::BackButtonClicked() {
    Hide();
}

void ControlsWidget::ResetButtonClicked() {
    // A wait left open here could bind the next press over the fresh defaults.
    InputMap::StopListening();
    InputMap::ResetToDefaults();
    Refresh();
    Say("Every action is back on its default.");
}

void ControlsWidget::Listen(const std::string& action, BindingSlot slot) {
    const InputAction* bound = InputMap::Find(action);
    if (!bound) return;
    // Puts back the caption of a cell that an earlier, unanswered click left at "...", so only the
    // cell now waiting shows it.
    Refresh();
    for (Row& row : rows)
        if (row.action == action) {
            Text* text = slot == BindingSlot::Key ? row.keyText.get() : row.padText.get();
            if (text) text->text = "...";
        }
    // Read before the wait starts, so the prompt can name the binding that cancelling leaves in
    // place.
    const std::string kept = Label(slot, PlaceOf(*bound, slot));
    Say(slot == BindingSlot::Key
            ? "Press a key or a mouse button for " + bound->label + " (Escape keeps " + kept + ")"
            : "Press a pad button for " + bound->label + " (Back keeps " + kept + ")");
    InputMap::Listen(slot,
                     [self = Ref<ControlsWidget>(this), action, slot](const std::string& place) {
                         if (self) self->Took(action, slot, place);
                     });
}

void ControlsWidget::Took(const std::string& action, BindingSlot slot, const std::string& place) {
    Refresh();
    // An empty place means the wait ended without a choice. The Refresh above has already replaced
    // the "..." with the old caption.
    if (place.empty()) {
        Say(LabelOf(action) + " stays as it was.");
        return;
    }
    const std::string moved = InputMap::Bind(slot, action, place);
    // Bind may have changed a second action, named in moved, so the captions are drawn again. The
    // message then looks that action up afresh to tell its new place.
    Refresh();
    std::string said = LabelOf(action) + ": " + Label(slot, place);
    if (!moved.empty()) {
        const InputAction* other = InputMap::Find(moved);
        said += ", and " + LabelOf(moved) + " takes " + Label(slot, PlaceOf(*other, slot));
    }
    Say(said + ".");
}

void ControlsWidget::Refresh() {
    for (Row& row : rows) {
        const InputAction* action = InputMap::Find(row.action);
        if (!action) continue;
        if (row.keyText) row.keyText->text = InputMap::KeyLabel(action->key);
        if (row.padText) row.padText->text = InputMap::PadLabel(action->padButton);
    }
}

void ControlsWidget::Say(const std::string& text) {
    if (statusText) statusText->text = text;
}
