/*
 * Sets up small scenes, has a WorldDrawList gather them for a camera, and reads back the records
 * of parts, quads, lights, shadows and lighting. The same list is often built twice with a change
 * to the scene in between, since a later Build must neither keep what has gone nor miss what is
 * new. Positions are compared in world space, so parents, turns and scales have to be worked into
 * the records. The last tests need no scene: they ask Reaches whether a light's range touches a
 * part's box.
 */
#include "app/render/WorldDrawList.hpp"

#include "app/AppFixture.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {
struct WorldDrawListTest : AppFixture {
    Camera* camera = nullptr;
    WorldDrawList list;
    void SetUp() override {
        AppFixture::SetUp();
        // Made after the base SetUp, so each test starts with a camera at eye height, 1.6 m,
        // looking along +z. Other positions in these tests are chosen with that in mind.
        camera = MakeCamera({0, 1.6f, 0}, {0, 0, 0});
    }
};

TEST_F(WorldDrawListTest, WhatTheCameraCarriesIsItsOwnLayerAndTheRestIsTheWorld) {
    MakeBox("Wall", {0, 1, 5}, {4, 2, 0.5f}, Color::red());
    GameObject* gun = GameObject::Create("Gun", camera->transform);
    gun->AddComponent<BoxRenderer>();
    // The flash hangs on the gun, not on the camera itself, so the layer has to follow from any
    // ancestor and not just the direct parent.
    GameObject* flash = GameObject::Create("Flash", gun->transform);
    flash->AddComponent<BillboardRenderer>();
    list.Build(*camera);
    ASSERT_EQ(list.parts.size(), 2u);
    // The two parts are told apart by colour, not by their order in the list. This needs the gun's
    // default colour to be something other than red.
    for (const PartRecord& p : list.parts)
        EXPECT_EQ(p.layer, p.color == Color::red() ? DrawLayer::World : DrawLayer::InHand);
    ASSERT_EQ(list.quads.size(), 1u);
    EXPECT_EQ(list.quads[0].layer, DrawLayer::InHand);
}

TEST_F(WorldDrawListTest, InactiveObjectsAndDisabledRenderersAreNotDrawn) {
    MakeBox("Hidden", {0, 0, 5}, Vector3::one(), Color::red())->gameObject->SetActive(false);
    MakeBox("Off", {0, 0, 5}, Vector3::one(), Color::red())->SetEnabled(false);
    GameObject* parent = MakeBox("Parent", {0, 0, 5}, Vector3::one(), Color::red())->gameObject;
    // The child is never switched off itself; it must vanish because its parent is inactive.
    MakeBox("Child", {0, 1, 0}, Vector3::one(), Color::red(), parent->transform);
    parent->SetActive(false);
    MakeBox("Shown", {0, 0, 5}, Vector3::one(), Color::green());
    list.Build(*camera);
    ASSERT_EQ(list.parts.size(), 1u);
    EXPECT_EQ(list.parts[0].color, Color::green());
}

TEST_F(WorldDrawListTest, APartIsPlacedByItsObjectsTurnAndScale) {
    BoxRenderer* box = MakeBox("Crate", {2, 0, 5}, {1, 2, 3}, Color::white());
    // The centre is an offset in the box's own space. It lies along the axis of the turn, so it
    // only lifts the part by 1, from (2, 0, 5) to (2, 1, 5).
    box->center = {0, 1, 0};
    box->transform->localScale = {2, 1, 1};
    box->transform->localRotation = Quaternion::Euler(0, 90, 0);
    list.Build(*camera);
    const PartRecord& p = list.parts.at(0);
    auto near = [](Vector3 a, Vector3 b) { return (a - b).magnitude() < 1e-4f; };
    EXPECT_TRUE(near(p.center, {2, 1, 5})) << ToString(p.center);
    // Local x (1 m, scaled to 2) now points along world -z; local z (3 m) along +x.
    EXPECT_TRUE(near(p.axes[0], {0, 0, -2})) << ToString(p.axes[0]);
    // Axes hold the whole length of a side, not half of it: the box is 2 m high and the axis is 2
    // long.
    EXPECT_TRUE(near(p.axes[1], {0, 2, 0})) << ToString(p.axes[1]);
    EXPECT_TRUE(near(p.axes[2], {3, 0, 0})) << ToString(p.axes[2]);
}

TEST_F(WorldDrawListTest, OnlyTheLightsNearestTheCameraAreKept) {
    for (int i = 0; i < WorldDrawList::MaxLights + 3; ++i) {
        GameObject* go = GameObject::Create("Light");
        // Made from far to near, at z = 50, 45, 40 and so on, so keeping simply the first ones
        // made would fail. The three to be dropped are those beyond 35. This holds while MaxLights
        // is below 16: from there on the last light would lie 40 m or more behind the camera and
        // no longer be nearer than the third.
        go->transform->localPosition = {0, 0, 50.0f - static_cast<float>(i) * 5};
        go->AddComponent<PointLight>();
    }
    list.Build(*camera);
    ASSERT_EQ(static_cast<int>(list.lights.size()), WorldDrawList::MaxLights);
    for (const LightRecord& light : list.lights)
        EXPECT_LE(light.position.z, 50.0f - 3 * 5) << "a far light was kept";
}

