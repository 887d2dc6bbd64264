#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/core/Event.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/platform/Renderers.hpp"
#include "kit/shooter/CharacterDamage.hpp"
#include "kit/shooter/EnemyDifficulty.hpp"
#include "kit/shooter/EnemyMover.hpp"

class PlayerWeapons;

// An NPC's behaviour. Unaware, it stands or strolls near where it came in. It learns of the
// player by sight (within its view cone and range, nothing in between), by the player's
// shots within earshot and by being hit; then it fights: from a cover point the player cannot
// see, looking out to fire bursts after a moment to react, ducking back to reload; in the
// open when no cover will do. A player who stays put is gone round by one enemy at a time;
// a badly hurt enemy falls back to cover farther off. Having lost the player it searches the
// last place it knew of, then gives up. Friendly NPCs only stand guard. Everything runs on
// scaled time, so it stands still while the time scale is 0.
//
// What the figure's animator may read: CurrentState(), LastShotTime(), IsCrouching() and
// IsReloading(), the root's movement, and the CharacterDamage (lastHitTime, IsDead()). While
// it crouches its head and body hit boxes are lowered with it.
class EnemyAI : public Behaviour {
  public:
    // Metres the head (and its hit box) comes down behind low cover.
    static constexpr float CrouchDrop = 0.7f;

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
    float LastShotTime() const { return lastShotTime; }
    bool IsCrouching() const { return crouching; }
    bool IsReloading() const { return reloadEndTime > 0; }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

  private:
    struct Aware {
        bool sees = false;
        bool heard = false;
        bool hit = false;
    };
    Aware Sense(const Transform& player);
    bool SeesFrom(Vector3 eyePoint, const Transform& player) const;
    void Fight(const Transform& player, bool sees, float dt);
    void FightInCover(const Transform& player, bool sees, float dt);
    void FireWhenReady(const Transform& player, bool sees);
    bool PickCover(const Transform& player, bool farther);
    bool PickFlank(const Transform& player);
    // The nearest spot within `radius` that no other walker holds (`around` itself if free).
    Vector3 FreeSpotNear(Vector3 around, float radius) const;
    void Stroll(float dt);
    void TurnToward(Vector3 point, float dt);
    void Crouch(bool down);
    Vector3 Muzzle() const;
    // Another body stands between its muzzle and the player.
    bool FriendInTheWay(const Transform& player) const;
    void Shoot(const Transform& player);
    void Enter(State next);

    State state = State::Idle;
    EnemyMover mover;
    Ref<PlayerWeapons> playerWeapons;
    Ref<BoxCollider> headBox;
    Vector3 headStanding;
    Vector3 bodyCentre, bodySize;
    Vector3 home;
    Vector3 strollTarget;
    float strollAt = 0;
    Vector3 lastKnownPosition;
    Vector3 searchingFor; // the place searchSpot was chosen for
    Vector3 searchSpot;
    bool searchSpotChosen = false;
    float lastSeenTime = -100;
    float heardShotTime = -100;
    float searchEndTime = 0;
    float reactEndTime = 0;
    float lastShotTime = -100;
    float nextShotTime = 0;
    int burstLeft = 0;
    int clip = 0;
    float reloadEndTime = 0;
    float peekAt = 0;
    bool crouching = false;
    Vector3 coverPoint, peekPoint;
    bool peekByStanding = false;
    float coverCheckAt = 0;
    Vector3 flankPoint;
    float flankUntil = 0;
    float holdOpenUntil = 0;
    float nextFlankTime = 0;
    float maxHitPoints = 0;
    bool retreated = false;
};
