#pragma once
// Builders of the kit's objects, for the level scenes to place.
#include "engine/core/GameObject.hpp"
#include "engine/platform/Camera.hpp"
#include "kit/shooter/EnemyDifficulty.hpp"
#include "kit/shooter/FPSPlayer.hpp"
#include "kit/shooter/PlayerWeapons.hpp"

#include <string>

struct EnemyStyle {
    std::string name = "Enemy";
    Color bodyColor = Color::Hex(0x7a2f2f);
    Color headColor = Color::Hex(0xd9a47c);
    Color gearColor = Color::Hex(0x2a2a2a);
    float hitPoints = 100.0f;
    bool good = false;
    EnemyDifficulty difficulty;
};

// An inactive NPC template: "Body" and "Head" boxes (separate hit boxes, so a head hit is a
// headshot), the articulated "Figure" that is seen, with its rifle and muzzle flash, and
// CharacterDamage, EnemyAI, EnemyAnimator and a BlobShadow on the root.
GameObject* MakeEnemyTemplate(const EnemyStyle& style, Transform* parent = nullptr);

// An inactive body template of the same figure, with a FallingBody and a BlobShadow: put in
// an NPC's place when it dies.
GameObject* MakeFallingBody(const EnemyStyle& style, Transform* parent = nullptr);

struct PlayerParts {
    GameObject* player =
        nullptr; // "Player": FPSPlayer, InputControl, PlayerMotor, PlayerWeapons, Ironsights
    GameObject* view = nullptr;   // "PlayerView": where the game's look camera goes
    GameObject* camera = nullptr; // "Main Camera": Camera and CameraControl
    FPSPlayer* fpsPlayer = nullptr;
    PlayerWeapons* weapons = nullptr;
};

// The player at the origin, standing on y = 0, eyes at 1.6, with its weapon models in view.
PlayerParts MakePlayer(Transform* parent = nullptr);

// "WeaponEffects": the flesh-impact spark, pools of bullet holes and dust puffs, and the
// scene's Tracers.
GameObject* MakeWeaponEffects(Transform* parent = nullptr);
