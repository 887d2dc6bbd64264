// The side view the weapon icons are drawn from: every weapon's model lies along the picture,
// barrel to the right, wholly in view and filling it but for a margin.
#include "engine/core/EngineCore.hpp"
#include "engine/core/Transform.hpp"
#include "engine/platform/Camera.hpp"
#include "engine/platform/Renderers.hpp"
#include "game/data/WeaponTable.hpp"
#include "game/widgets/GunPreview.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace {
class GunSideView : public ::testing::Test {
  protected:
    void SetUp() override { Engine::Reset(); }
    void TearDown() override { Engine::Reset(); }
};

struct Extent {
    float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest();
    float bottom = left, top = right;
};

// Every part's corners across and up the camera's view, from its centre.
Extent SeenExtent(const Camera& camera, const GameObject* model) {
    Extent e;
    const Transform* eye = camera.transform;
    for (const BoxRenderer* part : model->GetComponentsInChildren<BoxRenderer>(true))
        for (float x : {-0.5f, 0.5f})
            for (float y : {-0.5f, 0.5f})
                for (float z : {-0.5f, 0.5f}) {
                    const Vector3 corner = part->transform->TransformPoint(
                        part->center +
                        Vector3{x * part->size.x, y * part->size.y, z * part->size.z});
                    const Vector3 seen = corner - eye->position();
                    const float across = Vector3::Dot(seen, eye->right());
                    const float up = Vector3::Dot(seen, eye->up());
                    e.left = std::min(e.left, across);
                    e.right = std::max(e.right, across);
                    e.bottom = std::min(e.bottom, up);
                    e.top = std::max(e.top, up);
                }
    return e;
}
} // namespace

TEST_F(GunSideView, EveryModelLiesAlongThePictureFillingItInsideAMargin) {
    constexpr float Aspect = 2;
    for (const WeaponData& slot : KitWeaponSlots().slots) {
        SCOPED_TRACE(slot.name);
        Engine::Reset();
        Camera* camera = GunPreview::BuildSideView(slot.name, slot, Aspect);
        GameObject* model = GameObject::Find(slot.name);
        ASSERT_NE(model, nullptr);
        EXPECT_TRUE(camera->orthographic);
        // The barrel (the model's forward) points to the picture's right.
        EXPECT_GT(Vector3::Dot(model->transform->forward(), camera->transform->right()), 0.99f);
        // In front of the camera and inside its clip range.
        const float depth =
            Vector3::Dot(model->transform->position() - camera->transform->position(),
                         camera->transform->forward());
        EXPECT_GT(depth, camera->nearClipPlane);
        EXPECT_LT(depth, camera->farClipPlane);

        const float halfHeight = camera->orthographicSize, halfWidth = halfHeight * Aspect;
        const Extent e = SeenExtent(*camera, model);
        EXPECT_GE(e.left, -halfWidth);
        EXPECT_LE(e.right, halfWidth);
        EXPECT_GE(e.bottom, -halfHeight);
        EXPECT_LE(e.top, halfHeight);
        // Centred, and one of its sides nearly spans the picture.
        EXPECT_NEAR(e.left + e.right, 0, 1e-3f);
        EXPECT_NEAR(e.bottom + e.top, 0, 1e-3f);
        const float fill =
            std::max((e.right - e.left) / (2 * halfWidth), (e.top - e.bottom) / (2 * halfHeight));
        EXPECT_GT(fill, 0.85f);
        EXPECT_LT(fill, 1.0f);
    }
}
