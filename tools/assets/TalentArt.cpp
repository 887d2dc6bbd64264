#include "assets/TalentArt.hpp"

namespace {
// The screen's dark ink, on its amber tile.
const Rgba Ink = Rgba::Hex(0x10151b);
} // namespace

namespace TalentArt {

void Marksman(PictureCanvas& c) {
    c.Ring(48, 48, 30, 24, Ink);
    c.Circle(48, 48, 6, Ink);
    c.Rect(45, 8, 6, 26, Ink);
    c.Rect(45, 62, 6, 26, Ink);
    c.Rect(8, 45, 26, 6, Ink);
    c.Rect(62, 45, 26, 6, Ink);
}

void Toughness(PictureCanvas& c) {
    c.Polygon({{48, 10}, {82, 22}, {78, 56}, {48, 88}, {18, 56}, {14, 22}}, Ink);
}

void QuickHands(PictureCanvas& c) {
    // The magazine leans forward as it goes in; the rounds stand on its lips.
    c.Polygon({{30, 36}, {58, 36}, {70, 86}, {42, 86}}, Ink);
    for (int round = 0; round < 3; ++round) {
        const float x = 30 + 10.0f * static_cast<float>(round);
        c.Rect(x, 14, 7, 18, Ink);
        c.Circle(x + 3.5f, 14, 3.5f, Ink);
    }
}

void SteadyAim(PictureCanvas& c) {
    c.Ring(48, 48, 38, 31, Ink);
    c.Ring(48, 48, 24, 17, Ink);
    c.Circle(48, 48, 9, Ink);
}

void FieldMedic(PictureCanvas& c) {
    c.Rect(37, 14, 22, 68, Ink);
    c.Rect(14, 37, 68, 22, Ink);
}

void Sprinter(PictureCanvas& c) {
    for (float x : {14.0f, 46.0f})
        c.Polygon({{x, 16}, {x + 16, 16}, {x + 38, 48}, {x + 16, 80}, {x, 80}, {x + 22, 48}}, Ink);
}

} // namespace TalentArt
