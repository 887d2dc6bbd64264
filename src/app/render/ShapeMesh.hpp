#pragma once
// The unit solids parts are drawn as, filling -0.5 .. 0.5 on each axis (cylinders and spheres
// lie along z), and their GL buffers: one mesh per shape, drawn for all the parts of that shape
// and surface at once, each part with its own placement and colour. The mesh is stored
// PartsPerDraw times over, each copy's vertices naming their part, and the parts' values go in
// a uniform block: one plain draw for up to PartsPerDraw parts. (Instancing would do the same,
// but software renderers such as SwiftShader, the browser's, draw each instance on its own.)
#include "engine/platform/Renderers.hpp"

#include <cstdint>
#include <vector>

struct MeshData {
    struct Vertex {
        Vector3 position, normal;
    };
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices; // three per triangle, clockwise seen from outside
};

MeshData MakeShapeMesh(PartShape shape);

class ShapeMesh {
  public:
    // What each part sends: its placement (axes and centre), colour and surface values, five
    // vec4s of the shaders' uniform block.
    struct Instance {
        float axes[9];
        float center[3];
        float color[4];
        float repeatsPerMetre;
        float unlit;
        float unused[2]; // rounds the part up to whole vec4s
    };
    // 192 parts of 80 bytes make 15,360 bytes: under the 16 KB every uniform block may hold,
    // and a whole number of the largest offset alignment a driver may ask for (256).
    static constexpr int PartsPerDraw = 192;
    // The uniform block binding the parts are read from; each program reading them names it.
    static constexpr unsigned PartsBinding = 0;

    explicit ShapeMesh(PartShape shape);
    ~ShapeMesh();
    ShapeMesh(const ShapeMesh&) = delete;
    ShapeMesh& operator=(const ShapeMesh&) = delete;

    void Draw(const std::vector<Instance>& instances);

  private:
    unsigned vao = 0, vertexBuffer = 0, indexBuffer = 0, partsBuffer = 0;
    int indexCount = 0;
    std::size_t capacity = 0;
};
