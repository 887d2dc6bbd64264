/*
 * Lists the pictures to generate, pairing a slash-separated name and a pixel size with the
 * function that draws it. Nothing is drawn while the list is built; a recipe's function does that
 * later, on the canvas it is given. Drawings that need arguments are wrapped in lambdas capturing
 * by value, because the tables and loop variables here are gone by then. Others are passed as
 * plain functions. The sizes matter to drawings with fixed coordinates and to those that assume a
 * square.
 */
#include "assets/Pictures.hpp"

#include "assets/Artwork.hpp"
#include "assets/EffectArt.hpp"
#include "assets/SurfaceArt.hpp"
#include "assets/TalentArt.hpp"

std::vector<PictureRecipe> AllPictures() {
    using namespace Artwork;
    std::vector<PictureRecipe> pictures;
    // One per episode of the configured campaign, whose ids count from 0.
    for (int e = 0; e <= 3; ++e)
        pictures.push_back(
            {"Episodes/" + std::to_string(e), 320, 200, [e](PictureCanvas& c) { Episode(c, e); }});

    // One per loading overlay picture.
    for (int v = 0; v <= 2; ++v)
        pictures.push_back(
            {"Loading/" + std::to_string(v), 640, 360, [v](PictureCanvas& c) { Loading(c, v); }});

    // The rankings screen: a disc per rank, row backgrounds, player pictures and flags.
    struct Metal {
        // Completes the recipe's name, so "Gold" becomes "Rankings/RankGold".
        const char* rank;
        unsigned light, dark;
    };
    const Metal metals[] = {{"Gold", 0xf3d36b, 0xa07b1c},
                            {"Silver", 0xe8ecf0, 0x8a9099},
                            {"Bronze", 0xe09a5a, 0x7a4a1c},
                            {"Plain", 0xa9b4c2, 0x4a5563}};
    for (const Metal& m : metals)
        pictures.push_back({std::string("Rankings/Rank") + m.rank, 64, 64,
                            [m](PictureCanvas& c) { RankDisc(c, m.light, m.dark); }});
    // Light shade first, then dark: the row's gradient runs from the one at the top to the other
    // at the bottom.
    const unsigned rows[4][2] = {
        {0x3a4656, 0x222a35}, {0x34404f, 0x1f2630}, {0x2f3a48, 0x1b222b}, {0x3d4a5c, 0x262f3b}};
    for (int i = 0; i < 4; ++i)
        pictures.push_back({"Rankings/Row" + std::to_string(i), 256, 32,
                            [light = rows[i][0], dark = rows[i][1]](PictureCanvas& c) {
                                // Slightly see-through, so a little of what lies behind the row
                                // shows.
                                RankingRow(c, light, dark, 0.95f);
                            }});
    const unsigned avatars[4] = {0x2e7aa6, 0x6a4aa6, 0x3a9a5a, 0xc04a44};
    for (int i = 0; i < 4; ++i)
        pictures.push_back({"Rankings/Avatar" + std::to_string(i), 64, 64,
                            [colour = avatars[i]](PictureCanvas& c) { Avatar(c, colour); }});
    struct FlagRow {
        // In drawing order: left to right when vertical is set, otherwise top to bottom.
        unsigned a, b, c;
        bool vertical;
    };
    const FlagRow flags[6] = {
        {0x0055a4, 0xffffff, 0xef4135, true}, {0x000000, 0xdd0000, 0xffce00, false},
        {0x009246, 0xffffff, 0xce2b37, true}, {0xae1c28, 0xffffff, 0x21468b, false},
        {0x169b62, 0xffffff, 0xff883e, true}, {0xed2939, 0xffffff, 0xed2939, false}};
    for (int i = 0; i < 6; ++i)
        pictures.push_back(
            {"Rankings/Flag" + std::to_string(i), 48, 32,
             [f = flags[i]](PictureCanvas& c) { Flag(c, f.a, f.b, f.c, f.vertical); }});

    // Named after what each talent does, as the talents screen looks them up.
    struct TalentRow {
        const char* effect;
        // A plain function pointer is enough, as these drawings need nothing but the canvas.
        void (*draw)(PictureCanvas&);
    };
    // The effect is part of the picture's name, so changing the text here changes the key that the
    // screen must ask for.
    for (const TalentRow& row : {TalentRow{"HeadshotBonus", TalentArt::Marksman},
                                 TalentRow{"MaxHealth", TalentArt::Toughness},
                                 TalentRow{"ReloadSpeed", TalentArt::QuickHands},
                                 TalentRow{"RecoilControl", TalentArt::SteadyAim},
                                 TalentRow{"HealthKit", TalentArt::FieldMedic},
                                 TalentRow{"MoveSpeed", TalentArt::Sprinter}})
        pictures.push_back({std::string("Talents/") + row.effect, 96, 96, row.draw});

    // Both minimap sizes follow from fixed coordinates: the arrow extends to 30 on each axis, and
    // the enemy disc is centred on 12 with radius 11.
    pictures.push_back({"Minimap/Player", 32, 32, MinimapPlayer});
    pictures.push_back({"Minimap/Enemy", 24, 24, MinimapEnemy});

    pictures.push_back({"Menu/Background", 640, 360, MenuBackground});
    // The browser build's icons, for the web app manifest.
    for (int size : {192, 512})
        pictures.push_back({"Web/Icon" + std::to_string(size), size, size, AppIcon});
    // The coin is centred on (32, 32) with radius 30, so it needs 64 x 64.
    pictures.push_back({"Menu/Coin", 64, 64, Coin});
    pictures.push_back({"Menu/Dot", 64, 64, Dot});
    // The same drawing as the menu's dot, listed again so that it exists under both names.
    pictures.push_back({"UI/Dot", 64, 64, Dot});
    pictures.push_back({"UI/Ring", 64, 64, Ring});
    // Not square, which suits this drawing because it scales each axis separately.
    pictures.push_back({"UI/DamageVignette", 256, 144, EffectArt::Vignette});
    pictures.push_back({"UI/HitMarker", 64, 64, EffectArt::HitMarker});
    // At this width the clear disc is 1024 * 720 / 2048 = 360 pixels across.
    pictures.push_back({"UI/Scope", 1024, 1024, EffectArt::Scope});

    // The effects are square because their drawings measure both axes by the width.
    pictures.push_back({"Effects/MuzzleFlash", 64, 64, EffectArt::MuzzleFlash});
    pictures.push_back({"Effects/Spark", 64, 64, EffectArt::Spark});
    pictures.push_back({"Effects/Puff", 64, 64, EffectArt::Puff});
    pictures.push_back({"Effects/BulletHole", 32, 32, EffectArt::BulletHole});

    // One per Surface of the renderer but Painted; the name is the enumerator's.
    struct SurfaceRow {
        const char* name;
        void (*draw)(PictureCanvas&);
    };
    const SurfaceRow surfaces[] = {
        {"Concrete", SurfaceArt::Concrete}, {"Brick", SurfaceArt::Brick},
        {"Crate", SurfaceArt::Crate},       {"Sand", SurfaceArt::Sand},
        {"Metal", SurfaceArt::Metal},       {"Grass", SurfaceArt::Grass},
        {"Snow", SurfaceArt::Snow},         {"Asphalt", SurfaceArt::Asphalt},
    };
    // The texture's name comes straight from the table, as in "Textures/Brick", so a new surface
    // needs just one more row there.
    for (const SurfaceRow& s : surfaces)
        pictures.push_back({std::string("Textures/") + s.name, 128, 128, s.draw});
    return pictures;
}
