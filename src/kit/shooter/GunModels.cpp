/*
 * Builds a gun's visible model out of boxes, cylinders and spheres, and gives the hold points and
 * sight height that go with each shape. Build makes the model's root and wraps it in Parts with
 * the weapon's length and colour, and the function for the shape adds its pieces through that.
 * Coordinates run +z to the muzzle and +y up, in shares of the length, so a gun fills about -0.5
 * to 0.5 along z. Part names matter, as IsMagazine tells magazine pieces by them.
 */
#include "kit/shooter/GunModels.hpp"

#include "engine/platform/Renderers.hpp"

namespace {
constexpr Color Metal = Color::Hex(0x363a40);
constexpr Color Steel = Color::Hex(0x5e646c);
constexpr Color Lens = Color::Hex(0x3a78a8);

// Parts are given in shares of the model's length, so one table serves every size.
struct Parts {
    Transform* root;
    // The one scale of the model: at length 0.6 a part at z 0.47 sits 0.282 from the root, and its
    // width and height shrink or grow by the same factor.
    float length;
    Color furniture;

    // Returns the part so that a caller can set what Add does not, as SniperRifle does to make its
    // lens unlit.
    BoxRenderer* Add(const char* name, PartShape shape, Vector3 at, Vector3 size, Color color,
                     float tiltDegrees) const {
        GameObject* go = GameObject::Create(name, root);
        go->transform->localPosition = at * length;
        // Positive tilts swing a part's lower end back (grips), negative forward (magazines).
        go->transform->localRotation = Quaternion::Euler(tiltDegrees, 0, 0);
        auto* part = go->AddComponent<BoxRenderer>();
        part->shape = shape;
        part->size = size * length;
        part->color = color;
        return part;
    }
    void Box(const char* name, Vector3 at, Vector3 size, Color color, float tilt = 0) const {
        Add(name, PartShape::Box, at, size, color, tilt);
    }
    // A cylinder along the barrel's line.
    void Tube(const char* name, Vector3 at, float diameter, float along, Color color) const {
        Add(name, PartShape::Cylinder, at, {diameter, diameter, along}, color, 0);
    }
};

void Pistol(const Parts& p) {
    p.Box("Slide", {0, 0.08f, 0.01f}, {0.2f, 0.2f, 0.98f}, Steel);
    p.Box("Frame", {0, -0.04f, 0.08f}, {0.18f, 0.1f, 0.8f}, p.furniture);
    p.Tube("Barrel", {0, 0.07f, 0.47f}, 0.11f, 0.06f, Metal);
    // The magazine below shares this centre and tilt and is smaller on every axis (0.14 in 0.18,
    // 0.46 in 0.5, 0.2 in 0.26), which is what hides it; move or resize the two together.
    p.Box("Grip", {0, -0.32f, -0.26f}, {0.18f, 0.5f, 0.26f}, p.furniture, 14);
    // Inside the grip until a reload draws it out.
    p.Box("Magazine", {0, -0.32f, -0.26f}, {0.14f, 0.46f, 0.2f}, Metal, 14);
    p.Box("TriggerGuard", {0, -0.16f, 0.02f}, {0.06f, 0.04f, 0.26f}, Metal);
    p.Box("FrontSight", {0, 0.2f, 0.42f}, {0.05f, 0.05f, 0.05f}, Metal);
    p.Box("RearSight", {0, 0.2f, -0.38f}, {0.12f, 0.05f, 0.05f}, Metal);
}

void MachinePistol(const Parts& p) {
    p.Box("Receiver", {0, 0.02f, 0}, {0.13f, 0.16f, 0.62f}, Metal);
    p.Box("TopCover", {0, 0.11f, 0}, {0.12f, 0.03f, 0.56f}, Steel);
    p.Tube("Barrel", {0, 0, 0.4f}, 0.06f, 0.2f, Metal);
    p.Box("FrontSight", {0, 0.15f, 0.26f}, {0.03f, 0.05f, 0.03f}, Metal);
    // The magazine goes in through the grip.
    p.Box("Grip", {0, -0.22f, -0.03f}, {0.1f, 0.32f, 0.12f}, p.furniture, 6);
    // Only the magazine's foot is modelled: before tilting it reaches from -0.43 to -0.37 in y
    // while the grip ends at -0.38, so it shows just below the grip.
    p.Box("Magazine", {0, -0.4f, -0.05f}, {0.09f, 0.06f, 0.1f}, Metal, 6);
    p.Box("Stock", {0, 0.06f, -0.41f}, {0.08f, 0.02f, 0.2f}, Steel);
    p.Box("ButtPlate", {0, 0.02f, -0.5f}, {0.09f, 0.1f, 0.02f}, Steel);
}

void Smg(const Parts& p) {
    p.Tube("Receiver", {0, 0.02f, -0.02f}, 0.08f, 0.42f, Metal);
    p.Box("Lower", {0, -0.03f, -0.06f}, {0.06f, 0.06f, 0.22f}, Metal);
    p.Box("Handguard", {0, -0.01f, 0.22f}, {0.075f, 0.08f, 0.16f}, p.furniture);
    p.Tube("Barrel", {0, 0.02f, 0.38f}, 0.03f, 0.14f, Metal);
    p.Tube("Muzzle", {0, 0.02f, 0.47f}, 0.04f, 0.05f, Metal);
    p.Box("FrontSight", {0, 0.08f, 0.3f}, {0.04f, 0.05f, 0.02f}, Metal);
    p.Tube("RearDrum", {0, 0.08f, -0.18f}, 0.05f, 0.03f, Metal);
    p.Box("Magazine", {0, -0.13f, 0.08f}, {0.045f, 0.16f, 0.06f}, Metal, -18);
    p.Box("Grip", {0, -0.11f, -0.1f}, {0.05f, 0.13f, 0.055f}, p.furniture, 15);
    p.Box("Stock", {0, 0, -0.36f}, {0.06f, 0.1f, 0.2f}, p.furniture);
    p.Box("ButtPlate", {0, -0.01f, -0.48f}, {0.065f, 0.13f, 0.04f}, Metal);
}

void AssaultRifle(const Parts& p) {
    p.Box("Receiver", {0, 0, -0.05f}, {0.07f, 0.11f, 0.36f}, Metal);
    p.Box("DustCover", {0, 0.06f, -0.07f}, {0.065f, 0.02f, 0.3f}, Steel);
    p.Box("Handguard", {0, -0.01f, 0.2f}, {0.075f, 0.075f, 0.16f}, p.furniture);
    p.Tube("GasTube", {0, 0.045f, 0.2f}, 0.045f, 0.2f, p.furniture);
    p.Tube("Barrel", {0, 0, 0.39f}, 0.03f, 0.22f, Metal);
    p.Tube("Muzzle", {0, 0, 0.485f}, 0.04f, 0.03f, Metal);
    p.Box("FrontSight", {0, 0.05f, 0.43f}, {0.02f, 0.06f, 0.02f}, Metal);
    p.Box("RearSight", {0, 0.075f, 0.08f}, {0.03f, 0.02f, 0.04f}, Metal);
    // The long curved magazine, in two pieces bending forward.
    p.Box("Magazine", {0, -0.1f, 0.04f}, {0.05f, 0.12f, 0.07f}, Metal, -12);
    // The name has to begin with "Magazine" for IsMagazine to count both pieces. Before tilting,
    // this one's top at -0.15 overlaps the upper one's bottom at -0.16, which keeps the curve
    // joined.
    p.Box("MagazineTip", {0, -0.2f, 0.075f}, {0.05f, 0.1f, 0.07f}, Metal, -28);
    p.Box("Grip", {0, -0.1f, -0.12f}, {0.05f, 0.12f, 0.055f}, p.furniture, 16);
    p.Box("TriggerGuard", {0, -0.065f, -0.05f}, {0.015f, 0.01f, 0.08f}, Metal);
    p.Box("Stock", {0, -0.03f, -0.37f}, {0.06f, 0.1f, 0.24f}, p.furniture, 6);
    p.Box("ButtPlate", {0, -0.05f, -0.49f}, {0.065f, 0.14f, 0.02f}, Metal, 6);
}

void Carbine(const Parts& p) {
    p.Box("LowerReceiver", {0, -0.01f, -0.08f}, {0.07f, 0.08f, 0.26f}, Metal);
    p.Box("UpperReceiver", {0, 0.05f, -0.06f}, {0.065f, 0.06f, 0.3f}, Metal);
    p.Box("CarryRail", {0, 0.09f, -0.06f}, {0.03f, 0.02f, 0.28f}, Steel);
    p.Tube("Handguard", {0, 0.03f, 0.17f}, 0.075f, 0.22f, p.furniture);
    p.Tube("Barrel", {0, 0.03f, 0.38f}, 0.028f, 0.22f, Metal);
    p.Tube("FlashHider", {0, 0.03f, 0.485f}, 0.038f, 0.03f, Metal);
    p.Box("FrontSight", {0, 0.085f, 0.3f}, {0.02f, 0.09f, 0.02f}, Metal);
    p.Box("Magazine", {0, -0.13f, -0.02f}, {0.05f, 0.16f, 0.07f}, Metal, -8);
    p.Box("Grip", {0, -0.1f, -0.17f}, {0.05f, 0.12f, 0.055f}, p.furniture, 18);
    p.Tube("BufferTube", {0, 0.02f, -0.3f}, 0.04f, 0.16f, Metal);
    p.Box("Stock", {0, 0, -0.42f}, {0.06f, 0.12f, 0.16f}, p.furniture);
}

void Shotgun(const Parts& p) {
    p.Box("Receiver", {0, 0, -0.14f}, {0.07f, 0.11f, 0.2f}, Metal);
    p.Tube("Barrel", {0, 0.03f, 0.2f}, 0.045f, 0.6f, Metal);
    // Despite its name this is no magazine to IsMagazine, which excludes it by its exact name, so
    // renaming it here means changing it there.
    p.Tube("MagazineTube", {0, -0.025f, 0.15f}, 0.04f, 0.5f, Steel);
    p.Tube("Pump", {0, -0.02f, 0.12f}, 0.075f, 0.16f, p.furniture);
    p.Box("Bead", {0, 0.06f, 0.49f}, {0.012f, 0.012f, 0.012f}, Steel);
    p.Box("TriggerGuard", {0, -0.07f, -0.14f}, {0.015f, 0.02f, 0.07f}, Metal);
    p.Box("Stock", {0, -0.05f, -0.32f}, {0.06f, 0.1f, 0.22f}, p.furniture, 8);
    p.Box("Butt", {0, -0.08f, -0.45f}, {0.065f, 0.15f, 0.1f}, p.furniture, 8);
}

void SniperRifle(const Parts& p) {
    p.Tube("Receiver", {0, 0, -0.08f}, 0.055f, 0.24f, Metal);
    p.Tube("Barrel", {0, 0, 0.22f}, 0.03f, 0.46f, Metal);
    p.Tube("MuzzleBrake", {0, 0, 0.475f}, 0.042f, 0.05f, Metal);
    // The scope: a tube between two bells, on two mounts, its lens catching the light.
    p.Tube("Scope", {0, 0.085f, -0.06f}, 0.04f, 0.26f, Metal);
    p.Tube("ScopeBell", {0, 0.085f, 0.1f}, 0.062f, 0.07f, Metal);
    p.Tube("ScopeEyepiece", {0, 0.085f, -0.2f}, 0.055f, 0.05f, Metal);
    // The lens spans 0.134 to 0.138 along z and the bell ends at 0.135, so a thin face stands
    // clear; moved back by 0.003 it would be hidden inside the bell.
    p.Add("ScopeLens", PartShape::Cylinder, {0, 0.085f, 0.136f}, {0.05f, 0.05f, 0.004f}, Lens, 0)
        ->unlit = true;
    // The two mounts fill the space between the receiver's top at 0.0275 and the scope's underside
    // at 0.065.
    p.Box("ScopeMount", {0, 0.045f, -0.12f}, {0.025f, 0.04f, 0.02f}, Steel);
    p.Box("ScopeMountFront", {0, 0.045f, 0}, {0.025f, 0.04f, 0.02f}, Steel);
    p.Box("BoltHandle", {0.045f, 0, -0.12f}, {0.04f, 0.015f, 0.015f}, Steel);
    p.Add("BoltKnob", PartShape::Sphere, {0.07f, -0.01f, -0.12f}, {0.025f, 0.025f, 0.025f}, Steel,
          0);
    p.Box("ForeEnd", {0, -0.03f, 0.1f}, {0.055f, 0.05f, 0.22f}, p.furniture);
    p.Box("Stock", {0, -0.04f, -0.2f}, {0.06f, 0.07f, 0.24f}, p.furniture);
    p.Box("Butt", {0, -0.03f, -0.38f}, {0.06f, 0.1f, 0.2f}, p.furniture);
    p.Box("CheekRest", {0, 0.03f, -0.38f}, {0.05f, 0.03f, 0.16f}, p.furniture);
    p.Box("ButtPlate", {0, -0.04f, -0.49f}, {0.062f, 0.13f, 0.02f}, Metal);
    p.Box("Grip", {0, -0.09f, -0.22f}, {0.045f, 0.09f, 0.05f}, p.furniture, 20);
    p.Box("Magazine", {0, -0.06f, -0.06f}, {0.04f, 0.05f, 0.08f}, Metal);
    p.Box("BipodLeft", {-0.015f, -0.065f, 0.18f}, {0.01f, 0.01f, 0.14f}, Metal);
    p.Box("BipodRight", {0.015f, -0.065f, 0.18f}, {0.01f, 0.01f, 0.14f}, Metal);
}
} // namespace

