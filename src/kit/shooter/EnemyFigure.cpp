/*
 * Builds an NPC's figure from simple solids hung on a tree of empty joints: the hips carry the
 * legs and the spine, and the spine carries the arms, neck and rifle. Leg, Arm and Rifle are put
 * together from the same two helpers, one for pivots and one for visible pieces. Build works
 * outward from the hips because each joint needs its parent first, then returns the joints with
 * the muzzle flash and light, both switched off.
 */
#include "kit/shooter/EnemyFigure.hpp"

namespace {
// Darker or lighter, still opaque.
Color Shade(Color c, float s) {
    return {c.r * s, c.g * s, c.b * s, c.a};
}

// An empty pivot at `at`, in the parent's space. Turning it swings everything parented below it
// about that point, so it belongs where the limb bends.
Transform* Joint(const char* name, Transform* parent, Vector3 at) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform->localPosition = at;
    return go->transform;
}

// The piece gets its own child object, offset from the joint by `center`, so a limb can hang below
// its pivot and still turn about it.
BoxRenderer* Part(const char* name, Transform* joint, Vector3 center, Vector3 size, Color color,
                  PartShape shape = PartShape::Box) {
    GameObject* go = GameObject::Create(name, joint);
    go->transform->localPosition = center;
    auto* part = go->AddComponent<BoxRenderer>();
    part->size = size;
    part->color = color;
    part->shape = shape;
    return part;
}

// A leg hangs from its hip joint: thigh, knee joint, shin and boot.
void Leg(const char* side, Transform* hips, float x, const EnemyStyle& style, Ref<Transform>& hip,
         Ref<Transform>& knee) {
    const std::string name(side);
    hip = Joint((name + "Hip").c_str(), hips, {x, -0.02f, 0});
    // Reaches from 0.01 above the hip to 0.45 below it, just past the knee at 0.44, so thigh and
    // shin overlap at the joint.
    Part("Thigh", hip.get(), {0, -0.22f, 0}, {0.15f, 0.46f, 0.17f}, style.bodyColor);
    knee = Joint((name + "Knee").c_str(), hip.get(), {0, -0.44f, 0});
    Part("Shin", knee.get(), {0, -0.2f, 0}, {0.13f, 0.42f, 0.15f}, Shade(style.bodyColor, 0.9f));
    // The leg's offsets must add up to the hip height: 0.92 - 0.02 - 0.44 - 0.42 puts the boot's
    // middle at 0.04, and half its 0.09 height brings the sole to about 0.
    Part("Boot", knee.get(), {0, -0.42f, 0.04f}, {0.14f, 0.09f, 0.26f}, style.gearColor);
}

// An arm hangs from its shoulder joint: upper arm, elbow joint, forearm and hand.
void Arm(const char* side, Transform* spine, float x, const EnemyStyle& style,
         Ref<Transform>& shoulder, Ref<Transform>& elbow) {
    const std::string name(side);
    shoulder = Joint((name + "Shoulder").c_str(), spine, {x, 0.46f, 0});
    Part("UpperArm", shoulder.get(), {0, -0.14f, 0}, {0.12f, 0.3f, 0.13f}, style.bodyColor);
    elbow = Joint((name + "Elbow").c_str(), shoulder.get(), {0, -0.28f, 0});
    Part("Forearm", elbow.get(), {0, -0.13f, 0}, {0.11f, 0.27f, 0.11f},
         Shade(style.bodyColor, 0.9f));
    Part("Hand", elbow.get(), {0, -0.3f, 0}, {0.09f, 0.09f, 0.1f}, style.headColor);
}

