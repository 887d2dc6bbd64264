#pragma once
// The kit's player on a bare floor, in play (the look camera would hold the pointer), with
// the game's own bindings: for input that has to move, look and shoot.
#include "app/AppFixture.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/platform/InputMap.hpp"
#include "game/data/DefaultControls.hpp"
#include "kit/shooter/LookCameraFields.hpp"
#include "kit/shooter/Prefabs.hpp"

struct PlayerInPlayFixture : AppFixture {
    // Stands in for the game's look camera: only the fields the kit reaches.
    struct FakeLook : Behaviour, LookCameraFields {};

    PlayerParts parts;

    void SetUp() override {
        AppFixture::SetUp();
        InputMap::SetDefaults(DefaultControls());
        GameObject* floor = GameObject::Create("Floor");
        floor->transform->SetPosition({0, -0.5f, 0});
        floor->AddComponent<BoxCollider>()->size = {60, 1, 60};
        parts = MakePlayer();
        parts.view->AddComponent<FakeLook>();
        Cursor::lockState = CursorLockMode::Locked;
    }
};
