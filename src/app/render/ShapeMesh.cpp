#include "app/render/ShapeMesh.hpp"
#include "app/render/StreamUpload.hpp"

#include "app/render/GlApi.hpp"

#include <cmath>
#include <cstddef>

namespace {
constexpr int Segments = 16; // round the cylinder and the sphere's waist
constexpr int Rings = 8;     // pole to pole on the sphere

// Turns each triangle so that it is clockwise seen from the side its normals point to.
void AddTriangle(MeshData& mesh, std::uint16_t a, std::uint16_t b, std::uint16_t c) {
    const auto& v = mesh.vertices;
    Vector3 n = Vector3::Cross(v[b].position - v[a].position, v[c].position - v[a].position);
    Vector3 outward = v[a].normal + v[b].normal + v[c].normal;
    if (Vector3::Dot(n, outward) < 0) std::swap(b, c);
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

std::uint16_t AddVertex(MeshData& mesh, Vector3 position, Vector3 normal) {
    mesh.vertices.push_back({position, normal});
    return static_cast<std::uint16_t>(mesh.vertices.size() - 1);
}

void AddBox(MeshData& mesh) {
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {-0.5f, 0.5f}) {
            Vector3 n, u, v;
            (axis == 0 ? n.x : axis == 1 ? n.y : n.z) = side * 2;
            (axis == 0 ? u.y : axis == 1 ? u.z : u.x) = 0.5f;
            (axis == 0 ? v.z : axis == 1 ? v.x : v.y) = 0.5f;
            Vector3 c = n * 0.5f;
            auto a = AddVertex(mesh, c - u - v, n), b = AddVertex(mesh, c + u - v, n);
            auto d = AddVertex(mesh, c + u + v, n), e = AddVertex(mesh, c - u + v, n);
            AddTriangle(mesh, a, b, d);
            AddTriangle(mesh, a, d, e);
        }
}

Vector3 Round(int i) {
    float a = 2 * Mathf::PI * static_cast<float>(i) / Segments;
    return {std::cos(a), std::sin(a), 0};
}

void AddCylinder(MeshData& mesh) {
    for (int i = 0; i < Segments; ++i) {
        Vector3 p = Round(i), q = Round(i + 1);
        auto a = AddVertex(mesh, p * 0.5f + Vector3(0, 0, -0.5f), p);
        auto b = AddVertex(mesh, q * 0.5f + Vector3(0, 0, -0.5f), q);
        auto c = AddVertex(mesh, q * 0.5f + Vector3(0, 0, 0.5f), q);
        auto d = AddVertex(mesh, p * 0.5f + Vector3(0, 0, 0.5f), p);
        AddTriangle(mesh, a, b, c);
        AddTriangle(mesh, a, c, d);
    }
    for (float end : {-0.5f, 0.5f}) {
        Vector3 n{0, 0, end * 2};
        auto middle = AddVertex(mesh, {0, 0, end}, n);
        for (int i = 0; i < Segments; ++i) {
            auto a = AddVertex(mesh, Round(i) * 0.5f + Vector3(0, 0, end), n);
            auto b = AddVertex(mesh, Round(i + 1) * 0.5f + Vector3(0, 0, end), n);
            AddTriangle(mesh, middle, a, b);
        }
    }
}

void AddSphere(MeshData& mesh) {
    for (int ring = 0; ring <= Rings; ++ring) {
        float polar = Mathf::PI * static_cast<float>(ring) / Rings;
        for (int i = 0; i <= Segments; ++i) {
            Vector3 r = Round(i) * std::sin(polar);
            Vector3 n{r.x, r.y, -std::cos(polar)};
            AddVertex(mesh, n * 0.5f, n);
        }
    }
    auto at = [](int ring, int i) { return static_cast<std::uint16_t>(ring * (Segments + 1) + i); };
    for (int ring = 0; ring < Rings; ++ring)
        for (int i = 0; i < Segments; ++i) {
            if (ring > 0) AddTriangle(mesh, at(ring, i), at(ring + 1, i), at(ring, i + 1));
            if (ring + 1 < Rings)
                AddTriangle(mesh, at(ring, i + 1), at(ring + 1, i), at(ring + 1, i + 1));
        }
}
} // namespace

MeshData MakeShapeMesh(PartShape shape) {
    MeshData mesh;
    switch (shape) {
    case PartShape::Box:
        AddBox(mesh);
        break;
    case PartShape::Cylinder:
        AddCylinder(mesh);
        break;
    case PartShape::Sphere:
        AddSphere(mesh);
        break;
    }
    return mesh;
}

ShapeMesh::ShapeMesh(PartShape shape) {
    MeshData mesh = MakeShapeMesh(shape);
    indexCount = static_cast<int>(mesh.indices.size());
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    glGenBuffers(1, &vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshData::Vertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    const GLsizei vertexStride = sizeof(MeshData::Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, vertexStride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, vertexStride,
                          reinterpret_cast<void*>(offsetof(MeshData::Vertex, normal)));
    glGenBuffers(1, &indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint16_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);

    glGenBuffers(1, &instanceBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    const GLsizei stride = sizeof(Instance);
    struct Attribute {
        int components;
        std::size_t offset;
    };
    const Attribute attributes[] = {
        {3, offsetof(Instance, axes)},
        {3, offsetof(Instance, axes) + 3 * sizeof(float)},
        {3, offsetof(Instance, axes) + 6 * sizeof(float)},
        {3, offsetof(Instance, center)},
        {4, offsetof(Instance, color)},
        {2, offsetof(Instance, repeatsPerMetre)},
    };
    GLuint location = 2;
    for (const Attribute& a : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, a.components, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(a.offset));
        glVertexAttribDivisor(location, 1);
        ++location;
    }
    glBindVertexArray(0);
}

ShapeMesh::~ShapeMesh() {
    glDeleteBuffers(1, &instanceBuffer);
    glDeleteBuffers(1, &indexBuffer);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteVertexArrays(1, &vao);
}

void ShapeMesh::Draw(const std::vector<Instance>& instances) {
    if (instances.empty()) return;
    glBindVertexArray(vao);
    StreamUpload(instanceBuffer, capacity, instances.data(), instances.size() * sizeof(Instance));
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_SHORT, nullptr,
                            static_cast<GLsizei>(instances.size()));
    glBindVertexArray(0);
}
