#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/physics/Collider.hpp"
#include "kit/shooter/FPSPlayer.hpp"
#include "kit/shooter/InputControl.hpp"
#include "kit/shooter/ShooterEvents.hpp"

// Walks the player over the arena floor along the view's heading, sliding along walls;
// sprints, crouches (the view sinks), jumps and falls.
class PlayerMotor : public Behaviour {
  public:
    // The view's height over the player's feet as he stands (MakePlayer puts it there).
    static constexpr float ViewHeight = 1.6f;

    Ref<InputControl> input;
    Ref<FPSPlayer> player;
    // The player's solid box; moving it moves the player.
    Ref<Collider> body;
    // Whose heading "forward" means: the view object.
    Ref<Transform> view;
    float walkSpeed = 5.0f;
    float aimSpeedFactor = 0.6f;
    // Sprinting is for running, not for aiming or crouching.
    float sprintSpeedFactor = 1.6f;
    float crouchSpeedFactor = 0.5f;
    // How far the view sinks in a crouch, and how fast it gets there (units per second).
    float crouchDrop = 0.6f;
    float crouchRate = 4.0f;
    float jumpSpeed = 5.5f;
    float gravity = 18.0f;

    PlayerMotor();

    bool IsGrounded() const { return grounded; }
    bool IsSprinting() const { return sprinting; }
    bool IsCrouching() const { return crouching; }
    // Horizontal speed of the last frame, units per second.
    float Speed() const { return speed; }

    void Start() override;
    void Update() override;

  private:
    float Pace() const;
    void SinkView(float dt);
    float verticalSpeed = 0;
    float standingViewHeight = 0;
    bool sprinting = false;
    bool crouching = false;
    float speed = 0;
    bool grounded = false;
    Footsteps footsteps;
};
