#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/core/Math.hpp"
#include "engine/ui/Text.hpp"

// The HUD's health caption. The player writes its health into healthGui; the caption keeps
// the text the scene gave it, and the kit's health bar shows the number.
class HealthText : public Behaviour {
  public:
    float healthGui = 0;
    float oldHealthGui = -512.0f;
    Color textColor = Color::white();
    bool showNegativeHP = true;
    Ref<Text> guiTextComponent;

    void Start() override;
};
