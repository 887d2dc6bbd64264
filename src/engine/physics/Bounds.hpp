/*
 * Stores a box as centre and half size, deriving its corners on demand for point and overlap
 * tests.
 */
#pragma once
#include "engine/core/Math.hpp"

// An axis-aligned box in world space.
struct Bounds {
    Vector3 center;
    Vector3 extents; // half the size

    Vector3 size() const { return extents * 2; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    // Faces count as inside; extents must not be negative.
    bool Contains(Vector3 p) const {
        Vector3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z &&
               p.z <= hi.z;
    }
    // Boxes overlap only if they do on all three axes; touching counts.
    bool Intersects(const Bounds& o) const {
        Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
        return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z &&
               a1.z >= b0.z;
    }
};
