/*
 * Shows gun models in front of a dedicated camera, with light settings that sit on the camera's
 * object. BuildCamera comes first, because BuildStage hands that camera to the PreviewFraming
 * component together with the area, the viewport and the new stage. AddModel then builds a gun
 * under the stage BuildStage returned, turned and scaled to a common length.
 */
#include "game/content/GunPreview.hpp"

#include "engine/core/Transform.hpp"
#include "engine/platform/Camera.hpp"
#include "engine/platform/Renderers.hpp"
#include "game/menus/PreviewFraming.hpp"
#include "kit/shooter/GunModels.hpp"

#include <algorithm>

namespace {
constexpr Vector3 CameraPosition{0, 50, 0};
constexpr float CameraPitch = 8;
constexpr float CameraFieldOfView = 40;
constexpr float ModelDistance = 1.7f;
// Models are shown at about this length, the shortest ones a little smaller.
constexpr float ShownLength = 0.62f;
constexpr float ShortestScaledLength = 0.45f;
constexpr float ModelYaw = 70;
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
    // The camera starts out with this same field of view, so the two have to change together.
    framing->referenceFieldOfView = CameraFieldOfView;
    return stage->transform;
}

GameObject* AddModel(const std::string& name, const WeaponData& slot, Transform* stage) {
    GameObject* model = GunModels::Build(name, slot, stage);
    model->transform->localRotation = Quaternion::Euler(0, ModelYaw, 0);
    // The model's z size counts as its length. One 1.24 long is scaled by 0.62 / 1.24 = 0.5 and
    // shows at 0.62; one 0.3 long is divided by 0.45 instead and shows at about 0.41. The lower
    // bound also keeps a zero size from dividing by zero.
    model->transform->localScale =
        Vector3::one() * (ShownLength / std::max(slot.modelSize.z, ShortestScaledLength));
    return model;
}

} // namespace GunPreview
