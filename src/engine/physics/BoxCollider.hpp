#pragma once
#include "engine/core/Tracked.hpp"
#include "engine/physics/Collider.hpp"

// A box of `size` around `center` in the object's local space: the object's position,
// rotation and scale apply.
class BoxCollider : public Collider {
  public:
    Tracked<Vector3, Collider, &Collider::ShapeChanged> center{this};
    Tracked<Vector3, Collider, &Collider::ShapeChanged> size{this, Vector3::one()};

    BoxCollider() = default;
    BoxCollider(const BoxCollider& other)
        : Collider(other), center(this, other.center), size(this, other.size) {}

  protected:
    OrientedBox ComputeWorldBox() const override;
};
