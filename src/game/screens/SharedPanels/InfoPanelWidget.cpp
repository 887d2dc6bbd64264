/*
 * Fills and shows the message popup, and connects it to the SharedPanels hooks so that game state
 * can raise a message without knowing this widget. Each showing sets up both buttons afresh, then
 * activates the root.
 */
#include "game/screens/SharedPanels/InfoPanelWidget.hpp"

#include "engine/core/IfPresent.hpp"
#include "engine/core/Persistent.hpp"

#include "game/state/SharedPanels.hpp"

namespace {
void SetUpButton(Button* button, Text* label, const std::string& name,
                 InfoPanelWidget::Action action) {
    if (!button) return;
    // Without this, a tap would also run the actions of earlier messages.
    button->onClick.RemoveAllListeners();
    // The old listeners are already gone here, so a hidden button keeps no action from the last
    // message.
    if (!action) {
        button->gameObject->SetActive(false);
        return;
    }
    button->onClick.AddListener(std::move(action));
    if (label) label->text = name;
    button->gameObject->SetActive(true);
}
} // namespace

void InfoPanelWidget::Awake() {
    if (!KeepFirstAcrossLoads(Instance, this)) return;
    // Only the surviving instance gets this far, so a duplicate does not touch the hooks. The
    // lambdas capture nothing and so hold no pointer to this object.
    SharedPanels::showMessage = [](const std::string& title, const std::string& yesText,
                                   Action yesAction, const std::string& noText, Action noAction) {
        IfPresent(&InfoPanelWidget::Show, title, yesText, std::move(yesAction), noText,
                  std::move(noAction));
    };
    SharedPanels::hideMessage = [] { IfPresent(&InfoPanelWidget::Hide); };
}

void InfoPanelWidget::Show(const std::string& Title, const std::string& yesButtonName,
                           Action success, const std::string& noButtonName, Action failure) {
    if (titleText) titleText->text = Title;
    SetUpButton(YesButton, YesButtonText, yesButtonName, std::move(success));
    SetUpButton(NoButton, NoButtonText, noButtonName, std::move(failure));
    if (InfoPanelWidgetRoot) InfoPanelWidgetRoot->SetActive(true);
}

void InfoPanelWidget::Hide() {
    if (InfoPanelWidgetRoot) InfoPanelWidgetRoot->SetActive(false);
}
