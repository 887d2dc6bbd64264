/*
 * Reads the target's settings only when enabled, so a copy needs its target set before it is
 * switched on.
 */
#include "game/mission/MinimapIcon.hpp"

#include "engine/core/GameObject.hpp"

void MinimapIcon::OnEnable() {
    image = GetComponent<Image>();
    rectTransform = RectTransform::On(gameObject);
    // The template itself stands for nothing.
    if (!target || !image) return;
    const MinimapObject::Config& config = target->config();
    if (!config.icon.empty()) image->spritePath = config.icon;
    image->color = config.color;
}
