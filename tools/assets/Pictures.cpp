#include "assets/Pictures.hpp"

#include "assets/Artwork.hpp"

std::vector<PictureSpec> AllPictures() {
    using namespace Artwork;
    std::vector<PictureSpec> pictures;
    for (int e = 1; e <= 6; ++e)
        pictures.push_back(
            {"Episodes/" + std::to_string(e), 320, 200, [e](PictureCanvas& c) { Episode(c, e); }});

    struct WeaponRow {
        const char* id;
        Gun gun;
    };
    const WeaponRow weapons[] = {
        {"AK47", {0.30f, 0.34f, 0.26f, 1, 2, false, false, 0x4a4f57, 0x9a632c}},
        {"M4", {0.28f, 0.32f, 0.26f, 2, 1, false, false, 0x3c4148, 0x3c4148}},
        {"MP5", {0.16f, 0.32f, 0.26f, 2, 2, false, false, 0x383c42, 0x383c42}},
        {"Shotgun", {0.40f, 0.26f, 0.20f, 1, 0, false, true, 0x5a5e64, 0x8a5526}},
        {"Sniper", {0.42f, 0.28f, 0.22f, 1, 1, true, false, 0x3f4d3f, 0x5b6b4b}},
        {"Pistol", {0.18f, 0.30f, 0.30f, 0, 3, false, false, 0x44474d, 0x2a2b2f}},
        {"Uzi", {0.10f, 0.34f, 0.34f, 0, 3, false, false, 0x3d4046, 0x3d4046}},
        {"Deagle", {0.22f, 0.34f, 0.32f, 0, 3, false, false, 0xb8bcc2, 0x2a2b2f}},
    };
    for (const WeaponRow& w : weapons)
        pictures.push_back({std::string("WeaponIcons/") + w.id, 256, 128,
                            [w](PictureCanvas& c) { WeaponIcon(c, w.gun, w.id); }});

    for (int v = 1; v <= 3; ++v)
        pictures.push_back(
            {"Loading/" + std::to_string(v), 640, 360, [v](PictureCanvas& c) { Loading(c, v); }});

    pictures.push_back(
        {"Ranking/Gold", 512, 64, [](PictureCanvas& c) { RankingRow(c, 0xf3d36b, 0xa07b1c, 1); }});
    pictures.push_back({"Ranking/Silver", 512, 64,
                        [](PictureCanvas& c) { RankingRow(c, 0xe8ecf0, 0x8a9099, 1); }});
    pictures.push_back({"Ranking/Bronze", 512, 64,
                        [](PictureCanvas& c) { RankingRow(c, 0xe09a5a, 0x7a4a1c, 1); }});
    pictures.push_back({"Ranking/Row", 512, 64,
                        [](PictureCanvas& c) { RankingRow(c, 0x3a4656, 0x222a35, 0.85f); }});

    pictures.push_back({"Minimap/Player", 32, 32, MinimapPlayer});
    pictures.push_back({"Minimap/Enemy", 24, 24, MinimapEnemy});
    pictures.push_back({"Minimap/Pickup", 24, 24, MinimapPickup});

    pictures.push_back({"UI/Panel", 128, 128, Panel});
    pictures.push_back({"UI/Button", 256, 80, Button});
    pictures.push_back({"UI/Coin", 64, 64, Coin});
    pictures.push_back({"UI/Dot", 16, 16, Dot});
    pictures.push_back({"UI/Lock", 64, 64, Lock});
    pictures.push_back({"UI/Star", 64, 64, Star});
    return pictures;
}
