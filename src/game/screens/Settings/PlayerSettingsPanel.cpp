/*
 * Keeps the shared settings controls, the stored preferences and the audio switches in step. A
 * toggle tap goes through Flip, which writes the store and then the label and switch; a slider
 * move goes through SensitivtyChangeEventHandler, which stores, shows and announces the value.
 * InitValues runs the other way, from the store to the controls. OnEnable has to connect the
 * slider before it calls InitValues, which counts on slider moves being stored.
 */
#include "game/screens/Settings/PlayerSettingsPanel.hpp"

#include "engine/platform/Audio.hpp"
#include "engine/ui/UiBuilder.hpp"
#include "game/screens/Controls/ControlsWidget.hpp"
#include "game/state/LookSensitivity.hpp"
#include "game/state/Prefs.hpp"

#include <cmath>
#include <cstdio>

namespace {
// Holds its key by reference, so the key must outlive the toggle.
struct Toggle {
    const PrefKey<std::string>& key;
    std::string_view caption;
    // The audio switch that follows the setting, if any.
    bool* audioSwitch;
};

const Toggle Music{Prefs::Music, "MUSIC", &Audio::musicEnabled};
const Toggle Sound{Prefs::Sound, "Sound", &Audio::soundEnabled};
const Toggle TargetAssist{Prefs::TargetAssit, "TargetAssit", nullptr};

// Anything but exactly "on" is off, so a damaged entry reads as off and the next tap fixes it.
bool IsOn(const Toggle& toggle) {
    return toggle.key.Get() == Prefs::On;
}

// The audio switch is set even when there is no label, so filling the panel also applies the
// stored music and sound settings.
void ShowState(const Toggle& toggle, Text* label, bool on) {
    if (label) label->text = PlayerSettingsPanel::ToggleLabel(toggle.caption, on);
    if (toggle.audioSwitch) *toggle.audioSwitch = on;
}

// Starts from the stored value, not the label, so a label that is out of date cannot turn the tap
// the wrong way.
void Flip(const Toggle& toggle, Text* label) {
    const bool on = !IsOn(toggle);
    toggle.key.Set(on ? Prefs::On : Prefs::Off);
    ShowState(toggle, label, on);
}

void Clear(Button* button) {
    if (button) button->onClick.RemoveAllListeners();
}
} // namespace

std::string PlayerSettingsPanel::ToggleLabel(std::string_view caption, bool on) {
    return std::string(caption) + (on ? ": On" : ": Off");
}

std::string PlayerSettingsPanel::SensitivityLabel(float value) {
    // Halves round away from zero, as a "0.00" number pattern does.
    const double hundredths = std::round(static_cast<double>(value) * 100.0);
    // Fits the longest finite float: 39 digits, a sign, the point and two decimals.
    char digits[64];
    // Adding 0.0 turns a negative zero into a plain one: -0.001 rounds to -0 hundredths and would
    // otherwise print as "-0.00". A value of 0.125 gives 13 hundredths and reads "X0.13".
    std::snprintf(digits, sizeof digits, "%.2f", hundredths / 100.0 + 0.0);
    return std::string("X") + digits;
}

// At 0.070 degrees per count a full turn takes about 5143 counts, which at 800 per inch is some
// 6.4 inches, shown as 16 cm.
std::string PlayerSettingsPanel::DegreesPerCountLabel(float value) {
    // What desktop players compare sensitivities by.
    constexpr float CountsPerInch = 800;
    char digits[96];
    std::snprintf(digits, sizeof digits, "%.3f deg per count\n%.0f cm/360 at %.0f cpi",
                  LookSensitivity::DegreesPerCount(value),
                  LookSensitivity::CentimetresPerTurn(value, CountsPerInch), CountsPerInch);
    return digits;
}

void PlayerSettingsPanel::ShowSensitivity(float value) {
    if (SensitivitySliderText) SensitivitySliderText->text = SensitivityLabel(value);
    if (SensitivityDegreesText) SensitivityDegreesText->text = DegreesPerCountLabel(value);
}

void PlayerSettingsPanel::OnEnable() {
    if (!IsInstance()) return;
    UiBuilder::Wire(MusicButton.get(), this, &PlayerSettingsPanel::MusicButtonClicked);
    UiBuilder::Wire(SoundButton.get(), this, &PlayerSettingsPanel::SoundButtonClicked);
    UiBuilder::Wire(TargetAssistButton.get(), this,
                    &PlayerSettingsPanel::TargetAssistButtonClicked);
    UiBuilder::Wire(ReportButton.get(), this, &PlayerSettingsPanel::ReportProblemButtonClicked);
    UiBuilder::Wire(PrivacyButton.get(), this, &PlayerSettingsPanel::PrivacyButtonClicked);
    UiBuilder::Wire(ControlsButton.get(), this, &PlayerSettingsPanel::ControlsButtonClicked);
    WireOwnButtons();
    if (SensitivitySlider) {
        // OnDisable leaves the slider's listener in place; clearing it here keeps repeated
        // enabling from storing and announcing one move several times.
        SensitivitySlider->onValueChanged.RemoveAllListeners();
        SensitivitySlider->onValueChanged.AddListener(
            this, &PlayerSettingsPanel::SensitivtyChangeEventHandler);
    }
    InitValues();
}

void PlayerSettingsPanel::OnDisable() {
    if (!IsInstance()) return;
    for (Button* button : {MusicButton.get(), SoundButton.get(), TargetAssistButton.get(),
                           ReportButton.get(), PrivacyButton.get(), ControlsButton.get()})
        Clear(button);
}

void PlayerSettingsPanel::InitValues() {
    ShowState(Music, MusicButtonText, IsOn(Music));
    ShowState(Sound, SoundButtonText, IsOn(Sound));
    ShowState(TargetAssist, TargetAssistButtonText, IsOn(TargetAssist));
    if (!SensitivitySlider) return;

    const float stored = Prefs::Sensitivity.Get();
    // NaN has no nearest end: it counts as never set.
    SensitivitySlider->SetValue(std::isnan(stored) ? Prefs::Sensitivity.defaultValue : stored);
    const float shown = SensitivitySlider->value();
    // Moving the slider stored the value already; when it did not move, the stored value may
    // still be one it cannot show.
    if (!(Prefs::Sensitivity.Get() == shown)) SensitivtyChangeEventHandler(shown);
    // Needed when the store and the slider already agree: no handler has run then, and the texts
    // would stay unfilled.
    ShowSensitivity(shown);
}

void PlayerSettingsPanel::ControlsButtonClicked() {
    // The controls come with the settings, into every scene.
    if (ControlsWidget* controls = Required<ControlsWidget>("PlayerSettingsPanel"))
        controls->Show();
}

void PlayerSettingsPanel::MusicButtonClicked() {
    Flip(Music, MusicButtonText);
}

void PlayerSettingsPanel::SoundButtonClicked() {
    Flip(Sound, SoundButtonText);
}

void PlayerSettingsPanel::TargetAssistButtonClicked() {
    Flip(TargetAssist, TargetAssistButtonText);
}

void PlayerSettingsPanel::SensitivtyChangeEventHandler(float value) {
    // Stored before it is announced, so a listener that reads the preference gets the new value.
    Prefs::Sensitivity.Set(value);
    ShowSensitivity(value);
    RaiseSensitivityChanged();
}
