/*
 * Draws the campaign, loading, menu, rankings, minimap and icon pictures from flat shapes and
 * gradients on a canvas the caller supplies. Colours blend over what is already there, so the
 * order of calls is the order of layers, from the back to the front. Most measures are shares of
 * the canvas size and scale with it, while the minimap markers and the coin use fixed pixel
 * positions and need the canvas size they were laid out for. No state is kept between calls, and
 * the variety in hills and buildings comes from arithmetic, not random numbers, so the same
 * arguments give the same picture.
 */
#include "assets/Artwork.hpp"

#include <cmath>
#include <vector>

namespace {
constexpr float Pi = 3.14159265f;
using Points = std::vector<std::pair<float, float>>;

// The paint ignores x and holds the end colours outside y0 to y1. With y0 = 0 and y1 = 32, y = 8
// is a quarter of the way to the bottom colour. The two bounds must differ, as their difference is
// the divisor.
PictureCanvas::Paint Vertical(Rgba top, Rgba bottom, float y0, float y1) {
    return [=](float, float y) {
        return top.Mixed(bottom, std::clamp((y - y0) / (y1 - y0), 0.0f, 1.0f));
    };
}

// A ridge of hills across the picture: a baseline with peaks from a few sine waves.
void Ridge(PictureCanvas& c, float base, float height, float seed, Rgba colour) {
    // The outline starts in the bottom left corner and ends in the bottom right one, so everything
    // below the ridge is filled.
    Points points{{0.0f, static_cast<float>(c.height())}};
    // Samples every 4 pixels; a width divisible by 4, such as 320, puts the last sample exactly on
    // the right edge.
    for (int x = 0; x <= c.width(); x += 4) {
        float t = static_cast<float>(x) / c.width();
        // The bracket stays between 0.1 and 1, because the two waves add at most 0.45 either way
        // to 0.55. Peaks therefore rise no higher than height above base.
        float y = base - height * (0.55f + 0.3f * std::sin(t * 7.0f + seed) +
                                   0.15f * std::sin(t * 19.0f + seed * 2.3f));
        points.push_back({static_cast<float>(x), y});
    }
    points.push_back({static_cast<float>(c.width()), static_cast<float>(c.height())});
    c.Polygon(points, colour);
}

void Skyline(PictureCanvas& c, float base, Rgba wall, Rgba window) {
    float x = 0;
    for (int i = 0; x < c.width(); ++i) {
        // The remainders give widths of 22, 34, 46, 28, 40 and heights of 40, 96, 54, 110 and so
        // on. Cycles of 5 and 7 share no factor, so a building's width and height pair returns
        // after 35 buildings.
        float w = 22.0f + static_cast<float>((i * 37) % 5) * 6;
        float h = 40.0f + static_cast<float>((i * 53) % 7) * 14;
        c.Rect(x, base - h, w - 3, h, wall);
        // Windows in one row of a building are lit or dark together: a step of 7 in wx adds 21 to
        // the sum, three whole sevens, which leaves the remainder by 3 unchanged.
        for (float wy = base - h + 6; wy < base - 8; wy += 10)
            for (float wx = x + 4; wx < x + w - 8; wx += 7)
                if ((static_cast<int>(wx * 3 + wy) / 7) % 3 != 0) c.Rect(wx, wy, 3, 4, window);
        x += w;
    }
}

// Colours are 0xRRGGBB. With city set, far colours the walls and near goes unused.
struct EpisodeLook {
    unsigned skyTop, skyBottom, sun, far, near;
    bool city;
};

const EpisodeLook Looks[] = {
    {0xf7b267, 0xf4845f, 0xfff1c1, 0xc9844a, 0x8f4f25, false}, // desert
    {0x6fc3ee, 0xd6f0ff, 0xfff6b0, 0x4f8a3c, 0x2b5a27, false}, // forest
    {0x9fb3cf, 0xf2f5f9, 0xffffff, 0xc9d3df, 0x7d8ba0, false}, // snow
    {0x0b1026, 0x2b3a67, 0xe8ecf5, 0x1a1f33, 0x10131f, true},  // city at night
    {0x3b0d0d, 0xb2431c, 0xffb347, 0x3a1f1a, 0x1f1210, false}, // volcano
    {0x2f4f4f, 0x88ab88, 0xd9f2c4, 0x3c5a3c, 0x22361f, false}, // swamp
    {0x5b2a86, 0xe07a5f, 0xffe3a3, 0x6b3f69, 0x2e1b3b, false}, // canyon at dusk
};
} // namespace

