#pragma once
#include "assets/PictureCanvas.hpp"

// The talents' emblems: a dark mark on a clear ground, drawn on the screen's coloured tile.
namespace TalentArt {
void Marksman(PictureCanvas& c);   // a crosshair
void Toughness(PictureCanvas& c);  // a shield
void QuickHands(PictureCanvas& c); // a magazine with its rounds
void SteadyAim(PictureCanvas& c);  // a bullseye
void FieldMedic(PictureCanvas& c); // a medical cross
void Sprinter(PictureCanvas& c);   // two chevrons
} // namespace TalentArt
