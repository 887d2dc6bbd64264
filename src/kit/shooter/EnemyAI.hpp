#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/platform/Renderers.hpp"
#include "kit/shooter/CharacterDamage.hpp"
#include "kit/shooter/EnemyDifficulty.hpp"

// An NPC's behaviour: stands idle until it sees the player (or is shot), chases, and shoots
// with a chance to hit that the difficulty sets. Friendly NPCs only stand guard. Everything
// runs on scaled time, so it stands still while the time scale is 0.
class EnemyAI : public Behaviour {
  public:
    enum class State { Idle, Chase, Attack, Search };

    EnemyDifficulty difficulty;
    Ref<CharacterDamage> damage;
    // The solid box it walks with (its body hit box).
    Ref<Collider> body;
    // Where it looks and shoots from.
    Ref<Transform> eyes;
    Ref<BillboardRenderer> muzzleFlash;

    State CurrentState() const { return state; }
    // Seconds of scaled time of the last shot fired (far in the past before the first).
    float LastShotTime() const { return lastShotTime; }

    void Start() override;
    void Update() override;

  private:
    bool SeesPlayer(Vector3 playerEyes) const;
    void TurnToward(Vector3 point, float dt);
    void WalkToward(Vector3 point, float stopDistance, float dt);
    void Shoot(Vector3 playerEyes);

    State state = State::Idle;
    Vector3 lastKnownPosition;
    float nextShotTime = 0;
    float searchEndTime = 0;
    float lastShotTime = -100;
};
