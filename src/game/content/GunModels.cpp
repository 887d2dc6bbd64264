/*
 * Builds a gun out of coloured boxes whose places and sizes are shares of the weapon's own
 * dimensions, so one set of proportions fits every size. BuildGunModel makes the root object and a
 * Shape around it, and Build picks the parts for the weapon type; the long guns start from a
 * common LongGun body and add their own stock or scope.
 */
#include "game/content/GunModels.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/platform/Renderers.hpp"

namespace {
constexpr Color Metal = Color::Hex(0x23262a);
constexpr Color Steel = Color::Hex(0x4a4f55);

struct Shape {
    float L, H, W; // length, height, width of the slot's model
    Color body;    // furniture and frame
    Transform* root;

    // Shares count from the middle of the model, so 0.5 along z is the muzzle end. With L = 0.6, a
    // centre share of 0.36 puts the box at 0.216 and a size share of 0.32 makes it 0.192 long.
    void Part(const char* name, Vector3 centerShare, Vector3 sizeShare, Color color,
              float tiltDegrees = 0) const {
        GameObject* go = GameObject::Create(name, root);
        go->transform->localPosition = {centerShare.x * W, centerShare.y * H, centerShare.z * L};
        go->transform->localRotation = Quaternion::Euler(tiltDegrees, 0, 0);
        auto* box = go->AddComponent<BoxRenderer>();
        box->size = {sizeShare.x * W, sizeShare.y * H, sizeShare.z * L};
        box->color = color;
    }
};

void Pistol(const Shape& s) {
    s.Part("Slide", {0, 0.28f, 0.02f}, {0.9f, 0.42f, 0.96f}, Steel);
    s.Part("Frame", {0, -0.02f, 0.06f}, {0.8f, 0.3f, 0.82f}, s.body);
    // Before the tilt this reaches down to -1.08 of H, so H is a unit for the parts and not the
    // model's full height.
    s.Part("Grip", {0, -0.58f, -0.3f}, {0.78f, 1.0f, 0.3f}, s.body, -14);
    s.Part("TriggerGuard", {0, -0.28f, 0.04f}, {0.3f, 0.08f, 0.24f}, Metal);
    s.Part("FrontSight", {0, 0.54f, 0.44f}, {0.2f, 0.1f, 0.04f}, Metal);
}

// Receiver, barrel, sights, grip and magazine: what every long gun shares.
void LongGun(const Shape& s, float magazineTilt) {
    s.Part("Receiver", {0, 0, -0.02f}, {1.0f, 0.62f, 0.4f}, Metal);
    s.Part("Barrel", {0, 0.12f, 0.36f}, {0.34f, 0.2f, 0.32f}, Metal);
    // Spans 0.13 to 0.35 of the length: it runs into the receiver, which ends at 0.18, and sleeves
    // the barrel, which starts at 0.20.
    s.Part("Handguard", {0, 0.04f, 0.24f}, {0.9f, 0.42f, 0.22f}, s.body);
    s.Part("RearSight", {0, 0.4f, -0.12f}, {0.3f, 0.16f, 0.04f}, Metal);
    s.Part("FrontSight", {0, 0.3f, 0.46f}, {0.2f, 0.26f, 0.03f}, Metal);
    s.Part("Grip", {0, -0.52f, -0.1f}, {0.7f, 0.72f, 0.07f}, s.body, -16);
    s.Part("Magazine", {0, -0.62f, 0.08f}, {0.6f, 0.9f, 0.1f}, Metal, magazineTilt);
}

// There is no default case: a type without a case of its own yields a root with no parts.
void Build(const Shape& s, WeaponType type) {
    switch (type) {
    case WeaponType::Pistol:
        Pistol(s);
        return;
    case WeaponType::Submachine:
        LongGun(s, 0);
        s.Part("Stock", {0, 0.02f, -0.34f}, {0.5f, 0.22f, 0.28f}, Steel);
        return;
    case WeaponType::Assualt:
        LongGun(s, 12);
        s.Part("Stock", {0, -0.08f, -0.38f}, {0.8f, 0.55f, 0.3f}, s.body);
        return;
    case WeaponType::Sniper:
        LongGun(s, 0);
        s.Part("Stock", {0, -0.1f, -0.38f}, {0.85f, 0.65f, 0.3f}, s.body);
        s.Part("Scope", {0, 0.72f, -0.02f}, {0.62f, 0.34f, 0.3f}, Metal);
        // The scope ends at 0.13 and the lens at 0.14, so the lens shows in front of it.
        s.Part("ScopeLens", {0, 0.72f, 0.13f}, {0.7f, 0.42f, 0.02f}, Color::Hex(0x2c5a7a));
        s.Part("ScopeMount", {0, 0.45f, -0.02f}, {0.3f, 0.24f, 0.12f}, Steel);
        return;
    }
}
} // namespace

GameObject* BuildGunModel(const std::string& name, const WeaponData& slot, WeaponType type,
                          Transform* parent) {
    GameObject* model = GameObject::Create(name, parent);
    const Vector3 size = slot.modelSize;
    // Shape takes length, height, width, while modelSize holds them as z, y, x; hence the reversed
    // order.
    Build({size.z, size.y, size.x, slot.color, model->transform}, type);
    return model;
}
