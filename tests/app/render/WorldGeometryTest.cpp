/*
 * Builds small scenes of boxes and billboards and checks the list of screen polygons that
 * WorldGeometry makes of them: which faces are kept, how large they come out in pixels, how long
 * faces are cut, and in what order and layer they are drawn. A test places the camera with Look,
 * adds its objects and then calls Build, which needs that camera. The outcome is read from
 * polygons(), whose entries refer to vertices() through firstVertex and vertexCount. A polygon's
 * index is its turn in the drawing, so the order tests compare indices.
 */
#include "app/render/WorldGeometry.hpp"

#include "app/AppFixture.hpp"

#include <gtest/gtest.h>

namespace {
const Color Red = Color::red(), Blue = Color::blue(), Green = Color::green(), Grey = Color::grey();

struct WorldGeometryTest : AppFixture {
    Camera* camera = nullptr;
    WorldGeometry geometry;

    void Look(Vector3 from, Vector3 eulerAngles) { camera = MakeCamera(from, eulerAngles); }
    void Build() {
        // The black background lets fog only darken a colour, which Drawn relies on to tell the
        // families apart. At 1280 x 720 the middle column is 640.
        geometry.Build(CameraView::Of(*camera, 1280, 720), Color::black(), camera->transform);
    }
    // Polygons drawn in the colour family of `base` (shading and fog only scale it down),
    // by their drawing position.
    std::vector<int> Drawn(Color base) const {
        // Filled in ascending order, so front() is the first polygon drawn in that colour and
        // back() the last.
        std::vector<int> at;
        const auto& polygons = geometry.polygons();
        for (int i = 0; i < static_cast<int>(polygons.size()); ++i) {
            Color c = polygons[i].color;
            // A channel must be lit in both colours or in neither: a base of (1, 0, 0) matches
            // (0.4, 0, 0) but not (0.4, 0.4, 0.4).
            bool sameFamily = (base.r > 0) == (c.r > 0.01f) && (base.g > 0) == (c.g > 0.01f) &&
                              (base.b > 0) == (c.b > 0.01f);
            if (sameFamily) at.push_back(i);
        }
        return at;
    }
};

TEST_F(WorldGeometryTest, ABoxSeenHeadOnShowsOnlyItsFrontFace) {
    Look({0, 0, 0}, {0, 0, 0});
    MakeBox("Crate", {0, 0, 5}, {1, 1, 1}, Red);
    Build();
    ASSERT_EQ(geometry.polygons().size(), 1u);
    const ScreenPolygon& front = geometry.polygons()[0];
    EXPECT_EQ(front.vertexCount, 4);
    // One metre across at 4.5 m, 60 degrees up and down over 720 pixels.
    float focal = 360 / std::tan(30 * Mathf::Deg2Rad);
    // Half the face's width, as the largest distance from the middle column: 623.5 / 4.5 is about
    // 138.6 pixels across, so about 69.3 to each side.
    float width = 0;
    for (int i = 0; i < 4; ++i)
        width =
            std::max(width, std::fabs(geometry.vertices()[front.firstVertex + i].position.x - 640));
    EXPECT_NEAR(width * 2, focal / 4.5f, 0.5f);
}

TEST_F(WorldGeometryTest, ABoxSeenFromAboveACornerShowsThreeFaces) {
    // The camera looks down and to the left at the origin, so the top, the +x side and the -z side
    // face it and the other three turn away.
    Look({3, 3, -3}, {35, -45, 0});
    MakeBox("Crate", {0, 0, 0}, {1, 1, 1}, Red);
    Build();
    EXPECT_EQ(geometry.polygons().size(), 3u);
}

TEST_F(WorldGeometryTest, TheObjectsScaleAndTurnShapeTheBox) {
    Look({0, 0, 0}, {0, 0, 0});
    // Four metres long along x, then turned to point away: seen end on, it is one metre wide.
    BoxRenderer* beam = MakeBox("Beam", {0, 0, 10}, {4, 1, 1}, Red);
    beam->transform->localRotation = Quaternion::Euler(0, 90, 0);
    Build();
    // The camera sits between the planes of the beam's long sides, at x = -0.5 and 0.5, so both
    // turn away and the end alone is left.
    ASSERT_EQ(geometry.polygons().size(), 1u);
    const ScreenPolygon& end = geometry.polygons()[0];
    float minX = 1e9f, maxX = -1e9f;
    for (int i = 0; i < end.vertexCount; ++i) {
        minX = std::min(minX, geometry.vertices()[end.firstVertex + i].position.x);
        maxX = std::max(maxX, geometry.vertices()[end.firstVertex + i].position.x);
    }
    float focal = 360 / std::tan(30 * Mathf::Deg2Rad);
    EXPECT_NEAR(maxX - minX, focal / 8.0f, 0.5f); // its near end is 8 m away
}

TEST_F(WorldGeometryTest, FarThingsAreDrawnBeforeNearOnes) {
    Look({0, 1, 0}, {0, 0, 0});
    // The near box is made first, so drawing in order of creation would fail here.
    MakeBox("Near", {0.3f, 1, 4}, {1, 1, 1}, Red);
    MakeBox("Far", {-0.3f, 1, 12}, {1, 1, 1}, Blue);
    Build();
    auto near = Drawn(Red), far = Drawn(Blue);
    // front() and back() are undefined on an empty vector, so these checks must stop the test
    // first.
    ASSERT_FALSE(near.empty());
    ASSERT_FALSE(far.empty());
    EXPECT_LT(far.back(), near.front());
}

TEST_F(WorldGeometryTest, BigFacesAreCutIntoTilesOfAboutAMetre) {
    Look({0, 20, 0}, {90, 0, 0}); // straight down
    // Ten tiles by ten make the 100. The camera is above the middle, so the thin sides face away
    // and add none.
    BoxRenderer* floor = MakeBox("Floor", {0, 0, 0}, {10, 0.1f, 10}, Green);
    floor->large = true;
    Build();
    EXPECT_EQ(Drawn(Green).size(), 100u);
}

TEST_F(WorldGeometryTest, SmallFacesStayWholeAndLongOnesAreCutWithoutTheFlag) {
    struct Case {
        Vector3 size;
        std::size_t polygons;
    };
    const Case cases[] = {
        {{1.5f, 1.5f, 0.2f}, 1}, // under the split length: one face
        {{3, 1, 0.2f}, 3},       // three metres across: three tiles
    };
    for (const Case& c : cases) {
        // Without the reset the first panel would still be in the scene and its face would be
        // counted again. The camera is made after it for the same reason. The same geometry object
        // is built twice, so Build must also start from an empty list.
        Engine::Reset();
        Look({0, 0, -6}, {0, 0, 0});
        MakeBox("Panel", {0, 0, 0}, c.size, Red);
        Build();
        EXPECT_EQ(geometry.polygons().size(), c.polygons) << ToString(c.size);
    }
}

TEST_F(WorldGeometryTest, TheGroundGoesFirstEvenWhereItIsNearerThanWhatStandsOnIt) {
    Look({0, 1.7f, -6}, {10, 0, 0});
    // The top lies at y = -0.25 + 0.5 / 2 = 0, where the enemy (0.9 - 1.8 / 2) and the crate (0.5
    // - 1 / 2) stand. It reaches back to z = -10, under the camera at z = -6, so sorting by
    // distance alone would draw its nearest tiles over the enemy.
    BoxRenderer* floor = MakeBox("Floor", {0, -0.25f, 0}, {20, 0.5f, 20}, Green);
    floor->large = true;
    MakeBox("Enemy", {0, 0.9f, 0}, {0.6f, 1.8f, 0.4f}, Red);
    MakeBox("Crate", {3, 0.5f, 2}, {1, 1, 1}, Blue);
    Build();
    auto ground = Drawn(Green), enemy = Drawn(Red), crateFaces = Drawn(Blue);
    ASSERT_FALSE(ground.empty());
    ASSERT_FALSE(enemy.empty());
    EXPECT_LT(ground.back(), enemy.front());
    EXPECT_LT(ground.back(), crateFaces.front());
    for (int i : ground)
        EXPECT_EQ(geometry.polygons()[i].layer, DrawLayer::Ground);
    // The crate's top has the floor below it: it is no ground.
    for (int i : crateFaces)
        EXPECT_EQ(geometry.polygons()[i].layer, DrawLayer::World);
}

TEST_F(WorldGeometryTest, WhatTheCameraCarriesIsDrawnOverAWallInFrontOfIt) {
    Look({0, 1, 0}, {0, 0, 0});
    MakeBox("Wall", {0, 1, 0.4f}, {4, 4, 0.1f}, Grey);
    // The gun reaches from z = 0.35 to 0.85 and the wall's front is at 0.35, so by depth the wall
    // would cover it. It is a child of the transform that Build gets as its last argument.
    MakeBox("Gun", {0.2f, -0.2f, 0.6f}, {0.1f, 0.1f, 0.5f}, Red, camera->transform);
    Build();
    auto gun = Drawn(Red), wall = Drawn(Grey);
    ASSERT_FALSE(gun.empty());
    ASSERT_FALSE(wall.empty());
    EXPECT_GT(gun.front(), wall.back());
    for (int i : gun)
        EXPECT_EQ(geometry.polygons()[i].layer, DrawLayer::InHand);
}

TEST_F(WorldGeometryTest, InactiveObjectsAndDisabledRenderersAreNotDrawn) {
    Look({0, 0, 0}, {0, 0, 0});
    MakeBox("Hidden", {0, 0, 5}, {1, 1, 1}, Red)->gameObject->SetActive(false);
    MakeBox("Off", {1, 0, 5}, {1, 1, 1}, Red)->SetEnabled(false);
    GameObject* parent = GameObject::Create("Parent");
    MakeBox("Child", {0, 0, 6}, {1, 1, 1}, Red, parent->transform);
    // The child's own object and renderer stay switched on; the inactive parent alone has to hide
    // it.
    parent->SetActive(false);
    Build();
    EXPECT_TRUE(geometry.polygons().empty());
}

TEST_F(WorldGeometryTest, BillboardsFaceTheCameraAndNameTheirPicture) {
    Look({0, 0, 0}, {0, 30, 0});
    GameObject* flash = GameObject::Create("Flash");
    // Four metres straight ahead of the turned camera, about (2, 0, 3.46), hence the middle column
    // below. The object itself is not turned: a quad left square to the world axes would look
    // narrower than it is high, by a factor of about 0.87.
    flash->transform->localPosition = Quaternion::Euler(0, 30, 0) * Vector3(0, 0, 4);
    auto* billboard = flash->AddComponent<BillboardRenderer>();
    billboard->size = {1, 1};
    billboard->spritePath = "Minimap/Enemy";
    Build();
    ASSERT_EQ(geometry.polygons().size(), 1u);
    const ScreenPolygon& quad = geometry.polygons()[0];
    ASSERT_GE(quad.texture, 0);
    EXPECT_EQ(geometry.texturePaths()[quad.texture], "Minimap/Enemy");
    // Square on screen, whichever way the camera turned.
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (int i = 0; i < quad.vertexCount; ++i) {
        Vector2 p = geometry.vertices()[quad.firstVertex + i].position;
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    EXPECT_NEAR(maxX - minX, maxY - minY, 0.5f);
    EXPECT_NEAR((minX + maxX) / 2, 640, 0.5f);
}

TEST_F(WorldGeometryTest, FarAwayColoursFadeTowardsTheSky) {
    Look({0, 1, 0}, {0, 0, 0});
    camera->backgroundColor = Color::blue();
    MakeBox("Near", {0, 1, 5}, {1, 1, 1}, Red);
    MakeBox("Far", {0, 1, 60}, {1, 1, 1}, Red);
    // Called directly because the fixture's Build passes black. A red box has no blue of its own,
    // so any blue in the result comes from the background.
    geometry.Build(CameraView::Of(*camera, 1280, 720), camera->backgroundColor, camera->transform);
    // The near box covers the far one on screen, yet both are listed, the far one at index 0.
    ASSERT_EQ(geometry.polygons().size(), 2u);
    const ScreenPolygon& far = geometry.polygons()[0];
    const ScreenPolygon& near = geometry.polygons()[1];
    EXPECT_GT(far.color.b, near.color.b + 0.3f);
    EXPECT_GT(near.color.r, far.color.r);
}
} // namespace