TEST_F(WorldDrawListTest, TheScenesLightIsUsedAndItsDefaultsWithoutOne) {
    list.Build(*camera);
    // Never attached to an object; it only supplies the default values to compare with.
    const SceneLighting defaults;
    EXPECT_EQ(list.lighting.fog, defaults.fogColor);
    // The record points towards the sun while the component stores the way its light travels,
    // hence the minus sign, and it is brought to unit length.
    EXPECT_NEAR(list.lighting.towardsSun.y, -defaults.sunDirection.normalized().y, 1e-5f);

    auto* lighting = GameObject::Create("Light")->AddComponent<SceneLighting>();
    lighting->fogColor = Color::Hex(0x102030);
    lighting->sunIntensity = 2;
    list.Build(*camera);
    EXPECT_EQ(list.lighting.fog, Color::Hex(0x102030));
    // Colour and intensity reach the record already multiplied.
    EXPECT_FLOAT_EQ(list.lighting.sun.r, defaults.sunColor.r * 2);
}

TEST_F(WorldDrawListTest, AShadowLiesOnItsGroundUnderItsObject) {
    GameObject* enemy = GameObject::Create("Enemy");
    enemy->transform->localPosition = {3, 0.9f, 7};
    auto* shadow = enemy->AddComponent<BlobShadow>();
    // Taken as the height of the shadow itself, not as a distance below the object: the object's
    // 0.9 is replaced by 0.25, while x and z are kept.
    shadow->groundHeight = 0.25f;
    list.Build(*camera);
    ASSERT_EQ(list.shadows.size(), 1u);
    EXPECT_EQ(list.shadows[0].center, Vector3(3, 0.25f, 7));
}
// What was built once must follow what happens after it: each case changes the scene after a
// first Build, and the next Build must show the scene as it now stands.
struct ChangeCase {
    const char* name;
    // Gets the crate and the camera; the stack under the crate is reached as the crate's parent.
    std::function<void(GameObject& crate, Camera& camera)> change;
    bool drawn;
    Vector3 center; // where the crate's part is drawn, when it is
    // Only the case in which the camera takes the crate has to name another layer.
    DrawLayer layer = DrawLayer::World;
};

class WorldDrawListAfterAChange : public WorldDrawListTest,
                                  public ::testing::WithParamInterface<ChangeCase> {};

