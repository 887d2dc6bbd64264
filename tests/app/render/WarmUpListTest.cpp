#include "app/render/WarmUpList.hpp"

#include "app/AppFixture.hpp"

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
} // namespace
