#pragma once
// Pictures of the shooting effects and the HUD's hit feedback. White or near white where the
// game tints them.
#include "assets/PictureCanvas.hpp"

namespace EffectArt {
// A six-pointed burst of fire with a white-hot core.
void MuzzleFlash(PictureCanvas& c);
// A hot point throwing thin streaks.
void Spark(PictureCanvas& c);
// A soft ball of dust.
void Puff(PictureCanvas& c);
// A hole with a ragged, scorched rim.
void BulletHole(PictureCanvas& c);
// Clear in the middle, thickening toward the edges.
void Vignette(PictureCanvas& c);
// Four short strokes around the crosshair's centre.
void HitMarker(PictureCanvas& c);
} // namespace EffectArt
