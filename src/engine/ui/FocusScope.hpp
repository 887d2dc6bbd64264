#pragma once
// Names a screen's or popup's own buttons for the keyboard and the gamepad: Enter (the pad's
// A) presses `defaultButton` while nothing is focused, Escape (B) presses `backButton`. The
// active scope drawn last, the one on top, speaks for what is on screen. A button that is
// hidden or not interactable is skipped, and then `fallback` is tried.
#include "engine/core/Behaviour.hpp"
#include "engine/core/Object.hpp"

#include <functional>

class Button;

class FocusScope : public Behaviour {
  public:
    Ref<Button> defaultButton;
    Ref<Button> backButton;
    // Tried when the back button is out of reach (a one-button popup closes with its only
    // button).
    Ref<Button> backFallback;
    // Run when neither button is in reach: a screen whose way back has no button of its own.
    std::function<void()> backAction;
};
