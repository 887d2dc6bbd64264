/*
 * Keeps the fill amount within range and decides whether a point on the image takes the pointer,
 * by the sprite's alpha there.
 */
#include "engine/ui/Image.hpp"

#include "engine/platform/Resources.hpp"

#include <cmath>

void Image::SetFillAmount(float amount) {
    fillAmount_ = std::isnan(amount) ? 0.0f : Mathf::Clamp01(amount);
}

bool Image::IsRaycastLocationValid(Vector2 local, const Rect& localRect) const {
    if (alphaHitTestMinimumThreshold <= 0 || spritePath.empty() || !alphaReader) return true;
    // An empty rect has no point to hit, and would divide by zero below.
    if (localRect.width <= 0 || localRect.height <= 0) return false;
    Vector2 uv((local.x - localRect.x) / localRect.width,
               (local.y - localRect.y) / localRect.height);
    std::optional<float> alpha = alphaReader(spritePath, uv);
    return !alpha || *alpha >= alphaHitTestMinimumThreshold;
}

std::optional<float> Image::SpriteAlpha(const std::string& spritePath, Vector2 uv) {
    std::shared_ptr<const Sprite> sprite = Resources::Load<Sprite>(spritePath);
    if (!sprite || sprite->width <= 0 || sprite->height <= 0) return std::nullopt;
    // Pixel rows run from the top; uv from the bottom.
    int x = std::clamp(static_cast<int>(std::floor(uv.x * sprite->width)), 0, sprite->width - 1);
    // The clamp catches the far edge: with 64 rows, uv.y = 0 gives row 64, which becomes 63, the
    // bottom one.
    int y = std::clamp(static_cast<int>(std::floor((1 - uv.y) * sprite->height)), 0,
                       sprite->height - 1);
    // Four bytes a pixel with alpha last: x = 2, y = 1 in a sprite 4 wide is (4 + 2) * 4 + 3 = 27.
    std::size_t index = (static_cast<std::size_t>(y) * sprite->width + x) * 4 + 3;
    if (index >= sprite->pixels.size()) return std::nullopt;
    return sprite->pixels[index] / 255.0f;
}
