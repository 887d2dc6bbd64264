#pragma once
// Tileable textures of the world's surfaces: a picture's right edge runs on into its left,
// its bottom into its top. In natural colours; the part's colour tints them per arena.
#include "assets/PictureCanvas.hpp"

namespace SurfaceArt {
void Concrete(PictureCanvas& c);
void Brick(PictureCanvas& c);
void Crate(PictureCanvas& c);
void Sand(PictureCanvas& c);
void Metal(PictureCanvas& c);
void Grass(PictureCanvas& c);
void Snow(PictureCanvas& c);
void Asphalt(PictureCanvas& c);
} // namespace SurfaceArt
