#pragma once
// Which enemy the bot fights: one it can see (the nearest, and the one it was already
// fighting while it stays in sight), else the nearest one anywhere, to go and find.
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "kit/shooter/CharacterDamage.hpp"

#include <optional>

class Transform;

struct Sighting {
    Ref<CharacterDamage> enemy;
    Vector3 feet;       // where it stands
    Vector3 aimPoint;   // its head when that is in sight, else its body
    bool seen = false;  // a straight shot from the eye reaches aimPoint
    float distance = 0; // from the eye to aimPoint
};

class TargetPicker {
  public:
    // A seen enemy this much nearer than the current one takes over.
    static constexpr float SwitchShare = 0.6f;

    // `shooter` is the player, whom the sight lines pass through.
    std::optional<Sighting> Pick(Vector3 eye, const Transform* shooter);

    // Whether a shot from the eye along `direction` meets a living enemy first.
    static bool ShotMeetsEnemy(Vector3 eye, Vector3 direction, const Transform* shooter);

  private:
    Ref<CharacterDamage> current;
};