// The crate sits 1 m above a stack at (0, 0, 5), so it starts at (0, 1, 5). The first Build comes
// before the change on purpose: without it the second would have nothing out of date to correct.
TEST_P(WorldDrawListAfterAChange, ShowsTheSceneAsItNowStands) {
    GameObject* stack = GameObject::Create("Stack");
    stack->transform->localPosition = {0, 0, 5};
    GameObject* crate =
        MakeBox("Crate", {0, 1, 0}, Vector3::one(), Color::red(), stack->transform)->gameObject;
    list.Build(*camera);
    ASSERT_EQ(list.parts.size(), 1u);
    GetParam().change(*crate, *camera);
    Engine::Step(1.0f / 60); // what was destroyed goes at the end of the frame
    list.Build(*camera);
    ASSERT_EQ(list.parts.size(), GetParam().drawn ? 1u : 0u);
    // With nothing drawn there is no first part to look at below.
    if (!GetParam().drawn) return;
    EXPECT_LT((list.parts[0].center - GetParam().center).magnitude(), 1e-4f)
        << ToString(list.parts[0].center);
    EXPECT_EQ(list.parts[0].layer, GetParam().layer);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, WorldDrawListAfterAChange,
    ::testing::Values(
        ChangeCase{"Nothing", [](GameObject&, Camera&) {}, true, {0, 1, 5}},
        ChangeCase{"ItMoves",
                   [](GameObject& c, Camera&) {
                       // The position is local to the stack, so (2, 1, 0) becomes (2, 1, 5) in the
                       // world.
                       c.transform->localPosition = {2, 1, 0};
                   },
                   true,
                   {2, 1, 5}},
        ChangeCase{"WhatItStandsOnMoves",
                   [](GameObject& c, Camera&) {
                       c.transform->parent()->Translate({0, 0, 3}, Space::World);
                   },
                   true,
                   {0, 1, 8}},
        ChangeCase{"WhatItStandsOnTurns",
                   [](GameObject& c, Camera&) {
                       // A quarter turn about z swings the crate's offset from (0, 1, 0) to (-1,
                       // 0, 0), though its own transform is untouched.
                       c.transform->parent()->localRotation = Quaternion::Euler(0, 0, 90);
                   },
                   true,
                   {-1, 0, 5}},
        ChangeCase{"ItIsPutOnSomethingElse",
                   [](GameObject& c, Camera&) {
                       GameObject* shelf = GameObject::Create("Shelf");
                       shelf->transform->localPosition = {-3, 0, 4};
                       // With false the crate keeps its local position and so jumps to the new
                       // parent: (-3, 0, 4) plus (0, 1, 0) gives (-3, 1, 4). The camera case below
                       // works alike, from 1.6 to 2.6 m, and changes the layer as well.
                       c.transform->SetParent(shelf->transform, false);
                   },
                   true,
                   {-3, 1, 4}},
        ChangeCase{
            "TheCameraPicksItUp",
            [](GameObject& c, Camera& camera) { c.transform->SetParent(camera.transform, false); },
            true,
            {0, 2.6f, 0},
            DrawLayer::InHand},
        ChangeCase{"ItIsDestroyed", [](GameObject& c, Camera&) { Destroy(&c); }, false, {}},
        ChangeCase{"ItsRendererIsDestroyed",
                   [](GameObject& c, Camera&) { Destroy(c.GetComponent<BoxRenderer>()); },
                   false,
                   {}},
        ChangeCase{"ItsRendererIsDisabled",
                   [](GameObject& c, Camera&) { c.GetComponent<BoxRenderer>()->SetEnabled(false); },
                   false,
                   {}},
        ChangeCase{
            "WhatItStandsOnIsDeactivated",
            [](GameObject& c, Camera&) { c.transform->parent()->gameObject->SetActive(false); },
            false,
            {}},
        ChangeCase{"ItIsHiddenAndShownAgain",
                   [](GameObject& c, Camera&) {
                       // Both calls come between two Builds, so the list never sees the hidden
                       // state and must still end with exactly one part.
                       c.SetActive(false);
                       c.SetActive(true);
                   },
                   true,
                   {0, 1, 5}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(WorldDrawListTest, WhatIsMadeAfterTheFirstBuildIsDrawnToo) {
    // An empty first Build must not settle what later ones look for.
    list.Build(*camera);
    EXPECT_TRUE(list.parts.empty());
    MakeBox("Late", {1, 0, 5}, Vector3::one(), Color::red());
    GameObject* flash = GameObject::Create("Flash");
    flash->AddComponent<BillboardRenderer>();
    GameObject* light = GameObject::Create("Light");
    light->transform->localPosition = {0, 3, 4};
    light->AddComponent<PointLight>();
    GameObject* copy = Instantiate(flash, Vector3(0, 0, 9), Quaternion::identity());
    list.Build(*camera);
    EXPECT_EQ(list.parts.size(), 1u);
    ASSERT_EQ(list.quads.size(), 2u);
    // Quads come in the order they were made, the original at the origin first and its copy
    // second.
    EXPECT_EQ(list.quads[1].center, copy->transform->position());
    ASSERT_EQ(list.lights.size(), 1u);
    EXPECT_EQ(list.lights[0].position, Vector3(0, 3, 4));
}
struct ReachCase {
    const char* name;
    // Given in the floor's own unturned directions; the test turns it together with the floor.
    Vector3 light;
    float range;
    bool reaches;
};
// Reaches works on plain records, so no scene or engine set-up is needed.
class LightReach : public ::testing::TestWithParam<ReachCase> {};

// A floor 60 m across and 1 m thick, turned 30 degrees about the vertical, its top at 0.
TEST_P(LightReach, ALightReachesAPartWhereItsRangeComesIntoThePartsBox) {
    const ReachCase& c = GetParam();
    const Quaternion turn = Quaternion::Euler(0, 30, 0);
    PartRecord floor;
    // Axes are full sides, so the floor extends 30 m each way from its middle; with its centre at
    // -0.5 it fills the heights from -1 to 0.
    floor.axes[0] = turn * Vector3(60, 0, 0);
    floor.axes[1] = {0, 1, 0};
    floor.axes[2] = turn * Vector3(0, 0, 60);
    floor.center = {0, -0.5f, 0};
    const LightRecord light{turn * c.light, Color::white(), c.range, 1};
    EXPECT_EQ(Reaches(light, floor), c.reaches);
}

// What counts is the distance to the nearest point of the turned box. From below, -3 is 2 m from
// the underside and within 2.6, while -5 is 4 m away and just outside 3.9. At 36 along an axis and
// 1 up the gap is about 6.1 against a range of 5; at 34 it is 4. The turn matters for the light at
// 36: a box along the world's axes around the turned floor would reach about 41 m each way and
// wrongly take it in.
INSTANTIATE_TEST_SUITE_P(
    Cases, LightReach,
    ::testing::Values(ReachCase{"overTheMiddle", {0, 1.5f, 0}, 2, true},
                      ReachCase{"overAFarCorner", {29, 1.5f, 29}, 2, true},
                      ReachCase{"underneath", {5, -3, 5}, 2.6f, true},
                      // Within the floor's half diagonal and the range of its middle.
                      ReachCase{"highAbove", {0, 8, 0}, 7, false},
                      ReachCase{"farBelow", {0, -5, 0}, 3.9f, false},
                      ReachCase{"beyondAnEdge", {36, 1, 0}, 5, false},
                      ReachCase{"justBeyondAnEdge", {34, 0, 0}, 5, true}),
    [](const auto& test) { return std::string(test.param.name); });
} // namespace
