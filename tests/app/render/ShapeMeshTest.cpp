#include "app/render/ShapeMesh.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {
// Back faces are culled: a triangle turned the wrong way is a hole in the part.
TEST(ShapeMeshTest, EveryShapeFillsTheUnitPartWithTrianglesTurnedOutwards) {
    for (PartShape shape : {PartShape::Box, PartShape::Cylinder, PartShape::Sphere}) {
        SCOPED_TRACE(static_cast<int>(shape));
        MeshData mesh = MakeShapeMesh(shape);
        ASSERT_FALSE(mesh.indices.empty());
        ASSERT_EQ(mesh.indices.size() % 3, 0u);
        float extent[3] = {0, 0, 0};
        for (const auto& v : mesh.vertices) {
            const float p[3] = {v.position.x, v.position.y, v.position.z};
            for (int k = 0; k < 3; ++k) {
                EXPECT_LE(std::fabs(p[k]), 0.5f + 1e-5f);
                extent[k] = std::max(extent[k], std::fabs(p[k]));
            }
        }
        for (float e : extent)
            EXPECT_NEAR(e, 0.5f, 1e-4f);
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const auto& a = mesh.vertices[mesh.indices[i]];
            const auto& b = mesh.vertices[mesh.indices[i + 1]];
            const auto& c = mesh.vertices[mesh.indices[i + 2]];
            Vector3 face = Vector3::Cross(b.position - a.position, c.position - a.position);
            Vector3 middle = (a.position + b.position + c.position) / 3;
            // Clockwise seen from outside: the face's normal points away from the middle.
            EXPECT_GT(Vector3::Dot(face, middle), 0) << "triangle " << i / 3;
        }
        // A draw's copies of the mesh are counted by 16-bit indices.
        EXPECT_LE(mesh.vertices.size() * ShapeMesh::PartsPerDraw, 65536u);
    }
}
} // namespace
