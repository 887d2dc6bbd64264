#include "app/render/WarmUpList.hpp"

#include "app/AppFixture.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RawImage.hpp"

#include <gtest/gtest.h>

namespace {
using WarmUpListTest = AppFixture;

// The effects of a shot wait hidden until it is fired: their pictures are loaded beforehand
// all the same, so that the first shot does not stop the game to decode them.
TEST_F(WarmUpListTest, ThePicturesOfHiddenEffectsAreAmongThoseLoadedBeforePlay) {
    GameObject* effects = GameObject::Create("Effects");
    GameObject* flash = GameObject::Create("Flash", effects->transform);
    flash->AddComponent<BillboardRenderer>()->spritePath = "Effects/MuzzleFlash";
    GameObject* hole = GameObject::Create("Hole", effects->transform);
    hole->AddComponent<DecalRenderer>()->spritePath = "Effects/BulletHole";
    effects->SetActive(false);
    GameObject::Create("Plain")->AddComponent<BillboardRenderer>();

    const std::set<std::string> pictures = PicturesOfLoadedScenes();
    EXPECT_EQ(pictures, (std::set<std::string>{"Effects/BulletHole", "Effects/MuzzleFlash"}));
    std::set<std::string> quads;
    for (const QuadRecord& q : MakeWarmUpList().quads)
        quads.insert(q.spritePath);
    EXPECT_EQ(quads, (std::set<std::string>{"", "Effects/BulletHole", "Effects/MuzzleFlash"}));
}

// A HUD's images wait hidden until the fight needs them (the damage tint): their pictures are
// loaded with the level all the same.
TEST_F(WarmUpListTest, ThePicturesOfHiddenImagesAreGatheredForTheUi) {
    Canvas* canvas = MakeCanvas("HUD");
    MakeImage("Tint", canvas->transform, {0, 0}, {10, 10})->spritePath = "UI/DamageVignette";
    GameObject* map = MakeRect("Map", canvas->transform, {0, 0}, {10, 10})->gameObject;
    map->AddComponent<RawImage>()->texturePath = "Minimap/Player";
    map->SetActive(false);
    MakeImage("Plain", canvas->transform, {0, 0}, {10, 10});
    GameObject::Create("Flash")->AddComponent<BillboardRenderer>()->spritePath =
        "Effects/MuzzleFlash";

    EXPECT_EQ(UiPicturesOfLoadedScenes(),
              (std::set<std::string>{"Minimap/Player", "UI/DamageVignette"}));
}
} // namespace
