#pragma once
// Triangles gathered on the CPU and drawn in one call: the UI's quads, glyphs and meshes, and
// the world's billboards, decals, tracers and shadows. Corners are shared through indices, so a
// quad's four are run through the vertex stage once each, not six times. The caller sets the
// program and blending; Flush draws what was added since the last one with the texture it names
// (bound only then, since making a texture on the way binds that one).
#include <cstdint>
#include <span>
#include <vector>

class TriangleBatch {
  public:
    struct Vertex {
        float x, y, z;
        float u, v;
        std::uint8_t rgba[4];
    };

    TriangleBatch();
    ~TriangleBatch();
    TriangleBatch(const TriangleBatch&) = delete;
    TriangleBatch& operator=(const TriangleBatch&) = delete;

    // Corners in order round the quad.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
        const auto first = static_cast<std::uint32_t>(vertices.size());
        vertices.insert(vertices.end(), {a, b, c, d});
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    // Triangles of shared corners: three of `corners`' indices each.
    void AddMesh(std::span<const Vertex> corners, std::span<const int> triangles) {
        const auto first = static_cast<std::uint32_t>(vertices.size());
        vertices.insert(vertices.end(), corners.begin(), corners.end());
        for (int i : triangles)
            indices.push_back(first + static_cast<std::uint32_t>(i));
    }
    bool empty() const { return indices.empty(); }
    // Corners named so far, three to a triangle: what DrawRange counts.
    std::size_t size() const { return indices.size(); }
    const std::vector<Vertex>& corners() const { return vertices; }
    const std::vector<std::uint32_t>& triangles() const { return indices; }
    void Clear() {
        vertices.clear();
        indices.clear();
    }
    void Flush(unsigned texture);
    // Sends every triangle added so far in one go, kept until the next Clear or Flush; DrawRange
    // then draws `count` corners of them from `first` with the texture it names.
    void Upload();
    void DrawRange(unsigned texture, int first, int count);
    // Draw calls made since the count was last read, for the benchmarks' counters.
    int TakeDrawCalls();

    static void PackColor(float r, float g, float b, float a, std::uint8_t out[4]);

  private:
    unsigned vao = 0, buffer = 0, indexBuffer = 0;
    std::size_t capacity = 0, indexCapacity = 0;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    int drawCalls = 0;
};
