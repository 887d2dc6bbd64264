#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/core/Math.hpp"
#include "engine/physics/Physics.hpp"

#include <vector>

// Makes its object's colliders a moving body. A body that is not kinematic falls under
// Physics::gravity and moves by its velocity each frame, sliding along solid boxes; a
// kinematic body moves only when code moves it. The engine never spins a body, so
// freezeRotation holds whatever its value; it is kept for the code that sets it.
// Trigger callbacks need a body on at least one of the two colliders.
class Rigidbody : public Behaviour {
  public:
    bool isKinematic = false;
    bool useGravity = true;
    bool freezeRotation = false;
    Vector3 velocity;

    void OnEnable() override;
    void OnDisable() override;

    // Moves the body by delta, sliding along solid boxes; same as Physics::MoveAndSlide.
    MoveResult Move(Vector3 delta);
    // Called by the physics step for every live body.
    void Integrate(float deltaTime);

    static const std::vector<Rigidbody*>& All();

  private:
    void ColliderBodiesChanged();
};