namespace Artwork {
void Episode(PictureCanvas& c, int episode) {
    // Episodes beyond the table start over, so episode 7 gets the desert again.
    const EpisodeLook& look = Looks[episode % (sizeof Looks / sizeof Looks[0])];
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    c.VerticalGradient(Rgba::Hex(look.skyTop), Rgba::Hex(look.skyBottom));
    c.Circle(w * 0.75f, h * 0.3f, h * 0.12f, Rgba::Hex(look.sun));
    if (look.city) {
        Skyline(c, h * 0.82f, Rgba::Hex(look.far), Rgba::Hex(0xffd36b, 0.8f));
    } else {
        // The episode number shifts the waves, giving each landscape its own outline. The near
        // ridge has a different seed so that it doesn't echo the far one, and comes second to
        // cover its foot.
        Ridge(c, h * 0.7f, h * 0.35f, static_cast<float>(episode), Rgba::Hex(look.far));
        Ridge(c, h * 0.85f, h * 0.25f, static_cast<float>(episode) * 1.7f + 1,
              Rgba::Hex(look.near));
    }
}

// The variant indexes three-entry tables unchecked, so it must be 0, 1 or 2.
void Loading(PictureCanvas& c, int variant) {
    const unsigned tops[3] = {0x1a1430, 0x0e1a2b, 0x0f2418};
    const unsigned bottoms[3] = {0x3d2f66, 0x26415f, 0x2f5a3a};
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    c.VerticalGradient(Rgba::Hex(tops[variant]), Rgba::Hex(bottoms[variant]));
    // The bands lean right by 0.6 of the height, 216 pixels on a 360-pixel picture, so they start
    // at x = -280 to reach the top left corner too.
    for (int i = -4; i < 12; ++i) {
        float x0 = static_cast<float>(i) * 70;
        c.Polygon({{x0, h}, {x0 + 30, h}, {x0 + 30 + h * 0.6f, 0}, {x0 + h * 0.6f, 0}},
                  Rgba{1, 1, 1, 0.03f});
    }
    // Moves the sight with the variant: 0.25, 0.43 or 0.61 of the width.
    float cx = w * (0.25f + 0.18f * static_cast<float>(variant)), cy = h * 0.42f;
    Rgba sight{1, 1, 1, 0.12f};
    c.Ring(cx, cy, h * 0.3f, h * 0.3f - 6, sight);
    c.Ring(cx, cy, h * 0.12f, h * 0.12f - 4, sight);
    c.Rect(cx - h * 0.4f, cy - 2, h * 0.8f, 4, sight);
    c.Rect(cx - 2, cy - h * 0.4f, 4, h * 0.8f, sight);
    c.CentredText("TARNVALE", w / 2, h * 0.45f, 9, Rgba::Hex(0xffffff));
    c.CentredText("LOADING", w / 2, h * 0.68f, 4, Rgba::Hex(0xffc857));
}

void MenuBackground(PictureCanvas& c) {
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    c.VerticalGradient(Rgba::Hex(0x101827), Rgba::Hex(0x2a3b52));
    Skyline(c, h, Rgba::Hex(0x0c121d, 0.8f), Rgba::Hex(0xffd36b, 0.25f));
    c.Ring(w * 0.72f, h * 0.38f, h * 0.28f, h * 0.28f - 5, Rgba{1, 1, 1, 0.07f});
    c.Rect(w * 0.72f - h * 0.36f, h * 0.38f - 2, h * 0.72f, 4, Rgba{1, 1, 1, 0.07f});
    c.Rect(w * 0.72f - 2, h * 0.38f - h * 0.36f, 4, h * 0.72f, Rgba{1, 1, 1, 0.07f});
}

void RankingRow(PictureCanvas& c, unsigned light, unsigned dark, float alpha) {
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    c.RoundedRect(0, 0, w, h, h * 0.2f,
                  Vertical(Rgba::Hex(light, alpha), Rgba::Hex(dark, alpha), 0, h));
    // A highlight inset by the corner radius at both ends, so it stays clear of the round corners:
    // on a 256 x 32 row it runs from 6.4 to 249.6.
    c.Rect(h * 0.2f, 1, w - h * 0.4f, 1, Rgba{1, 1, 1, 0.12f});
}

void RankDisc(PictureCanvas& c, unsigned light, unsigned dark) {
    float r = static_cast<float>(c.width()) / 2;
    c.Circle(r, r, r - 1, Rgba::Hex(dark));
    // The light face has a radius 5 pixels smaller than the dark disc beneath, which leaves that
    // disc showing as a rim. The radius comes from the width, so the canvas must be square.
    c.FillShape([r](float x,
                    float y) { return (x - r) * (x - r) + (y - r) * (y - r) <= (r - 6) * (r - 6); },
                Vertical(Rgba::Hex(light), Rgba::Hex(light).Mixed(Rgba::Hex(dark), 0.5f), 0, 2 * r),
                0, 0, 2 * r, 2 * r);
    c.FillShape(RoundedRectShape(r * 0.45f, r * 0.3f, r * 1.1f, r * 0.5f, r * 0.25f),
                Rgba{1, 1, 1, 0.25f}, 0, 0, 2 * r, 2 * r);
}

void Avatar(PictureCanvas& c, unsigned colour) {
    float r = static_cast<float>(c.width()) / 2;
    c.Circle(r, r, r - 1, Rgba::Hex(colour));
    Rgba person = Rgba::Hex(colour).Mixed(Rgba::Hex(0xffffff), 0.8f);
    c.Circle(r, r * 0.78f, r * 0.32f, person);
    // Shoulders: the top of a wide disc, cut off by the avatar's round edge.
    c.FillShape(
        [r](float x, float y) {
            // The shoulder disc has a radius of about 0.71r, so its top is near 1.04r and overlaps
            // the head, whose lower edge is at 1.1r.
            float dx = x - r, dy = y - r * 1.75f;
            return dx * dx + dy * dy <= r * r * 0.5f &&
                   (x - r) * (x - r) + (y - r) * (y - r) <= (r - 1) * (r - 1);
        },
        person, 0, 0, 2 * r, 2 * r);
}

void Flag(PictureCanvas& c, unsigned first, unsigned second, unsigned third, bool vertical) {
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const unsigned stripes[3] = {first, second, third};
    for (int i = 0; i < 3; ++i) {
        // The extra pixel makes neighbouring stripes overlap, hiding the seam that thirds such as
        // 32 / 3 would leave; the next stripe covers the surplus.
        if (vertical)
            c.Rect(w * i / 3, 0, w / 3 + 1, h, Rgba::Hex(stripes[i]));
        else
            c.Rect(0, h * i / 3, w, h / 3 + 1, Rgba::Hex(stripes[i]));
    }
}

void MinimapPlayer(PictureCanvas& c) {
    // Laid out for 32 x 32: a white arrowhead with a smaller green one inside, so the white
    // remains as an outline.
    c.Polygon({{16, 1}, {30, 30}, {16, 23}, {2, 30}}, Rgba::Hex(0xffffff));
    c.Polygon({{16, 6}, {26, 27}, {16, 21}, {6, 27}}, Rgba::Hex(0x3ddc6a));
}

void MinimapEnemy(PictureCanvas& c) {
    c.Circle(12, 12, 11, Rgba::Hex(0x400000));
    c.Circle(12, 12, 8.5f, Rgba::Hex(0xff3b30));
}

void Coin(PictureCanvas& c) {
    c.Circle(32, 32, 30, Rgba::Hex(0xb8860b));
    c.Circle(32, 32, 26, Rgba::Hex(0xf5c542));
    c.Ring(32, 32, 21, 18, Rgba::Hex(0xd9a521));
    c.CentredText("C", 32, 32, 3, Rgba::Hex(0x9c6f08));
}

// White, so the image's colour tints it.
void Dot(PictureCanvas& c) {
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    // The half-pixel inset keeps the soft edge inside the picture.
    c.Circle(w * 0.5f, h * 0.5f, w * 0.5f - 0.5f, Rgba::Hex(0xffffff));
}

// A thin white circle, tinted like the dot: the crosshair's circle.
void Ring(PictureCanvas& c) {
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    c.Ring(w * 0.5f, h * 0.5f, w * 0.5f - 0.5f, w * 0.5f - 5.0f, Rgba::Hex(0xffffff));
}

void AppIcon(PictureCanvas& c) {
    const float size = static_cast<float>(c.width()), mid = size * 0.5f;
    c.VerticalGradient(Rgba::Hex(0x2f3a48), Rgba::Hex(0x10151c));
    const Rgba gold = Rgba::Hex(0xf5c542);
    c.Ring(mid, mid, size * 0.30f, size * 0.26f, gold);
    c.Circle(mid, mid, size * 0.035f, gold);
    // Each arm runs from 0.36 of the size inward to 0.19, so it crosses the ring between 0.26 and
    // 0.30 and leaves a gap around the centre dot.
    const float arm = size * 0.17f, thick = size * 0.04f;
    c.Rect(mid - thick * 0.5f, mid - size * 0.36f, thick, arm, gold);
    c.Rect(mid - thick * 0.5f, mid + size * 0.36f - arm, thick, arm, gold);
    c.Rect(mid - size * 0.36f, mid - thick * 0.5f, arm, thick, gold);
    c.Rect(mid + size * 0.36f - arm, mid - thick * 0.5f, arm, thick, gold);
}
} // namespace Artwork
