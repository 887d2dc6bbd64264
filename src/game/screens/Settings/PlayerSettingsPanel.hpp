#pragma once
#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "game/widgets/ScreenWidget.hpp"

#include <string>
#include <string_view>

// The player's settings as the settings screen and the pause popup both show them: music,
// sound and target assist toggles and the look sensitivity slider (the further options are
// rows of their own, see OptionRow). Each screen has its own
// copy of the controls and its own sensitivity notification; what the two extra buttons do
// is up to the screen.
class PlayerSettingsPanel : public ScreenWidget {
  public:
    Ref<Button> MusicButton;
    Ref<Text> MusicButtonText;
    Ref<Button> SoundButton;
    Ref<Text> SoundButtonText;
    Ref<Button> TargetAssistButton;
    Ref<Text> TargetAssistButtonText;
    Ref<Button> ReportButton;
    Ref<Button> PrivacyButton;
    // Opens the controls screen over this one.
    Ref<Button> ControlsButton;
    Ref<Slider> SensitivitySlider;
    Ref<Text> SensitivitySliderText;
    // How far a mouse count turns the view at that sensitivity.
    Ref<Text> SensitivityDegreesText;

    void OnEnable() override;
    void OnDisable() override;

    // Fills the controls from the store. A stored sensitivity the slider cannot show (out of
    // its range, NaN, infinite) is replaced by what the slider shows and announced.
    void InitValues();
    void MusicButtonClicked();
    void SoundButtonClicked();
    void TargetAssistButtonClicked();
    void SensitivtyChangeEventHandler(float value);
    virtual void ReportProblemButtonClicked() = 0;
    virtual void PrivacyButtonClicked() = 0;
    virtual void BackButtonClicked() = 0;
    void ControlsButtonClicked();

    // "MUSIC: On" and the like.
    static std::string ToggleLabel(std::string_view caption, bool on);
    // "X" and the value with two decimals.
    static std::string SensitivityLabel(float value);
    // "0.070 deg per count" over "16 cm/360 at 800 cpi".
    static std::string DegreesPerCountLabel(float value);

  protected:
    void ShowSensitivity(float value);
    // Only the registered instance wires its controls; a copy on its way out leaves them.
    virtual bool IsInstance() const = 0;
    virtual void RaiseSensitivityChanged() = 0;
    // The screen's buttons beyond the shared ones, cleared and wired when enabled.
    virtual void WireOwnButtons() {}
};
