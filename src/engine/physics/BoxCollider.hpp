#pragma once
#include "engine/physics/Collider.hpp"

// A box of `size` around `center` in the object's local space: the object's position,
// rotation and scale apply.
class BoxCollider : public Collider {
  public:
    Vector3 center;
    Vector3 size = Vector3::one();

    OrientedBox WorldBox() const override;
};
