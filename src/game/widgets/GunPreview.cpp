/*
 * Builds the cameras, stages and models that show weapons in the menus. BuildCamera makes the lit
 * camera, BuildStage hands that camera and an empty stage to a PreviewFraming on the area's
 * object, and AddModel puts a turned, scaled model on the stage. BuildSideView uses no stage: it
 * makes a BuildCamera camera orthographic, places an unscaled model before it and fits the view to
 * what Reach measures.
 */
#include "game/widgets/GunPreview.hpp"

#include "engine/core/Transform.hpp"
#include "engine/platform/Camera.hpp"
#include "engine/platform/Renderers.hpp"
#include "game/widgets/PreviewFraming.hpp"
#include "kit/shooter/GunModels.hpp"

#include <algorithm>
#include <limits>
#include <utility>

namespace {
constexpr Vector3 CameraPosition{0, 50, 0};
constexpr float CameraPitch = 8;
constexpr float CameraFieldOfView = 40;
constexpr float ModelDistance = 1.7f;
// Models are shown at about this length, the shortest ones a little smaller.
constexpr float ShownLength = 0.62f;
constexpr float ShortestScaledLength = 0.45f;
constexpr float ModelYaw = 70;
// The side view: the barrel along the picture, as much of the top in view as on the
// previews, and a margin.
constexpr float SideViewYaw = 90;
constexpr float SideViewDistance = 3;
constexpr float SideViewFill = 0.92f;

// The least and greatest reach of model's parts along axis.
std::pair<float, float> Reach(const GameObject* model, Vector3 axis) {
    // lowest() is the most negative float, where min() would be the smallest positive one and hide
    // reaches below zero.
    float low = std::numeric_limits<float>::max(), high = std::numeric_limits<float>::lowest();
    for (const BoxRenderer* part : model->GetComponentsInChildren<BoxRenderer>(true))
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of corner pick the side along x, y and z: corner 5, binary 101, is
            // +x, -y, +z.
            const Vector3 half = part->size * 0.5f;
            const Vector3 local =
                part->center + Vector3{corner & 1 ? half.x : -half.x, corner & 2 ? half.y : -half.y,
                                       corner & 4 ? half.z : -half.z};
            // Each corner goes to world space first, so the part's own turn and scale count. The
            // result is measured from the world's origin, not from the camera.
            const float along = Vector3::Dot(part->transform->TransformPoint(local), axis);
            low = std::min(low, along);
            high = std::max(high, along);
        }
    return {low, high};
}
} // namespace

namespace GunPreview {

Camera* BuildCamera(const std::string& name, Transform* parent) {
    GameObject* cameraObject = GameObject::Create(name, parent);
    cameraObject->transform->SetPosition(CameraPosition);
    cameraObject->transform->SetRotation(Quaternion::Euler(CameraPitch, 0, 0));
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->fieldOfView = CameraFieldOfView;
    camera->backgroundColor = Color::Hex(0x18222e);

    // A studio light: from over the viewer's shoulder, a bright fill and no haze.
    auto* light = cameraObject->AddComponent<SceneLighting>();
    light->sunDirection = Vector3{0.45f, -0.55f, 0.7f}.normalized();
    light->sunIntensity = 1.15f;
    light->skyAmbient = Color::Hex(0x8b9bb4);
    light->groundAmbient = Color::Hex(0x3b4452);
    light->specular = 0.5f;
    // Both distances lie far beyond ModelDistance and SideViewDistance, which keeps the haze off
    // the models.
    light->fogStart = 100;
    light->fogEnd = 200;
    return camera;
}

Transform* BuildStage(const std::string& name, Transform* parent, RectTransform* area,
                      Camera* camera, RectTransform* viewport) {
    GameObject* stage = GameObject::Create(name, parent);
    auto* framing = area->gameObject->AddComponent<PreviewFraming>();
    framing->area = area;
    framing->camera = camera;
    framing->stage = stage->transform;
    framing->viewport = viewport;
    framing->distance = ModelDistance;
    framing->referenceFieldOfView = CameraFieldOfView;
    return stage->transform;
}

GameObject* AddModel(const std::string& name, const WeaponData& slot, Transform* stage) {
    GameObject* model = GunModels::Build(name, slot, stage);
    model->transform->localRotation = Quaternion::Euler(0, ModelYaw, 0);
    // A model 1.24 long is halved to 0.62. One 0.3 long is divided by the floor of 0.45 instead,
    // so it grows about 1.38 times and shows at about 0.41.
    model->transform->localScale =
        Vector3::one() * (ShownLength / std::max(slot.modelSize.z, ShortestScaledLength));
    return model;
}

Camera* BuildSideView(const std::string& name, const WeaponData& slot, float aspect) {
    Camera* camera = BuildCamera(name + "Camera", nullptr);
    camera->orthographic = true;
    Transform* eye = camera->transform;
    eye->SetRotation(Quaternion::Euler(CameraPitch, 0, 0));
    GameObject* model = GunModels::Build(name, slot, nullptr);
    model->transform->SetPosition(eye->position() + eye->forward() * SideViewDistance);
    model->transform->SetRotation(Quaternion::Euler(0, SideViewYaw, 0));

    // Across and up the picture, the camera stands over the middle of the model's reach.
    const auto [left, right] = Reach(model, eye->right());
    // Measured along the camera's own axes, as its pitch tilts them from the world's, and only
    // after the model is placed and turned.
    const auto [bottom, top] = Reach(model, eye->up());
    const Vector3 at = eye->position();
    // Subtracting the camera's own offset turns a middle into a shift: a reach from 1 to 3 with
    // the camera at 0.5 moves it by 1.5. Nothing moves along forward, so the distance to the model
    // stays.
    eye->SetPosition(at + eye->right() * ((left + right) / 2 - Vector3::Dot(at, eye->right())) +
                     eye->up() * ((bottom + top) / 2 - Vector3::Dot(at, eye->up())));
    // The size is half the picture's height, so half the width is divided by aspect to compare. A
    // reach 2 wide and 0.5 high at aspect 2 takes the greater of 0.25 and 0.5, and dividing by
    // 0.92 widens it to about 0.54 for the margin.
    camera->orthographicSize =
        std::max((top - bottom) / 2, (right - left) / 2 / aspect) / SideViewFill;
    return camera;
}

} // namespace GunPreview
