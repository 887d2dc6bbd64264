#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"

#include <functional>
#include <string>

// The modal message popup: a title and up to two buttons. It survives scene loads; a copy
// that a reloaded menu scene brings removes itself.
class InfoPanelWidget : public Behaviour {
  public:
    using Action = std::function<void()>;

    static inline Ref<InfoPanelWidget> Instance;

    Ref<GameObject> InfoPanelWidgetRoot;
    Ref<Text> titleText;
    Ref<Text> YesButtonText;
    Ref<Text> NoButtonText;
    Ref<Button> YesButton;
    Ref<Button> NoButton;

    void Awake() override;

    // A button is shown exactly when its action is present, whatever its label. The popup
    // never closes by itself: pass an action that calls Hide for a closing button. Showing
    // while open replaces title, labels and actions.
    void Show(const std::string& Title, const std::string& yesButtonName, Action success,
              const std::string& noButtonName, Action failure);
    void Hide();
};
