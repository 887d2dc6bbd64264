#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/core/Event.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/platform/Renderers.hpp"
#include "kit/shooter/CharacterDamage.hpp"
#include "kit/shooter/EnemyDifficulty.hpp"
#include "kit/shooter/enemy/EnemyGun.hpp"
#include "kit/shooter/enemy/EnemyMotion.hpp"
#include "kit/shooter/enemy/EnemySenses.hpp"
#include "kit/shooter/enemy/SpotSearch.hpp"

// An NPC's behaviour. Unaware, it stands or strolls near where it came in. It learns of the
// player by sight (within its view cone and range, nothing in between), by the player's
// shots within earshot and by being hit; then it fights: from a cover point the player cannot
// see, looking out to fire bursts after a moment to react, ducking back to reload; in the
// open when no cover will do. A player who stays put is gone round by one enemy at a time;
// a badly hurt enemy falls back to cover farther off. Having lost the player it searches the
// last place it knew of, then gives up. Friendly NPCs only stand guard. Everything runs on
// scaled time, so it stands still while the time scale is 0.
//
// It is in three parts: its senses (enemy/EnemySenses, enemy/SpotSearch) tell it what it
// knows, this class decides what to do (its state and where to go), and its motion and gun
// (enemy/EnemyMotion, enemy/EnemyGun) do it.
//
// What the figure's animator may read: CurrentState(), LastShotTime(), IsCrouching() and
// IsReloading(), the root's movement, and the CharacterDamage (lastHitTime, IsDead()). While
// it crouches its head and body hit boxes are lowered with it.
class EnemyAI : public Behaviour {
  public:
    enum class State {
        Idle,    // unaware: standing or strolling
        Chase,   // walking at the player it knows of
        Attack,  // fighting in the open
        Search,  // going to where it last knew of the player, and looking about
        Cover,   // fighting from cover
        Flank,   // going round to the player's side
        Retreat, // hurt, falling back to cover farther off
    };

    EnemyDifficulty difficulty;
    Ref<CharacterDamage> damage;
    // The solid box it walks with (its body hit box).
    Ref<Collider> body;
    // Where it looks and shoots from (its head).
    Ref<Transform> eyes;
    Ref<BillboardRenderer> muzzleFlash;

    State CurrentState() const { return state; }
    float LastShotTime() const { return gun.LastShotTime(); }
    bool IsCrouching() const { return motion.IsCrouching(); }
    bool IsReloading() const { return gun.IsReloading(); }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

  private:
    // Idle and Search, by what it has just sensed.
    void React(const EnemySenses::Aware& aware);
    void Stroll(float dt);
    void StrollTo(Vector3 spot);
    void Search(float dt);
    // The fighting states: Retreat, Flank, Cover, and in the open Attack and Chase.
    void Fight(const Transform& player, bool sees, float dt);
    void FightInCover(const Transform& player, bool sees, float dt);
    bool PickCover(const Transform& player, bool farther);
    bool PickFlank(const Transform& player);
    void MakeHomeHere();
    void TurnToward(Vector3 point, float dt);
    void Enter(State next);

    State state = State::Idle;
    EnemySenses senses;
    EnemyMotion motion;
    EnemyGun gun;
    Vector3 home;
    Vector3 strollTarget;
    float strollAt = 0;
    float strollGivenUpAt = 0;
    Vector3 searchingFor; // the place searchSpot was chosen for
    Vector3 searchSpot;
    bool searchSpotChosen = false;
    float searchEndTime = 0;
    float peekAt = 0;
    SpotSearch::Cover cover;
    float coverCheckAt = 0;
    Vector3 flankPoint;
    float flankUntil = 0;
    float holdOpenUntil = 0;
    float nextFlankTime = 0;
    float maxHitPoints = 0;
    bool retreated = false;
};
