#pragma once
// The bot's hands during a fight, through the same input axes and buttons a player uses:
// turns the view onto the enemy's head or body with the look axes, walks toward it around
// cover, fires while the sights are on it, reloads an empty weapon and uses a health kit
// when hurt.
#include "app/autoplay/AimController.hpp"
#include "app/autoplay/TargetPicker.hpp"
#include "engine/core/Object.hpp"
#include "kit/shooter/FPSPlayer.hpp"
#include "kit/shooter/NPCSpawner.hpp"

#include <optional>
#include <vector>

class PlayerWeapons;

class FightPilot {
  public:
    // A seen enemy nearer than this is fought from where the player stands.
    static constexpr float EngageDistance = 14.0f;
    // With no enemy about, the player waits this near where they come in.
    static constexpr float WaitDistance = 6.0f;
    // Within this angle of the aim point a shot is worth taking.
    static constexpr float FireConeDegrees = 1.5f;
    // Hit points as a share of the maximum below which a health kit is used.
    static constexpr float HealShare = 0.35f;

    // This frame's input for the level's player; lets go when there is none to drive.
    void Drive();
    // Lets go of every axis and button it holds.
    void Release();

  private:
    // Heads for the goal around cover until within stopDistance of it.
    void Walk(Vector3 feet, std::optional<Vector3> goal, float stopDistance, const Transform& view);
    // Where a step puts the enemy ahead on the line of fire; nothing when it is there.
    static std::optional<Vector3> LineUp(Vector3 aimPoint, const Transform& view);
    // The wished direction, or a short dodge when the walk has stalled against cover.
    Vector3 Unstuck(Vector3 feet, Vector3 wish);
    void Turn(const FPSPlayer& player, const Transform& view, Vector3 lookAt);
    void Shoot(PlayerWeapons& weapons, bool wanted);
    void Refill(PlayerWeapons& weapons, bool inFight) const;
    void Heal(const FPSPlayer& player) const;
    // Where enemies come in: the middle of the level's active spawners.
    std::optional<Vector3> EnemyEntrance() const;

    AimController aim;
    TargetPicker picker;
    Ref<FPSPlayer> gridFor; // the player of the level being fought
    // Every spawner of that level, shown or not, in the order of the scene: a search of the
    // whole scene each frame was much of the bot's time, and a level makes its spawners once.
    std::vector<Ref<NPCSpawner>> spawners;
    std::optional<Vector3> waypoint;
    std::optional<Vector3> waypointGoal;
    int framesToReplan = 0;
    Vector3 stallFrom;
    double stallCheckAt = 0;
    Vector3 dodge;
    float dodgeSide = 1;
    double dodgeUntil = 0;
};
