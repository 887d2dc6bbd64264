#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"

// A popup's own close control: its button hides the popup.
class ClosePopupButton : public Behaviour {
  public:
    Ref<Button> button;
    Ref<GameObject> popup;

    void OnEnable() override;
    void OnDisable() override;

  private:
    void Close();
};