// The rifle sits against the right shoulder, pointing ahead; the muzzle is at its front.
Transform* Rifle(Transform* spine, const EnemyStyle& style) {
    // Hung from the spine, not from a hand: it follows the torso, and turning an arm joint leaves
    // it where it is.
    Transform* rifle = Joint("Rifle", spine, {0.12f, 0.36f, 0.3f});
    const Color metal = style.gearColor;
    Part("Receiver", rifle, {0, 0, 0}, {0.07f, 0.1f, 0.34f}, metal);
    Part("Barrel", rifle, {0, 0.02f, 0.3f}, {0.035f, 0.035f, 0.3f}, Shade(metal, 0.8f),
         PartShape::Cylinder);
    Part("Magazine", rifle, {0, -0.1f, 0.06f}, {0.05f, 0.14f, 0.07f}, metal);
    Part("Stock", rifle, {0, -0.02f, -0.24f}, {0.06f, 0.09f, 0.16f}, Shade(metal, 1.2f));
    return rifle;
}
} // namespace

namespace EnemyFigures {

EnemyFigure Build(const EnemyStyle& style, Transform* parent) {
    EnemyFigure figure;
    figure.root = GameObject::Create("Figure", parent);
    FigureJoints& j = figure.joints;
    j.hips = Joint("Hips", figure.root->transform, {0, HipHeight, 0});
    Part("Pelvis", j.hips.get(), {0, 0, 0}, {0.36f, 0.18f, 0.22f}, Shade(style.bodyColor, 0.85f));
    Leg("Left", j.hips.get(), -0.1f, style, j.leftHip, j.leftKnee);
    Leg("Right", j.hips.get(), 0.1f, style, j.rightHip, j.rightKnee);

    j.spine = Joint("Spine", j.hips.get(), {0, 0.06f, 0});
    Part("Torso", j.spine.get(), {0, 0.26f, 0}, {0.42f, 0.5f, 0.24f}, style.bodyColor);
    Part("Vest", j.spine.get(), {0, 0.3f, 0.01f}, {0.44f, 0.3f, 0.27f}, style.gearColor);
    Part("Belt", j.spine.get(), {0, 0.02f, 0}, {0.4f, 0.07f, 0.25f}, Shade(style.gearColor, 0.8f));
    Arm("Left", j.spine.get(), -0.26f, style, j.leftShoulder, j.leftElbow);
    Arm("Right", j.spine.get(), 0.26f, style, j.rightShoulder, j.rightElbow);

    // At rest the neck is at 0.92 + 0.06 + 0.52 = 1.5 and the face's middle at 1.62, close to the
    // head hit box centred at 1.6 in MakeEnemyTemplate. A change to one height calls for a
    // matching change to the other.
    j.neck = Joint("Neck", j.spine.get(), {0, 0.52f, 0});
    Part("Face", j.neck.get(), {0, 0.12f, 0}, {0.23f, 0.27f, 0.25f}, style.headColor);
    Part("Helmet", j.neck.get(), {0, 0.255f, -0.01f}, {0.27f, 0.1f, 0.29f}, style.gearColor);
    Part("Brim", j.neck.get(), {0, 0.215f, 0.11f}, {0.26f, 0.03f, 0.08f}, style.gearColor);
    Part("Visor", j.neck.get(), {0, 0.14f, 0.12f}, {0.2f, 0.06f, 0.03f}, Color::Hex(0x10141a));

    j.rifle = Rifle(j.spine.get(), style);
    Transform* rifle = j.rifle.get();
    GameObject* flash = GameObject::Create("MuzzleFlash", rifle);
    // The barrel ends at 0.3 + 0.15 = 0.45, so the flash sits 0.05 ahead of it at the same height.
    flash->transform->localPosition = {0, 0.02f, 0.5f};
    figure.muzzleFlash = flash->AddComponent<BillboardRenderer>();
    figure.muzzleFlash->size = {0.35f, 0.35f};
    figure.muzzleFlash->color = Color::Hex(0xffd27a);
    figure.muzzleFlash->spritePath = "Effects/MuzzleFlash";
    figure.muzzleFlash->additive = true;
    figure.muzzleFlash->SetEnabled(false);
    figure.muzzleLight = flash->AddComponent<PointLight>();
    figure.muzzleLight->SetEnabled(false);
    return figure;
}

} // namespace EnemyFigures
