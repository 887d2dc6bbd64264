#include "app/render/CameraView.hpp"

#include "app/AppFixture.hpp"

#include <gtest/gtest.h>

namespace {
// 90 degrees up and down over a 200 x 100 viewport: one unit across at depth 1 is 50 pixels.
CameraView Straight() {
    return CameraView({0, 0, 0}, Quaternion::identity(), 90, 0.1f, 100, {0, 0, 200, 100});
}

ClipPolygon Polygon(std::initializer_list<Vector3> corners) {
    ClipPolygon p;
    for (Vector3 c : corners)
        p.Add({c, {0, 0}});
    return p;
}

struct ProjectionCase {
    Vector3 point;
    Vector2 pixel;
};

TEST(CameraViewProjection, PointsLandWhereTheFieldOfViewPutsThem) {
    const ProjectionCase cases[] = {
        {{0, 0, 1}, {100, 50}},   // straight ahead: the centre
        {{0, 1, 1}, {100, 0}},    // up at the half angle: the top edge (SDL y grows down)
        {{0, -1, 1}, {100, 100}}, // down: the bottom edge
        {{1, 0, 1}, {150, 50}},   // right
        {{2, 0, 2}, {150, 50}},   // the same ray further out
        {{-2, 0, 1}, {0, 50}},    // the left edge
    };
    CameraView view = Straight();
    for (const auto& c : cases) {
        Vector2 p = view.Project(view.ToCameraSpace(c.point));
        EXPECT_NEAR(p.x, c.pixel.x, 1e-3f) << ToString(c.point);
        EXPECT_NEAR(p.y, c.pixel.y, 1e-3f) << ToString(c.point);
    }
}

TEST(CameraViewProjection, ATurnedCameraSeesTheWorldTurnedBack) {
    // Turned 90 degrees to the right it looks along +x, with -z on its right.
    CameraView view({1, 2, 3}, Quaternion::Euler(0, 90, 0), 90, 0.1f, 100, {0, 0, 200, 100});
    Vector2 ahead = view.Project(view.ToCameraSpace({6, 2, 3}));
    EXPECT_NEAR(ahead.x, 100, 1e-3f);
    EXPECT_NEAR(ahead.y, 50, 1e-3f);
    EXPECT_GT(view.Project(view.ToCameraSpace({6, 2, 2})).x, 100);
    EXPECT_LT(view.ToCameraSpace({-4, 2, 3}).z, 0); // behind it
}

TEST(CameraViewProjection, CameraRectsCountFromTheBottomOfTheWindow) {
    Engine::Reset();
    Camera* camera = AppFixture::MakeCamera({0, 0, 0}, {0, 0, 0});
    camera->rect = {0.5f, 0, 0.5f, 0.5f}; // the lower right quarter
    CameraView view = CameraView::Of(*camera, 400, 200);
    Vector2 centre = view.Project({0, 0, 5});
    EXPECT_NEAR(centre.x, 300, 1e-3f);
    EXPECT_NEAR(centre.y, 150, 1e-3f);
    Engine::Reset();
}

TEST(CameraViewClip, KeepsWhatIsInViewAndDropsWhatIsNot) {
    CameraView view = Straight();
    EXPECT_EQ(view.Clip(Polygon({{-1, -1, 5}, {1, -1, 5}, {0, 1, 5}})).count, 3);
    EXPECT_EQ(view.Clip(Polygon({{-1, -1, -5}, {1, -1, -5}, {0, 1, -5}})).count, 0);    // behind
    EXPECT_EQ(view.Clip(Polygon({{-1, -1, 150}, {1, -1, 150}, {0, 1, 150}})).count, 0); // past far
    EXPECT_EQ(view.Clip(Polygon({{40, -1, 5}, {42, -1, 5}, {41, 1, 5}})).count, 0);     // far right
}

TEST(CameraViewClip, CutsAtTheNearPlaneSoNothingProjectsFromBehindTheEye) {
    CameraView view = Straight();
    // A thin floor strip running from behind the camera to in front of it.
    ClipPolygon cut = view.Clip(
        Polygon({{-0.1f, -0.1f, -2}, {0.1f, -0.1f, -2}, {0.1f, -0.1f, 4}, {-0.1f, -0.1f, 4}}));
    ASSERT_EQ(cut.count, 4);
    int onNearPlane = 0;
    for (int i = 0; i < cut.count; ++i) {
        EXPECT_GE(cut.vertices[i].position.z, view.nearPlane() - 1e-5f);
        onNearPlane += std::fabs(cut.vertices[i].position.z - view.nearPlane()) < 1e-5f;
    }
    EXPECT_EQ(onNearPlane, 2);
}

TEST(CameraViewClip, NeighboursSharingACutEdgeGetTheVerySamePoint) {
    // Two quads meet along an edge that crosses the near plane; they walk it in opposite
    // directions. Any difference in the cut point shows as a crack of unfilled pixels.
    CameraView view = Straight();
    // Depths picked so that cutting from the far end rounds differently.
    Vector3 a{0.03f, -0.05f, -0.3f}, b{0.03f, -0.05f, 0.791f};
    ClipPolygon left = view.Clip(Polygon({{-0.1f, -0.05f, -0.3f}, a, b, {-0.1f, -0.05f, 0.791f}}));
    ClipPolygon right = view.Clip(Polygon({b, a, {0.1f, -0.05f, -0.3f}, {0.1f, -0.05f, 0.791f}}));
    auto cutPoint = [&](const ClipPolygon& p) {
        for (int i = 0; i < p.count; ++i)
            if (p.vertices[i].position.x == 0.03f && p.vertices[i].position.z < 0.5f)
                return p.vertices[i].position;
        return Vector3{-99, -99, -99};
    };
    Vector3 l = cutPoint(left), r = cutPoint(right);
    EXPECT_EQ(l, r);
    EXPECT_NE(l.x, -99);
}

struct FacingCase {
    Vector3 point, normal;
    bool seen;
};

TEST(CameraViewCulling, OnlyFacesTurnedTowardsTheEyeAreSeen) {
    const FacingCase cases[] = {
        {{0, 0, 5}, {0, 0, -1}, true}, // front face
        {{0, 0, 5}, {0, 0, 1}, false}, // back face
        {{0, 0, 5}, {1, 0, 0}, false}, // edge on
        {{3, 0, 5}, {-1, 0, 0}, true}, // side face off to the right, turned to us
        {{3, 0, 5}, {1, 0, 0}, false}, // its far side
        {{0, -1, 5}, {0, 1, 0}, true}, // a floor below the eye
        {{0, 1, 5}, {0, 1, 0}, false}, // a floor above the eye, seen from beneath
    };
    for (const auto& c : cases)
        EXPECT_EQ(FacesCamera(c.point, c.normal), c.seen)
            << ToString(c.point) << ToString(c.normal);
}
} // namespace
