#pragma once
// What a camera can see, as the six planes of its view-projection matrix: a part wholly
// outside them would give no pixel, so it need not be sent to the driver at all.
#include "app/render/Matrix4.hpp"

#include <array>

class Frustum {
  public:
    explicit Frustum(const Matrix4& viewProjection);
    // False only when the whole ball lies outside: one that reaches in, however little, counts.
    bool Touches(Vector3 center, float radius) const;

  private:
    struct Plane {
        Vector3 normal;
        float offset;
    };
    std::array<Plane, 6> planes;
};
