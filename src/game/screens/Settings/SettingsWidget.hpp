#pragma once
#include "game/screens/Settings/PlayerSettingsPanel.hpp"
#include <functional>

#include "engine/core/Event.hpp"

#include <functional>
#include <string>
#include <string_view>

// The settings screen of the menus, opened by the top bar. Besides the shared settings it
// offers the issue-report e-mail. It survives scene loads; a copy that a reloaded menu scene
// brings removes itself.
class SettingsWidget : public PlayerSettingsPanel {
  public:
    static inline Ref<SettingsWidget> Instance;
    // Raised after a new sensitivity is stored; listeners read it from the store.
    static inline Event<> OnSensitivityChanged;

    Ref<GameObject> SettingsScreenWidgetRoot;
    Ref<Button> BackButton;
    Ref<Button> LanguageButton; // no action yet
    // Scene data: what the privacy button opens (the bridge's privacy page); none does nothing.
    std::function<void()> privacyPage;

    void Awake() override;

    void Show() override;
    void Hide() override;
    void ReportProblemButtonClicked() override;
    void PrivacyButtonClicked() override;
    void BackButtonClicked() override;

    // Opens an e-mail to the support address with the issue-report subject and body.
    void SendEmail();
    // Percent-encodes text for a mailto: link; spaces become "%20".
    static std::string MyEscapeURL(std::string_view text);

  protected:
    bool IsInstance() const override { return Instance.get() == this; }
    void RaiseSensitivityChanged() override { OnSensitivityChanged.Invoke(); }
    void WireOwnButtons() override;
};
