#pragma once
#include "engine/platform/PicturePath.hpp"
#include "engine/ui/Graphic.hpp"

#include <functional>
#include <optional>
#include <string>

// A sprite (by resource path) tinted by color, optionally filled only in part.
class Image : public Graphic {
  public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Horizontal: Left, Right. Vertical: Bottom, Top. Radial360: Bottom, Right, Top, Left.
    enum class OriginHorizontal { Left = 0, Right = 1 };
    enum class OriginVertical { Bottom = 0, Top = 1 };
    enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

    // Reads a sprite's alpha in [0, 1] at a uv point ((0, 0) bottom left). No answer (no
    // reader, or a sprite that cannot be loaded) counts as opaque.
    using AlphaReader =
        std::function<std::optional<float>(const std::string& spritePath, Vector2 uv)>;
    // The picture's own pixels, through Resources.
    static std::optional<float> SpriteAlpha(const std::string& spritePath, Vector2 uv);
    static inline AlphaReader alphaReader = SpriteAlpha;

    PicturePath spritePath; // empty draws a plain rectangle
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    // With a value above 0, only the parts of the sprite at least this opaque take the pointer.
    float alphaHitTestMinimumThreshold = 0;

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);

    bool IsRaycastLocationValid(Vector2 local, const Rect& localRect) const override;

  private:
    float fillAmount_ = 1;
};
