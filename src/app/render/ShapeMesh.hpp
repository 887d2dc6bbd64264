#pragma once
// The unit solids parts are drawn as, filling -0.5 .. 0.5 on each axis (cylinders and spheres
// lie along z), and their GL buffers: one mesh per shape, drawn once per frame for all the
// parts of that shape and surface, each part an instance with its own placement and colour.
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
    // What each part sends: its placement (axes and centre), colour and surface values.
    struct Instance {
        float axes[9];
        float center[3];
        float color[4];
        float repeatsPerMetre;
        float unlit;
    };

    explicit ShapeMesh(PartShape shape);
    ~ShapeMesh();
    ShapeMesh(const ShapeMesh&) = delete;
    ShapeMesh& operator=(const ShapeMesh&) = delete;

    void Draw(const std::vector<Instance>& instances);

  private:
    unsigned vao = 0, vertexBuffer = 0, indexBuffer = 0, instanceBuffer = 0;
    int indexCount = 0;
    std::size_t capacity = 0;
};
