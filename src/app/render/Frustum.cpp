/*
 * Turns a view-projection matrix into six inward-facing planes once, so that each ball test costs
 * at most six dot products.
 */
#include "app/render/Frustum.hpp"

#include <cmath>

Frustum::Frustum(const Matrix4& viewProjection) {
    // Clip space keeps -w <= x, y, z <= w: each bound is a row sum of the matrix.
    const auto& m = viewProjection.m;
    auto row = [&](int r) { return std::array<float, 4>{m[r], m[4 + r], m[8 + r], m[12 + r]}; };
    const std::array<float, 4> w = row(3);
    for (int axis = 0; axis < 3; ++axis) {
        const std::array<float, 4> a = row(axis);
        for (int side = 0; side < 2; ++side) {
            const float sign = side == 0 ? 1.0f : -1.0f;
            Vector3 normal{w[0] + sign * a[0], w[1] + sign * a[1], w[2] + sign * a[2]};
            float offset = w[3] + sign * a[3];
            const float length = normal.magnitude();
            // Unit normals make the plane value a true distance, comparable with a radius; a zero
            // normal is left undivided.
            if (length > 0) {
                normal = normal / length;
                offset /= length;
            }
            planes[static_cast<std::size_t>(axis * 2 + side)] = {normal, offset};
        }
    }
}

bool Frustum::Touches(Vector3 center, float radius) const {
    // A ball outside near a corner may pass all six tests, so true does not prove it visible.
    for (const Plane& p : planes)
        if (Vector3::Dot(p.normal, center) + p.offset < -radius) return false;
    return true;
}
