/*
 * Makes a box, cylinder or sphere one unit across, centred on the origin, and draws many instances
 * of it in few draw calls. The constructor stores PartsPerDraw copies of the mesh one after
 * another in static buffers, each vertex carrying the slot number of its copy. Draw uploads the
 * instances to a uniform buffer, then binds them a block at a time and draws as many copies as the
 * block has instances.
 */
#include "app/render/ShapeMesh.hpp"
#include "app/render/StreamUpload.hpp"

#include "app/render/GlApi.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {
constexpr int Segments = 16; // round the cylinder and the sphere's waist
constexpr int Rings = 8;     // pole to pole on the sphere

// Turns each triangle so that it is clockwise seen from the side its normals point to.
void AddTriangle(MeshData& mesh, std::uint16_t a, std::uint16_t b, std::uint16_t c) {
    const auto& v = mesh.vertices;
    // Callers may give the corners in either order. A triangle without area has a zero cross
    // product and is left as it came.
    Vector3 n = Vector3::Cross(v[b].position - v[a].position, v[c].position - v[a].position);
    Vector3 outward = v[a].normal + v[b].normal + v[c].normal;
    if (Vector3::Dot(n, outward) < 0) std::swap(b, c);
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// Indices are 16 bits wide, so a mesh can hold at most 65536 vertices.
std::uint16_t AddVertex(MeshData& mesh, Vector3 position, Vector3 normal) {
    mesh.vertices.push_back({position, normal});
    return static_cast<std::uint16_t>(mesh.vertices.size() - 1);
}

void AddBox(MeshData& mesh) {
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {-0.5f, 0.5f}) {
            // n points out of the face, and u and v are half its sides; the components not set
            // below are relied on to start at zero. For axis 0 and side 0.5, n is (1, 0, 0), and
            // the first corner is (0.5, -0.5, -0.5). Each face has four vertices of its own, so
            // its normal stays flat up to the edges.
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

// A point on the unit circle, used both as a normal and, halved, as a position. Round(Segments)
// comes back to Round(0) but for float rounding, which closes the shape.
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
    // The ends have their own rim vertices: the side's normals point outwards from the axis, these
    // along it, so the edge stays sharp.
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
    // Both bounds are inclusive: 9 rings of 17 vertices make 153. The last vertex of a ring lies
    // where its first does, so the faces need no wrap-around index.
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
            // At a pole the whole ring falls on one point, so one triangle of each quad would have
            // no area. The first ring leaves out this one, the last ring the other.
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
    static_assert(sizeof(Instance) == 20 * sizeof(float));
    // Draw binds blocks at multiples of this size, and a uniform buffer offset must be a multiple
    // of the driver's alignment, which may be as much as 256. With 80 bytes to an instance,
    // PartsPerDraw has to be a multiple of 16.
    static_assert(PartsPerDraw * sizeof(Instance) % 256 == 0);
    const MeshData mesh = MakeShapeMesh(shape);
    const std::size_t count = mesh.vertices.size();
    // Counts one copy, not the whole index buffer, so Draw can multiply it by the number of parts.
    indexCount = static_cast<int>(mesh.indices.size());
    struct Vertex {
        Vector3 position, normal;
        float slot;
    };
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;
    vertices.reserve(count * PartsPerDraw);
    indices.reserve(mesh.indices.size() * PartsPerDraw);
    for (int slot = 0; slot < PartsPerDraw; ++slot) {
        const std::size_t first = vertices.size();
        for (const MeshData::Vertex& v : mesh.vertices)
            vertices.push_back({v.position, v.normal, static_cast<float>(slot)});
        // Moves the indices on to this copy's vertices. The sum must fit 16 bits: with the
        // sphere's 153 vertices, that allows 428 copies at most.
        for (std::uint16_t i : mesh.indices)
            indices.push_back(static_cast<std::uint16_t>(first + i));
    }
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    glGenBuffers(1, &vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
                 vertices.data(), GL_STATIC_DRAW);
    const GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 1, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, slot)));
    glGenBuffers(1, &indexBuffer);
    // The vertex array records this binding, so it is made while vao is bound, and vao is unbound
    // before anything else can change it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint16_t)), indices.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
    glGenBuffers(1, &partsBuffer);
}

ShapeMesh::~ShapeMesh() {
    glDeleteBuffers(1, &partsBuffer);
    glDeleteBuffers(1, &indexBuffer);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteVertexArrays(1, &vao);
}

void ShapeMesh::Draw(const std::vector<Instance>& instances) {
    if (instances.empty()) return;
    constexpr std::size_t BlockBytes = PartsPerDraw * sizeof(Instance);
    // Rounds up: if PartsPerDraw were 32, 70 instances would take 3 draws, of 32, 32 and 6 parts.
    const std::size_t draws = (instances.size() + PartsPerDraw - 1) / PartsPerDraw;
    // Every draw's block is bound whole, the last one's too, so the store holds whole blocks.
    StreamUpload(GL_UNIFORM_BUFFER, partsBuffer, capacity, instances.data(),
                 instances.size() * sizeof(Instance), draws * BlockBytes);
    glBindVertexArray(vao);
    for (std::size_t i = 0; i < draws; ++i) {
        const std::size_t parts =
            std::min<std::size_t>(PartsPerDraw, instances.size() - i * PartsPerDraw);
        glBindBufferRange(GL_UNIFORM_BUFFER, PartsBinding, partsBuffer,
                          static_cast<GLintptr>(i * BlockBytes),
                          static_cast<GLsizeiptr>(BlockBytes));
        // Starts at the first copy every time; only the bound block moves on. A last block that is
        // partly filled draws fewer copies, so the slots past its instances are not used.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(parts) * indexCount, GL_UNSIGNED_SHORT,
                       nullptr);
    }
    glBindVertexArray(0);
}
