#pragma once
#include "engine/platform/PicturePath.hpp"
#include "engine/ui/Graphic.hpp"

// A texture (by resource path) drawn with a uv window, e.g. a camera's picture.
class RawImage : public Graphic {
  public:
    PicturePath texturePath;
    Rect uvRect{0, 0, 1, 1};
};
