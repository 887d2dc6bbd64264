#pragma once
// A 4 x 4 matrix in the column order OpenGL reads, for the camera and part placement.
// Camera space is the engine's: x right, y up, z forward.
#include "engine/core/Math.hpp"

#include <array>

struct Matrix4 {
    std::array<float, 16> m{}; // column by column

    static Matrix4 Identity();
    // Columns: where the unit x, y and z axes go, and where the origin goes.
    static Matrix4 FromColumns(Vector3 x, Vector3 y, Vector3 z, Vector3 origin);
    // World to camera space for an eye at `eye` turned by `rotation`.
    static Matrix4 View(Vector3 eye, Quaternion rotation);
    // Camera space to clip space; depth runs -1 at the near plane to 1 at the far one.
    static Matrix4 Perspective(float verticalFovDegrees, float aspect, float nearPlane,
                               float farPlane);
    static Matrix4 Orthographic(float halfHeight, float aspect, float nearPlane, float farPlane);

    Matrix4 operator*(const Matrix4& o) const;
    // The point (w = 1) through the matrix, before the divide by w: {x, y, z, w}.
    std::array<float, 4> Apply(Vector3 p) const;
    const float* data() const { return m.data(); }
};
