#pragma once
#include "engine/core/Math.hpp"

// Where text, or a layout group's children, sit inside a rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// 0, 0.5 or 1 across (left to right) and down (top to bottom).
inline Vector2 AnchorFractions(TextAnchor anchor) {
    int i = static_cast<int>(anchor);
    return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}
