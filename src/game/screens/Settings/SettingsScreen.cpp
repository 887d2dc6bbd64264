#include "game/screens/Settings/SettingsScreen.hpp"

#include "engine/core/IfPresent.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/FocusScope.hpp"
#include "engine/ui/UiBuilder.hpp"
#include "game/services/AdsCall.hpp"
#include "game/widgets/MenuStyle.hpp"
#include "game/widgets/OptionRows.hpp"

#include <string>

namespace {
using namespace UiBuilder;
namespace S = MenuStyle;

// Wide enough for four buttons in the action row; short enough to leave the screen's bottom
// strip to the FPS counter.
constexpr Vector2 DialogSize{1100, 588};
constexpr float HalfHeight = DialogSize.y / 2;
constexpr Vector2 ToggleSize{240, 60};
constexpr float ToggleStep = ToggleSize.x + 22;
constexpr float ToggleRowY = HalfHeight - 120;
constexpr float SliderRowY = HalfHeight - 192;
// The options list between the sensitivity and the action row.
constexpr float OptionsTop = 232;
constexpr float OptionsBottom = 96;
constexpr float ActionRowY = 54 - HalfHeight;
// Wide enough, in the toggles' type size, for "Language: English" on one line.
constexpr Vector2 ActionSize{256, 64};
constexpr float ActionStep = ActionSize.x + 12;

Button* Toggle(const std::string& name, Transform* dialog, float x) {
    return TextButton(name, dialog, Place::Centered({x, ToggleRowY}, ToggleSize), "", S::Secondary,
                      S::BodySize, name + "Text");
}

void BuildSlider(PlayerSettingsPanel* panel, Transform* dialog) {
    Label("SensitivityTitle", dialog, Place::Centered({-400, SliderRowY}, {220, 48}),
          "Look sensitivity", S::BodySize, TextAnchor::MiddleLeft, S::TextDim);
    Slider* slider = SliderBar("SensitivitySlider", dialog,
                               Place::Centered({-60, SliderRowY}, {420, 28}), S::Slider);
    slider->minValue = SettingsScreen::SensitivityMin;
    slider->maxValue = SettingsScreen::SensitivityMax;
    panel->SensitivitySlider = slider;
    panel->SensitivitySliderText =
        Label("SensitivitySliderText", dialog, Place::Centered({230, SliderRowY}, {120, 48}), "",
              S::HeadingSize, TextAnchor::MiddleRight, S::Accent);
    panel->SensitivitySliderText->fontStyle = FontStyle::Bold;
    panel->SensitivityDegreesText =
        Label("SensitivityDegreesText", dialog, Place::Centered({410, SliderRowY}, {220, 48}), "",
              S::SmallSize, TextAnchor::MiddleLeft, S::TextDim);
}

// The backdrop, the dialog with its title, the three toggles, the slider and the options.
Transform* BuildControls(PlayerSettingsPanel* panel, Transform* canvas, const std::string& rootName,
                         const std::string& title) {
    // Clear over the top bar's band: it takes the pointer there but leaves the bar in view.
    Image* root = Panel(rootName, canvas, Place::Fill(), Color::clear());
    Panel(rootName + "Backdrop", root->transform, Place::Inset(0, 0, S::TopBarHeight, 0),
          S::Backdrop)
        ->raycastTarget = false;
    // The top bar is in view above the backdrop, so the dialog centres on the space below it.
    Image* dialog = Panel(rootName + "Dialog", root->transform,
                          Place::Centered({0, -S::TopBarHeight / 2}, DialogSize), S::PanelRaised);
    Transform* t = dialog->transform;
    Label(rootName + "Title", t, Place::TopBand(60, 16), title, S::TitleSize,
          TextAnchor::MiddleCenter, S::TextLight)
        ->fontStyle = FontStyle::Bold;

    panel->MusicButton = Toggle("MusicButton", t, -ToggleStep);
    panel->MusicButtonText = CaptionOf(panel->MusicButton);
    panel->SoundButton = Toggle("SoundButton", t, 0);
    panel->SoundButtonText = CaptionOf(panel->SoundButton);
    panel->TargetAssistButton = Toggle("TargetAssistButton", t, ToggleStep);
    panel->TargetAssistButtonText = CaptionOf(panel->TargetAssistButton);
    BuildSlider(panel, t);
    OptionRows::Build(t, Place::Inset(40, 40, OptionsTop, OptionsBottom));
    return t;
}

// The slot-th of count buttons spread evenly across the bottom of the dialog.
Button* Action(const std::string& name, Transform* dialog, int slot, int count,
               const std::string& caption, Color fill) {
    const float x = (static_cast<float>(slot) - static_cast<float>(count - 1) / 2) * ActionStep;
    return TextButton(name, dialog, Place::Centered({x, ActionRowY}, ActionSize), caption, fill,
                      S::BodySize);
}
} // namespace

namespace SettingsScreen {

SettingsWidget* Build() {
    Canvas* canvas = RootCanvas("SettingsCanvas", SettingsOrder);
    auto* settings = canvas->gameObject->AddComponent<SettingsWidget>();
    Transform* dialog =
        BuildControls(settings, canvas->transform, "SettingsScreenWidgetRoot", "SETTINGS");
    settings->SettingsScreenWidgetRoot = dialog->parent()->gameObject;
    Panel("TopBarShade", dialog->parent(), Place::TopBand(S::TopBarHeight), S::BarShade)
        ->raycastTarget = false;

    settings->BackButton = TextButton("BackButton", dialog, Place::At({0, 1}, {24, -18}, {140, 56}),
                                      "Back", S::Secondary, S::ButtonSize);
    settings->SettingsScreenWidgetRoot->AddComponent<FocusScope>()->backButton =
        settings->BackButton;
    constexpr int Actions = 4;
    settings->ReportButton = Action("ReportButton", dialog, 0, Actions, "Report issue", S::Accent);
    CaptionOf(settings->ReportButton)->color = S::TextDark;
    settings->PrivacyButton = Action("PrivacyButton", dialog, 1, Actions, "Privacy", S::Muted);
    settings->privacyPage = [] { IfPresent(&AdsCall::PrivacyPolicy); };
    settings->LanguageButton =
        Action("LanguageButton", dialog, 2, Actions, "Language: English", S::Muted);
    settings->ControlsButton =
        Action("ControlsButton", dialog, 3, Actions, "Controls", S::Secondary);
    settings->SettingsScreenWidgetRoot->SetActive(false);
    return settings;
}

PausePopupWidget* BuildPausePopup() {
    Canvas* canvas = RootCanvas("PausePopupCanvas", PausePopupOrder);
    auto* popup = canvas->gameObject->AddComponent<PausePopupWidget>();
    Transform* dialog = BuildControls(popup, canvas->transform, "PausePopupWidgetRoot", "PAUSED");
    popup->PausePopupWidgetRoot = dialog->parent()->gameObject;

    constexpr int Actions = 3;
    popup->ReportButton = Action("ReportButton", dialog, 0, Actions, "Resume", S::Positive);
    popup->ControlsButton = Action("ControlsButton", dialog, 1, Actions, "Controls", S::Secondary);
    popup->PrivacyButton = Action("PrivacyButton", dialog, 2, Actions, "Main menu", S::Danger);
    // Enter and Escape both take the player back into the fight.
    auto* scope = popup->PausePopupWidgetRoot->AddComponent<FocusScope>();
    scope->defaultButton = popup->ReportButton;
    scope->backButton = popup->ReportButton;
    popup->PausePopupWidgetRoot->SetActive(false);
    return popup;
}

} // namespace SettingsScreen
