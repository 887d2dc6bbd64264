/*
 * Builds a gun model for each listed shape and inspects the finished parts. A test fills in a
 * WeaponData, hands it to GunModels::Build and reads the part objects back through their
 * BoxRenderer components or by name. The engine is reset before and after each test, so no test
 * removes its own models.
 */
#include "kit/shooter/GunModels.hpp"

#include "engine/core/EngineCore.hpp"
#include "engine/platform/Renderers.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {
struct GunModelsTest : ::testing::Test {
    void SetUp() override { Engine::Reset(); }
    void TearDown() override { Engine::Reset(); }

    static WeaponData Weapon(GunShape shape) {
        WeaponData weapon;
        weapon.shape = shape;
        // The length test measures only z: 0.7 puts the two ends at 0.35 and -0.35.
        weapon.modelSize = {0.07f, 0.12f, 0.7f};
        return weapon;
    }
    // Every part's name with its shape, sorted: what makes one silhouette differ from another.
    static std::set<std::string> Outline(GameObject* model) {
        // Size and position do not count, and two parts with the same name and shape merge into
        // one entry, so shapes must differ in the kinds of parts they have.
        std::set<std::string> parts;
        for (BoxRenderer* part : model->GetComponentsInChildren<BoxRenderer>())
            parts.insert(part->gameObject->name + "/" +
                         std::to_string(static_cast<int>(part->shape)));
        return parts;
    }
};

// A list kept by hand: a new GunShape is covered by the loops below only once it is added here.
constexpr GunShape AllShapes[] = {
    GunShape::Pistol,  GunShape::MachinePistol, GunShape::Smg,        GunShape::AssaultRifle,
    GunShape::Carbine, GunShape::Shotgun,       GunShape::SniperRifle};
} // namespace

TEST_F(GunModelsTest, EveryShapeFillsItsLengthAroundTheOriginWithABarrelAhead) {
    for (GunShape shape : AllShapes) {
        const WeaponData weapon = Weapon(shape);
        GameObject* model = GunModels::Build("Gun", weapon, nullptr);
        // Each starts beyond the opposite end of the gun, so the first part measured replaces
        // both.
        float front = -1, back = 1;
        bool barrelTube = false;
        for (BoxRenderer* part : model->GetComponentsInChildren<BoxRenderer>()) {
            const Vector3 at = part->transform->localPosition;
            front = std::max(front, at.z + part->size.z / 2);
            back = std::min(back, at.z - part->size.z / 2);
            if (part->gameObject->name == "Barrel") barrelTube = part->shape == PartShape::Cylinder;
        }
        const int s = static_cast<int>(shape);
        EXPECT_NEAR(front, weapon.modelSize.z / 2, 0.03f) << "shape " << s;
        EXPECT_NEAR(back, -weapon.modelSize.z / 2, 0.03f) << "shape " << s;
        EXPECT_TRUE(barrelTube) << "shape " << s << ": a round barrel";
    }
}

TEST_F(GunModelsTest, NoTwoShapesShareASilhouetteAndOnlyTheSniperHasAScope) {
    std::set<std::set<std::string>> outlines;
    for (GunShape shape : AllShapes) {
        GameObject* model = GunModels::Build("Gun", Weapon(shape), nullptr);
        // insert gives false in second when an equal outline is already in the set, which is how a
        // repeated silhouette shows up.
        EXPECT_TRUE(outlines.insert(Outline(model)).second) << static_cast<int>(shape);
        const bool scope = model->transform->Find("Scope") != nullptr;
        EXPECT_EQ(scope, shape == GunShape::SniperRifle) << static_cast<int>(shape);
    }
}

TEST_F(GunModelsTest, FurnitureTakesTheWeaponsColour) {
    WeaponData weapon = Weapon(GunShape::AssaultRifle);
    weapon.color = Color::Hex(0x5a3a1e);
    GameObject* model = GunModels::Build("Gun", weapon, nullptr);
    EXPECT_EQ(model->transform->Find("Stock")->gameObject->GetComponent<BoxRenderer>()->color,
              weapon.color);
}
