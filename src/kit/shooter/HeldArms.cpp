#include "kit/shooter/HeldArms.hpp"

#include "engine/platform/Renderers.hpp"
#include "kit/shooter/GunModels.hpp"

namespace {
constexpr Color Glove = Color::Hex(0x9a7650);
constexpr Color Sleeve = Color::Hex(0x4b5238);
constexpr Color Cuff = Color::Hex(0x3a3f2c);

// Hands are the same size on every gun, so these are metres, not shares of the model.
constexpr Vector3 HandSize{0.05f, 0.075f, 0.1f};
constexpr float ForearmLength = 0.5f;
constexpr float ForearmThickness = 0.075f;

BoxRenderer* Part(const char* name, Transform* parent, Vector3 at, Quaternion turn, Vector3 size,
                  Color color, PartShape shape = PartShape::Box) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform->localPosition = at;
    go->transform->localRotation = turn;
    auto* part = go->AddComponent<BoxRenderer>();
    part->shape = shape;
    part->size = size;
    part->color = color;
    return part;
}

// A hand at `at` and its forearm running from the wrist along `towardsElbow`, out of the view.
Transform* Arm(const char* name, Transform* model, Vector3 at, Vector3 towardsElbow) {
    GameObject* arm = GameObject::Create(name, model);
    arm->transform->localPosition = at;
    Part("Hand", arm->transform, {}, Quaternion::identity(), HandSize, Glove);
    const Vector3 way = towardsElbow.normalized();
    const Quaternion along = Quaternion::LookRotation(way);
    const Vector3 wrist = way * (HandSize.z * 0.45f);
    Part("Cuff", arm->transform, wrist + way * 0.03f, along,
         {ForearmThickness * 1.1f, ForearmThickness * 1.1f, 0.06f}, Cuff);
    Part("Forearm", arm->transform, wrist + way * (0.06f + ForearmLength * 0.5f), along,
         {ForearmThickness, ForearmThickness, ForearmLength}, Sleeve);
    return arm->transform;
}
} // namespace

namespace HeldArms {

void Build(const WeaponData& weapon, Transform* model) {
    const float length = weapon.modelSize.z;
    const GunModels::Hold hold = GunModels::HoldOf(weapon.shape);
    // The right elbow hangs low behind the grip; the left one out to the side.
    Arm("RightArm", model, hold.rightHand * length, {0.25f, -0.55f, -0.8f});
    Transform* left = Arm("LeftArm", model, hold.leftHand * length, {-0.55f, -0.5f, -0.67f});
    if (weapon.shape == GunShape::Shotgun) {
        BoxRenderer* shell =
            Part("Shell", left, {0.03f, 0.04f, 0}, Quaternion::identity(), {0.022f, 0.022f, 0.065f},
                 GunModels::ShellRed, PartShape::Cylinder);
        shell->gameObject->SetActive(false);
    }
}

} // namespace HeldArms
