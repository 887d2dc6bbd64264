/*
 * Builds draw lists from small scenes and checks which records come out, and with what values. The
 * fixture supplies a camera at height 1.6; a test sets up its objects, calls Build with that
 * camera and reads the parts, quads, lights, shadows or lighting. Build has to come after the
 * scene is set up, and building again on the same list brings its lighting up to date.
 */
#include "app/render/WorldDrawList.hpp"

#include "app/AppFixture.hpp"

#include <gtest/gtest.h>

namespace {
struct WorldDrawListTest : AppFixture {
    Camera* camera = nullptr;
    WorldDrawList list;
    void SetUp() override {
        AppFixture::SetUp();
        camera = MakeCamera({0, 1.6f, 0}, {0, 0, 0});
    }
};

TEST_F(WorldDrawListTest, WhatTheCameraCarriesIsItsOwnLayerAndTheRestIsTheWorld) {
    MakeBox("Wall", {0, 1, 5}, {4, 2, 0.5f}, Color::red());
    GameObject* gun = GameObject::Create("Gun", camera->transform);
    gun->AddComponent<BoxRenderer>();
    // Hangs from the gun and not from the camera itself, so the layer has to hold for indirect
    // children too.
    GameObject* flash = GameObject::Create("Flash", gun->transform);
    flash->AddComponent<BillboardRenderer>();
    list.Build(*camera);
    ASSERT_EQ(list.parts.size(), 2u);
    // Only the wall was given red, so a part of another colour is taken to be the gun.
    for (const PartRecord& p : list.parts)
        EXPECT_EQ(p.layer, p.color == Color::red() ? DrawLayer::World : DrawLayer::InHand);
    ASSERT_EQ(list.quads.size(), 1u);
    EXPECT_EQ(list.quads[0].layer, DrawLayer::InHand);
}

TEST_F(WorldDrawListTest, InactiveObjectsAndDisabledRenderersAreNotDrawn) {
    MakeBox("Hidden", {0, 0, 5}, Vector3::one(), Color::red())->gameObject->SetActive(false);
    MakeBox("Off", {0, 0, 5}, Vector3::one(), Color::red())->SetEnabled(false);
    GameObject* parent = MakeBox("Parent", {0, 0, 5}, Vector3::one(), Color::red())->gameObject;
    // The child is never switched off itself; it must drop out because its parent is inactive.
    MakeBox("Child", {0, 1, 0}, Vector3::one(), Color::red(), parent->transform);
    parent->SetActive(false);
    MakeBox("Shown", {0, 0, 5}, Vector3::one(), Color::green());
    list.Build(*camera);
    ASSERT_EQ(list.parts.size(), 1u);
    EXPECT_EQ(list.parts[0].color, Color::green());
}

TEST_F(WorldDrawListTest, APartIsPlacedByItsObjectsTurnAndScale) {
    BoxRenderer* box = MakeBox("Crate", {2, 0, 5}, {1, 2, 3}, Color::white());
    // The centre is an offset in the object's own space. Neither a turn about y nor a scale along
    // x changes (0, 1, 0), so the object at (2, 0, 5) gets its part at (2, 1, 5).
    box->center = {0, 1, 0};
    box->transform->localScale = {2, 1, 1};
    box->transform->localRotation = Quaternion::Euler(0, 90, 0);
    list.Build(*camera);
    const PartRecord& p = list.parts.at(0);
    auto near = [](Vector3 a, Vector3 b) { return (a - b).magnitude() < 1e-4f; };
    EXPECT_TRUE(near(p.center, {2, 1, 5})) << ToString(p.center);
    // Local x (1 m, scaled to 2) now points along world -z; local z (3 m) along +x.
    EXPECT_TRUE(near(p.axes[0], {0, 0, -2})) << ToString(p.axes[0]);
    // The axes span the whole box and not half of it: a height of 2 gives a length of 2.
    EXPECT_TRUE(near(p.axes[1], {0, 2, 0})) << ToString(p.axes[1]);
    EXPECT_TRUE(near(p.axes[2], {3, 0, 0})) << ToString(p.axes[2]);
}

TEST_F(WorldDrawListTest, OnlyTheLightsNearestTheCameraAreKept) {
    // Lights are made from far to near, at z 50, 45, 40 and so on, so keeping simply the first
    // ones would fail. Three are too many, which leaves 50 - 15 = 35 as the farthest allowed.
    for (int i = 0; i < WorldDrawList::MaxLights + 3; ++i) {
        GameObject* go = GameObject::Create("Light");
        go->transform->localPosition = {0, 0, 50.0f - static_cast<float>(i) * 5};
        go->AddComponent<PointLight>();
    }
    list.Build(*camera);
    ASSERT_EQ(static_cast<int>(list.lights.size()), WorldDrawList::MaxLights);
    for (const LightRecord& light : list.lights)
        EXPECT_LE(light.position.z, 50.0f - 3 * 5) << "a far light was kept";
}

TEST_F(WorldDrawListTest, TheScenesLightIsUsedAndItsDefaultsWithoutOne) {
    // The scene holds no SceneLighting yet, so the values must match those of a freshly made one.
    list.Build(*camera);
    const SceneLighting defaults;
    EXPECT_EQ(list.lighting.fog, defaults.fogColor);
    // Light travels along sunDirection and towardsSun points back against it at unit length, hence
    // the minus and the normalizing.
    EXPECT_NEAR(list.lighting.towardsSun.y, -defaults.sunDirection.normalized().y, 1e-5f);

    auto* lighting = GameObject::Create("Light")->AddComponent<SceneLighting>();
    lighting->fogColor = Color::Hex(0x102030);
    lighting->sunIntensity = 2;
    list.Build(*camera);
    EXPECT_EQ(list.lighting.fog, Color::Hex(0x102030));
    // The intensity is already multiplied into the sun's colour.
    EXPECT_FLOAT_EQ(list.lighting.sun.r, defaults.sunColor.r * 2);
}

TEST_F(WorldDrawListTest, AShadowLiesOnItsGroundUnderItsObject) {
    GameObject* enemy = GameObject::Create("Enemy");
    enemy->transform->localPosition = {3, 0.9f, 7};
    auto* shadow = enemy->AddComponent<BlobShadow>();
    shadow->groundHeight = 0.25f;
    list.Build(*camera);
    ASSERT_EQ(list.shadows.size(), 1u);
    // The shadow keeps the enemy's x and z, but its height is groundHeight, not the enemy's 0.9.
    EXPECT_EQ(list.shadows[0].center, Vector3(3, 0.25f, 7));
}
} // namespace
