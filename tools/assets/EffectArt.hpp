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
// Looking down a scope: black but for a clear disc in the middle, its rim shaded. The disc's
// diameter is ScopeDiscShare of the picture's width.
inline constexpr float ScopeDiscShare = 720.0f / 2048.0f;
void Scope(PictureCanvas& c);
} // namespace EffectArt
