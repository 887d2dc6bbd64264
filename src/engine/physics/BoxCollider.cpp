#include "engine/physics/BoxCollider.hpp"

#include "engine/core/Transform.hpp"

#include <cmath>

OrientedBox BoxCollider::WorldBox() const {
    OrientedBox box;
    Quaternion rotation = transform->rotation();
    Vector3 scale = transform->lossyScale();
    box.center = transform->TransformPoint(center);
    box.axes = {rotation * Vector3::right(), rotation * Vector3::up(),
                rotation * Vector3::forward()};
    box.halfExtents = Vector3(std::fabs(size.x * scale.x), std::fabs(size.y * scale.y),
                              std::fabs(size.z * scale.z)) *
                      0.5f;
    return box;
}
