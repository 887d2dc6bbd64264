/*
 * Builds the camera matrices and multiplies them. Element (row, c) sits at m[c * 4 + row]
 * throughout, and the right-hand matrix of a product acts first, so camera space to clip space
 * goes on the left of View.
 */
#include "app/render/Matrix4.hpp"

#include <cmath>

Matrix4 Matrix4::Identity() {
    return FromColumns(Vector3::right(), Vector3::up(), Vector3::forward(), Vector3::zero());
}

Matrix4 Matrix4::FromColumns(Vector3 x, Vector3 y, Vector3 z, Vector3 origin) {
    return {
        {x.x, x.y, x.z, 0, y.x, y.y, y.z, 0, z.x, z.y, z.z, 0, origin.x, origin.y, origin.z, 1}};
}

Matrix4 Matrix4::View(Vector3 eye, Quaternion rotation) {
    Quaternion back = Quaternion::Inverse(rotation);
    Vector3 x = back * Vector3::right(), y = back * Vector3::up(), z = back * Vector3::forward();
    // The origin column is the turned -eye, so the eye itself lands on zero.
    return FromColumns(x, y, z, back * -eye);
}

Matrix4 Matrix4::Perspective(float verticalFovDegrees, float aspect, float n, float f) {
    float focal = 1.0f / std::tan(verticalFovDegrees * 0.5f * Mathf::Deg2Rad);
    Matrix4 p;
    p.m[0] = focal / aspect;
    p.m[5] = focal;
    // Forward is +z, so w is z itself rather than -z.
    p.m[10] = (f + n) / (f - n);
    p.m[11] = 1;
    // With n = 1 and f = 3, z maps to 2z - 3: z 1 gives -1 / 1 = -1, and z 3 gives 3 / 3 = 1.
    p.m[14] = -2 * f * n / (f - n);
    return p;
}

Matrix4 Matrix4::Orthographic(float halfHeight, float aspect, float n, float f) {
    Matrix4 p;
    p.m[0] = 1.0f / (halfHeight * aspect);
    p.m[5] = 1.0f / halfHeight;
    p.m[10] = 2.0f / (f - n);
    // No divide is needed as w stays 1: with n = 1 and f = 3, depth is z - 2, from -1 to 1.
    p.m[14] = -(f + n) / (f - n);
    p.m[15] = 1;
    return p;
}

Matrix4 Matrix4::operator*(const Matrix4& o) const {
    Matrix4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += m[k * 4 + row] * o.m[c * 4 + k];
            r.m[c * 4 + row] = sum;
        }
    return r;
}

std::array<float, 4> Matrix4::Apply(Vector3 p) const {
    std::array<float, 4> r{};
    for (int row = 0; row < 4; ++row)
        r[row] = m[row] * p.x + m[4 + row] * p.y + m[8 + row] * p.z + m[12 + row];
    return r;
}
