/*
 * Builds box scenes for the physics tests and compares vectors within a tolerance. Engine state is
 * global, so it is reset before and after each test, and a box pointer from the helpers holds only
 * within its own test.
 */
#pragma once
#include "engine/core/EngineCore.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/Rigidbody.hpp"

#include <gtest/gtest.h>
#include <string>

struct PhysicsFixture : ::testing::Test {
    void SetUp() override { Engine::Reset(); }
    void TearDown() override { Engine::Reset(); }

    static constexpr float kStep = 1.0f / 60;

    // Yaw is in degrees about the vertical axis, so 90 swaps a box's world x and z extents.
    static BoxCollider* MakeBox(const std::string& name, Vector3 position, Vector3 size,
                                float yaw = 0, bool trigger = false) {
        GameObject* go = GameObject::Create(name);
        go->transform->localPosition = position;
        go->transform->localRotation = Quaternion::Euler(0, yaw, 0);
        auto* box = go->AddComponent<BoxCollider>();
        box->size = size;
        box->isTrigger = trigger;
        return box;
    }

    // A kinematic body with a box, moved by code.
    static BoxCollider* MakeBody(const std::string& name, Vector3 position, Vector3 size) {
        BoxCollider* box = MakeBox(name, position, size);
        box->gameObject->AddComponent<Rigidbody>()->isKinematic = true;
        return box;
    }
};

// Uses EXPECT rather than ASSERT, so a wrong x does not hide the results for y and z.
inline void ExpectNear(Vector3 actual, Vector3 expected, float tolerance,
                       const std::string& what = "") {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}
