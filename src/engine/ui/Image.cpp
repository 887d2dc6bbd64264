#include "engine/ui/Image.hpp"

#include <cmath>

void Image::SetFillAmount(float amount) {
    fillAmount_ = std::isnan(amount) ? 0.0f : Mathf::Clamp01(amount);
}

bool Image::IsRaycastLocationValid(Vector2 local, const Rect& localRect) const {
    if (alphaHitTestMinimumThreshold <= 0 || spritePath.empty() || !alphaReader) return true;
    if (localRect.width <= 0 || localRect.height <= 0) return false;
    Vector2 uv((local.x - localRect.x) / localRect.width,
               (local.y - localRect.y) / localRect.height);
    std::optional<float> alpha = alphaReader(spritePath, uv);
    return !alpha || *alpha >= alphaHitTestMinimumThreshold;
}
