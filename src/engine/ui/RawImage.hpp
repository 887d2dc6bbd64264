#pragma once
#include "engine/ui/Graphic.hpp"

#include <string>

// A texture (by resource path) drawn with a uv window, e.g. a camera's picture.
class RawImage : public Graphic {
  public:
    std::string texturePath;
    Rect uvRect{0, 0, 1, 1};
};
