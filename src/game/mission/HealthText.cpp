/*
 * Fetches the text from its own object and colours it once, at start.
 */
#include "game/mission/HealthText.hpp"

#include "engine/core/GameObject.hpp"

void HealthText::Start() {
    guiTextComponent = GetComponent<Text>();
    if (guiTextComponent) guiTextComponent->color = textColor;
    oldHealthGui = -512.0f;
}