namespace GunModels {

Hold HoldOf(GunShape shape) {
    switch (shape) {
    case GunShape::Pistol:
        return {{0, -0.3f, -0.27f}, {-0.16f, -0.36f, -0.2f}, 0.225f};
    case GunShape::MachinePistol:
        return {{0, -0.2f, -0.04f}, {0, -0.36f, -0.05f}, 0.175f};
    case GunShape::Smg:
        return {{0, -0.1f, -0.11f}, {0, -0.05f, 0.22f}, 0.105f};
    case GunShape::AssaultRifle:
        return {{0, -0.1f, -0.13f}, {0, -0.055f, 0.2f}, 0.085f};
    case GunShape::Carbine:
        return {{0, -0.1f, -0.18f}, {0, -0.01f, 0.17f}, 0.13f};
    case GunShape::Shotgun:
        return {{0, -0.08f, -0.2f}, {0, -0.06f, 0.12f}, 0.066f};
    case GunShape::SniperRifle:
        return {{0, -0.09f, -0.23f}, {0, -0.06f, 0.12f}, 0.085f};
    }
    return {};
}

bool IsMagazine(const std::string& partName) {
    // Searching backward from position 0 can match only at the start, so this is a prefix test:
    // "Magazine" and "MagazineTip" pass, "RearMagazine" would not.
    return partName.rfind("Magazine", 0) == 0 && partName != "MagazineTube";
}

GameObject* Build(const std::string& name, const WeaponData& weapon, Transform* parent) {
    GameObject* model = GameObject::Create(name, parent);
    // The weapon's z size alone sets the scale; x and y are not read here, as width and height
    // follow from the shape's table.
    const Parts parts{model->transform, weapon.modelSize.z, weapon.color};
    // A shape with no case here gives a model without parts, and HoldOf gives it a default Hold,
    // so a new shape needs a case in both.
    switch (weapon.shape) {
    case GunShape::Pistol:
        Pistol(parts);
        break;
    case GunShape::MachinePistol:
        MachinePistol(parts);
        break;
    case GunShape::Smg:
        Smg(parts);
        break;
    case GunShape::AssaultRifle:
        AssaultRifle(parts);
        break;
    case GunShape::Carbine:
        Carbine(parts);
        break;
    case GunShape::Shotgun:
        Shotgun(parts);
        break;
    case GunShape::SniperRifle:
        SniperRifle(parts);
        break;
    }
    return model;
}

} // namespace GunModels
