#pragma once
#include "engine/core/Math.hpp"
#include "engine/physics/Bounds.hpp"

#include <array>
#include <optional>

// Where a moving box first touches another.
struct BoxContact {
    float time;     // fraction of the motion, in [0, 1]
    Vector3 normal; // unit, from the other box toward the moving one
};

// A box in world space with its own orthonormal axes.
struct OrientedBox {
    Vector3 center;
    std::array<Vector3, 3> axes{Vector3::right(), Vector3::up(), Vector3::forward()};
    Vector3 halfExtents;

    Bounds bounds() const;
    Vector3 ClosestPoint(Vector3 p) const;
    // Distance along a unit direction to the first surface the ray meets from outside (or 0
    // from inside), with the outward normal there.
    std::optional<std::pair<float, Vector3>> Raycast(Vector3 origin, Vector3 direction,
                                                     float maxDistance) const;
    // Overlapping volumes; boxes that only touch do not overlap.
    bool Overlaps(const OrientedBox& other) const;
    // The first touch while this box moves by `motion`; none when it starts overlapping.
    std::optional<BoxContact> Sweep(const OrientedBox& other, Vector3 motion) const;
    // The shortest move that separates this box from an overlapping one.
    std::optional<Vector3> Penetration(const OrientedBox& other) const;

  private:
    float Radius(Vector3 axis) const;
};
