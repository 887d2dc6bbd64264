#pragma once
// A small arena for the shooter tests: a floor, the player, and helpers to place NPCs.
#include "engine/core/EngineCore.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/platform/Input.hpp"
#include "engine/platform/PlayerPrefs.hpp"
#include "kit/shooter/EnemyAI.hpp"
#include "kit/shooter/LookCameraFields.hpp"
#include "kit/shooter/Prefabs.hpp"

#include <gtest/gtest.h>

// Stands in for the game's look camera: only the fields the kit reaches.
struct FakeLook : Behaviour, LookCameraFields {};

struct ShooterFixture : ::testing::Test {
    PlayerParts parts;
    FakeLook* look = nullptr;

    void SetUp() override {
        Engine::Reset();
        Input::ResetAll();
        PlayerPrefs::UseStore(std::make_unique<MemoryPreferenceStore>());
        Random::InitState(7);
    }
    void TearDown() override {
        Input::ResetAll();
        Engine::Reset();
    }
    static GameObject* Wall(const char* name, Vector3 center, Vector3 size) {
        GameObject* go = GameObject::Create(name);
        go->transform->SetPosition(center);
        go->AddComponent<BoxCollider>()->size = size;
        return go;
    }
    void MakeArena() {
        Wall("Floor", {0, -0.5f, 0}, {60, 1, 60});
        parts = MakePlayer();
        look = parts.view->AddComponent<FakeLook>();
    }
    // An enemy that always hits and reacts fast, so a test sees its choices soon.
    static EnemyStyle Sure(float aggression = 0.5f) {
        EnemyStyle style;
        style.difficulty.hitChance = 1.0f;
        style.difficulty.reactionTime = 0.2f;
        style.difficulty.aggression = aggression;
        return style;
    }
    static EnemyAI* AI(GameObject* npc) { return npc->GetComponent<EnemyAI>(); }
    static GameObject* PlaceEnemy(Vector3 at, float yawDegrees, EnemyStyle style = {}) {
        GameObject* npc =
            Instantiate(MakeEnemyTemplate(style), at, Quaternion::Euler(0, yawDegrees, 0));
        npc->SetActive(true);
        return npc;
    }
    static void StepSeconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i)
            Engine::Step(1.0f / 60);
    }
    // Turns the player's view (the look camera's job in the game).
    void Face(float yawDegrees, float pitchDegrees = 0) {
        parts.view->transform->SetRotation(Quaternion::Euler(-pitchDegrees, yawDegrees, 0));
    }
};
