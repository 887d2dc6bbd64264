/*
 * Answers ray, overlap, sweep and penetration questions about boxes turned any way. The box-to-box
 * tests share ForEachAxis, which hands each candidate separating axis to a callback and stops at
 * the first one that settles the matter; on each axis a box shrinks to its centre's projection
 * plus or minus Radius. Raycast and ClosestPoint work in the box's own axes instead, one axis at a
 * time. Radius and the box tests count on unit axes.
 */
#include "engine/physics/OrientedBox.hpp"

#include <cmath>
#include <limits>

namespace {
constexpr float kTouch = 1e-5f; // boxes closer than this count as touching, not overlapping
constexpr float kInf = std::numeric_limits<float>::infinity();

float Component(Vector3 v, int i) {
    return i == 0 ? v.x : (i == 1 ? v.y : v.z);
}

// The axes that can separate two boxes: the faces of each and the cross products of edges.
template <class F> bool ForEachAxis(const OrientedBox& a, const OrientedBox& b, F&& f) {
    for (const Vector3& axis : a.axes)
        if (!f(axis)) return false;
    for (const Vector3& axis : b.axes)
        if (!f(axis)) return false;
    for (const Vector3& ea : a.axes)
        for (const Vector3& eb : b.axes) {
            Vector3 axis = Vector3::Cross(ea, eb);
            float length = axis.magnitude();
            if (length < 1e-4f) continue; // parallel edges: covered by the face axes
            if (!f(axis / length)) return false;
        }
    return true;
}
} // namespace

float OrientedBox::Radius(Vector3 axis) const {
    // Half the length of the box's shadow on `axis`. With half extents of 1 and a turn of 45
    // degrees about y, the radius along x is 0.707 + 0.707 = 1.414.
    return std::fabs(Vector3::Dot(axes[0], axis)) * halfExtents.x +
           std::fabs(Vector3::Dot(axes[1], axis)) * halfExtents.y +
           std::fabs(Vector3::Dot(axes[2], axis)) * halfExtents.z;
}

Bounds OrientedBox::bounds() const {
    return {center, {Radius(Vector3::right()), Radius(Vector3::up()), Radius(Vector3::forward())}};
}

Vector3 OrientedBox::ClosestPoint(Vector3 p) const {
    Vector3 d = p - center;
    Vector3 out = center;
    for (int i = 0; i < 3; ++i) {
        float h = Component(halfExtents, i);
        // Clamping along each of the box's axes leaves a point inside where it is and brings one
        // outside to the surface.
        out += axes[i] * Mathf::Clamp(Vector3::Dot(d, axes[i]), -h, h);
    }
    return out;
}

std::optional<std::pair<float, Vector3>> OrientedBox::Raycast(Vector3 origin, Vector3 direction,
                                                              float maxDistance) const {
    float tNear = -kInf, tFar = kInf;
    Vector3 normal;
    Vector3 d = origin - center;
    for (int i = 0; i < 3; ++i) {
        float o = Vector3::Dot(d, axes[i]);
        float v = Vector3::Dot(direction, axes[i]);
        float h = Component(halfExtents, i);
        // Parallel to this pair of faces: dividing by v would blow up, and the ray either stays
        // between them all along or misses.
        if (std::fabs(v) < 1e-9f) {
            if (std::fabs(o) > h) return std::nullopt;
            continue;
        }
        float t1 = (-h - o) / v, t2 = (h - o) / v;
        if (t1 > t2) std::swap(t1, t2);
        // The last face plane entered is the one hit, so its normal is kept. From x = -5 along +x
        // at a box of half extent 1 around the origin, t1 = 4 and t2 = 6: a hit at 4 with normal
        // -x.
        if (t1 > tNear) {
            tNear = t1;
            normal = v > 0 ? -axes[i] : axes[i];
        }
        tFar = std::min(tFar, t2);
        if (tNear > tFar) return std::nullopt;
    }
    // A ray that starts inside the box does not hit it.
    if (tNear < 0 || tNear > maxDistance) return std::nullopt;
    return std::make_pair(tNear, normal);
}

bool OrientedBox::Overlaps(const OrientedBox& other) const {
    Vector3 between = other.center - center;
    return ForEachAxis(*this, other, [&](Vector3 axis) {
        return std::fabs(Vector3::Dot(between, axis)) < Radius(axis) + other.Radius(axis) - kTouch;
    });
}

std::optional<BoxContact> OrientedBox::Sweep(const OrientedBox& other, Vector3 motion) const {
    float enter = -kInf, exit = kInf;
    Vector3 normal;
    bool apart = ForEachAxis(*this, other, [&](Vector3 axis) {
        float a = Vector3::Dot(center, axis), ra = Radius(axis);
        float b = Vector3::Dot(other.center, axis), rb = other.Radius(axis);
        float v = Vector3::Dot(motion, axis);
        float aLo = a - ra, aHi = a + ra, bLo = b - rb, bHi = b + rb;
        float axisEnter = -kInf, axisExit = kInf;
        Vector3 axisNormal;
        // Times are fractions of `motion`. With a gap of 1 and v = 2 the boxes meet on this axis
        // at 0.5. Within kTouch the entry can come out slightly negative, which the clamp on
        // return turns into 0.
        if (aHi <= bLo + kTouch) {
            if (v <= 0) return false; // apart on this axis and staying apart
            axisEnter = (bLo - aHi) / v;
            axisExit = (bHi - aLo) / v;
            axisNormal = -axis;
        } else if (aLo >= bHi - kTouch) {
            if (v >= 0) return false;
            axisEnter = (bHi - aLo) / v;
            axisExit = (bLo - aHi) / v;
            axisNormal = axis;
        } else if (v != 0) {
            axisExit = v > 0 ? (bHi - aLo) / v : (bLo - aHi) / v;
        }
        if (axisEnter > enter) {
            enter = axisEnter;
            normal = axisNormal;
        }
        exit = std::min(exit, axisExit);
        // The boxes touch only while their spans meet on every axis at once, so the latest entry
        // must not come after the earliest exit.
        return enter <= exit;
    });
    // An entry still at minus infinity means that no axis held the boxes apart at the start; one
    // above 1 lies beyond this motion.
    if (!apart || enter == -kInf || enter > 1) return std::nullopt;
    return BoxContact{std::max(0.0f, enter), normal};
}

std::optional<Vector3> OrientedBox::Penetration(const OrientedBox& other) const {
    Vector3 between = center - other.center;
    float least = kInf;
    Vector3 push;
    bool overlapping = ForEachAxis(*this, other, [&](Vector3 axis) {
        float d = Vector3::Dot(between, axis);
        float depth = Radius(axis) + other.Radius(axis) - std::fabs(d);
        if (depth <= kTouch) return false;
        if (depth < least) {
            least = depth;
            // `between` points from the other box to this one, so the push leads away from it;
            // with equal centres it goes along +axis. Two boxes of half extent 1 with centres 1.5
            // apart on x give a push of 0.5.
            push = axis * (d < 0 ? -depth : depth);
        }
        return true;
    });
    if (!overlapping) return std::nullopt;
    return push;
}
