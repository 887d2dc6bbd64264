#pragma once
#include "engine/platform/InputMap.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/widgets/ScreenWidget.hpp"

#include <string>
#include <vector>

// The controls screen, opened from the settings screen and the pause popup: every action
// with its key and gamepad button. Clicking a key (or pad button) waits for the next press
// and binds it; a press another action had swaps the two. It survives scene loads, as the
// pause popup that opens it does; a copy that a reloaded menu scene brings removes itself.
class ControlsWidget : public ScreenWidget {
  public:
    static inline Ref<ControlsWidget> Instance;

    // One action's line: its two places, each a button with its caption.
    struct Row {
        std::string action;
        Ref<Button> keyButton;
        Ref<Text> keyText;
        // Absent for the moves, which the left stick does.
        Ref<Button> padButton;
        Ref<Text> padText;
    };

    Ref<GameObject> ControlsWidgetRoot;
    Ref<Button> BackButton;
    Ref<Button> ResetButton;
    // What just happened, or what the screen waits for.
    Ref<Text> statusText;
    std::vector<Row> rows;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Show() override;
    void Hide() override;
    void BackButtonClicked();
    void ResetButtonClicked();
    // Waits for the next key (or pad button) for a row's action.
    void Listen(const std::string& action, BindingSlot slot);

    // Every caption from the current bindings.
    void Refresh();

  private:
    void Took(const std::string& action, BindingSlot slot, const std::string& place);
    void Say(const std::string& text);
};
