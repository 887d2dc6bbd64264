#pragma once
#include "game/screens/Settings/PlayerSettingsPanel.hpp"

#include "engine/core/Event.hpp"
#include "engine/core/Scene.hpp"

// The pause popup of a level, opened by the player's pause input. It carries the shared
// settings; its report button resumes the level and its privacy button returns to the menu
// scene. While it is shown game time stands still. It is created with the menu scene and
// survives scene loads; a copy that a reloaded menu scene brings removes itself.
class PausePopupWidget : public PlayerSettingsPanel {
  public:
    static inline Ref<PausePopupWidget> Instance;
    // Raised after a new sensitivity is stored; separate from the settings screen's.
    static inline Event<> OnSensitivityChanged;
    // The resume button; the player answers it by resuming and hiding the popup.
    static inline Event<> OnResumeButtonClicked;

    Ref<GameObject> PausePopupWidgetRoot;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Show() override;
    void Hide() override;
    // Resume.
    void ReportProblemButtonClicked() override;
    // Return to the menu scene.
    void PrivacyButtonClicked() override;
    void BackButtonClicked() override;

  protected:
    bool IsInstance() const override { return Instance.get() == this; }
    void RaiseSensitivityChanged() override { OnSensitivityChanged.Invoke(); }

  private:
    // A pause belongs to its level: whatever way the level was left, the popup goes with it.
    void OnSceneLoaded(SceneInfo scene);
};
