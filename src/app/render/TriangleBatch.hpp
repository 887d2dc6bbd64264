#pragma once
// Triangles gathered on the CPU and drawn in one call: the UI's quads and glyphs, and the
// world's billboards, decals, tracers and shadows. The caller sets the program and blending;
// Flush draws what was added since the last one with the texture it names (bound only then,
// since making a texture on the way binds that one).
#include <cstdint>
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

    void Add(const Vertex& a, const Vertex& b, const Vertex& c) {
        vertices.insert(vertices.end(), {a, b, c});
    }
    // Corners in order round the quad.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
        vertices.insert(vertices.end(), {a, b, c, a, c, d});
    }
    bool empty() const { return vertices.empty(); }
    std::size_t size() const { return vertices.size(); }
    const Vertex* data() const { return vertices.data(); }
    void Clear() { vertices.clear(); }
    void Flush(unsigned texture);
    // Sends every vertex added so far in one go, kept until the next Clear or Flush; DrawRange
    // then draws `count` of them from `first` with the texture it names.
    void Upload();
    void DrawRange(unsigned texture, int first, int count);
    // Draw calls made since the count was last read, for the benchmarks' counters.
    int TakeDrawCalls();

    static void PackColor(float r, float g, float b, float a, std::uint8_t out[4]);

  private:
    unsigned vao = 0, buffer = 0;
    std::size_t capacity = 0;
    std::vector<Vertex> vertices;
    int drawCalls = 0;
};
