/*
 * Builds the key and gamepad binding dialog, hidden, and returns the widget that runs it. Build
 * makes the canvas, the modal root and the dialog, then lays the actions from DefaultControls out
 * in two columns, one BuildRow per action. Cell captions start empty: the rows carry only action
 * names, and ControlsWidget fills in the bindings from InputMap when it is shown.
 */
#include "game/screens/Controls/ControlsScreen.hpp"

#include "engine/core/Transform.hpp"
#include "engine/ui/FocusScope.hpp"
#include "engine/ui/UiBuilder.hpp"
#include "game/data/DefaultControls.hpp"
#include "game/widgets/MenuStyle.hpp"

#include <string>

namespace {
using namespace UiBuilder;
namespace S = MenuStyle;

// As tall as the settings dialog it opens from.
constexpr Vector2 DialogSize{1100, 588};
constexpr float Margin = 24;
// Two columns of action lines; the first takes the odd one.
constexpr float ColumnWidth = 516;
// The second column starts at 24 + 536 = 560 and ends at 560 + 516 = 1076, which leaves the same
// margin of 24 inside the dialog's 1100.
constexpr float ColumnStep = ColumnWidth + 20;
constexpr float HeaderTop = 76;
constexpr float RowsTop = 108;
// The bottom line of buttons begins 516 below the dialog's top, so ten rows to a column fit: the
// tenth ends at 108 + 9 * 38 + 34 = 484, while an eleventh would reach 522.
constexpr float RowStep = 38;
constexpr Vector2 CellSize{146, 34};
constexpr float CellCaptionInset = 2;
constexpr float KeyX = 210;
// The pad cell starts at 366 and ends at 512, just inside ColumnWidth.
constexpr float PadX = KeyX + CellSize.x + 10;

// Callers measure downwards from the dialog's top; the sign is turned here because y grows
// upwards.
Place TopLeft(float x, float fromTop, Vector2 size) {
    return Place::At({0, 1}, {x, -fromTop}, size);
}

void Headers(Transform* dialog, float x) {
    Label("ActionHeader", dialog, TopLeft(x, HeaderTop, {KeyX, 28}), "Action", S::SmallSize,
          TextAnchor::MiddleLeft, S::TextDim);
    Label("KeyHeader", dialog, TopLeft(x + KeyX, HeaderTop, {CellSize.x, 28}), "Key", S::SmallSize,
          TextAnchor::MiddleCenter, S::TextDim);
    Label("PadHeader", dialog, TopLeft(x + PadX, HeaderTop, {CellSize.x, 28}), "Gamepad",
          S::SmallSize, TextAnchor::MiddleCenter, S::TextDim);
}

// A key's or pad button's name: the caption may use nearly the whole cell, so a long name
// ("Middle mouse", "Keypad Enter") stays on one line.
Button* Cell(const std::string& name, Transform* dialog, float x, float top) {
    Button* cell = PlainButton(name, dialog, TopLeft(x, top, CellSize), S::Secondary);
    Label(name + "Text", cell->transform, Place::Fill(CellCaptionInset), "", S::SmallSize - 2)
        ->fontStyle = FontStyle::Bold;
    return cell;
}

// Fills one Row and draws its line. An action with an axis gets a fixed "Left stick" label in
// place of a pad button, so its padButton and padText stay empty and the widget must test them
// before use.
ControlsWidget::Row BuildRow(const InputAction& action, Transform* dialog, float x, float top) {
    Label(action.name + "Label", dialog, TopLeft(x, top, {KeyX - 10, CellSize.y}), action.label,
          S::BodySize, TextAnchor::MiddleLeft, S::TextLight);
    ControlsWidget::Row row;
    row.action = action.name;
    row.keyButton = Cell(action.name + "Key", dialog, x + KeyX, top);
    row.keyText = CaptionOf(row.keyButton.get());
    if (!action.axis.empty()) {
        Label(action.name + "Stick", dialog, TopLeft(x + PadX, top, CellSize), "Left stick",
              S::SmallSize, TextAnchor::MiddleCenter, S::TextDim);
        return row;
    }
    row.padButton = Cell(action.name + "Pad", dialog, x + PadX, top);
    row.padText = CaptionOf(row.padButton.get());
    return row;
}
} // namespace

namespace ControlsScreen {

ControlsWidget* Build() {
    Canvas* canvas = RootCanvas("ControlsCanvas", ControlsOrder);
    auto* controls = canvas->gameObject->AddComponent<ControlsWidget>();
    // Takes every tap, the top bar's band too: the screen is modal.
    Image* root = Panel("ControlsWidgetRoot", canvas->transform, Place::Fill(), Color::clear());
    controls->ControlsWidgetRoot = root->gameObject;
    Panel("ControlsBackdrop", root->transform, Place::Inset(0, 0, S::TopBarHeight, 0), S::Backdrop)
        ->raycastTarget = false;
    Panel("TopBarShade", root->transform, Place::TopBand(S::TopBarHeight), S::BarShade)
        ->raycastTarget = false;
    // Half the bar's height down puts the dialog in the middle of the area below the top bar.
    Image* dialog = Panel("ControlsWidgetRootDialog", root->transform,
                          Place::Centered({0, -S::TopBarHeight / 2}, DialogSize), S::PanelRaised);
    Transform* t = dialog->transform;
    Label("ControlsTitle", t, Place::TopBand(60, 10), "CONTROLS", S::TitleSize,
          TextAnchor::MiddleCenter, S::TextLight)
        ->fontStyle = FontStyle::Bold;
    controls->BackButton = TextButton("BackButton", t, TopLeft(Margin, 14, {140, 52}), "Back",
                                      S::Secondary, S::ButtonSize);

    const std::vector<InputAction> actions = DefaultControls();
    // Rounded up, so 7 actions give 4 in the first column and 3 in the second.
    const std::size_t firstColumn = (actions.size() + 1) / 2;
    for (int column = 0; column < 2; ++column)
        Headers(t, Margin + ColumnStep * static_cast<float>(column));
    for (std::size_t i = 0; i < actions.size(); ++i) {
        const bool second = i >= firstColumn;
        const float x = Margin + (second ? ColumnStep : 0);
        // The second column counts its rows from its own start: with 7 actions, i = 5 is row 1, at
        // 108 + 38 = 146.
        const float top = RowsTop + RowStep * static_cast<float>(second ? i - firstColumn : i);
        controls->rows.push_back(BuildRow(actions[i], t, x, top));
    }

    controls->statusText = Label("statusText", t, Place::At({0, 0}, {Margin, 20}, {760, 52}), "",
                                 S::BodySize, TextAnchor::MiddleLeft, S::Accent);
    controls->ResetButton =
        TextButton("ResetButton", t, Place::At({1, 0}, {-Margin, 20}, {300, 52}),
                   "Reset to defaults", S::Muted, S::ButtonSize);
    root->gameObject->AddComponent<FocusScope>()->backButton = controls->BackButton;
    // Only the root is switched off. The widget sits on the canvas above it, so it stays enabled
    // while the screen is closed.
    root->gameObject->SetActive(false);
    return controls;
}

} // namespace ControlsScreen
