#pragma once
// Draws one camera's view of the world: solid parts lit by the sun, the sky and ground
// ambient and a few point lights, with fog; then shadows, decals, see-through parts,
// billboards and tracers; then what the camera carries, over a cleared depth buffer.
#include "app/render/ShaderProgram.hpp"
#include "app/render/ShapeMesh.hpp"
#include "app/render/TriangleBatch.hpp"
#include "app/render/WorldDrawList.hpp"

#include <array>
#include <memory>

class Camera;
class TextureCache;
struct Matrix4;

class WorldPass {
  public:
    explicit WorldPass(TextureCache& textures);
    // Into the camera's part of a width x height framebuffer, clearing it to its background.
    void Draw(const Camera& camera, int width, int height);
    const WorldDrawList& drawList() const { return list; }
    // Draw calls of the last Draw.
    int drawCalls() const { return calls; }

  private:
    void DrawPasses(DrawLayer layer, const Matrix4& viewProjection);
    void DrawParts(DrawLayer layer, bool seeThrough);
    void DrawShadows(const Matrix4& viewProjection);
    void DrawQuads(DrawLayer layer, const Matrix4& viewProjection);
    void UseLitProgram(const Matrix4& viewProjection);
    void UseEffectProgram(const Matrix4& viewProjection, bool additive);
    void BindTexture(unsigned id);

    TextureCache& textures;
    WorldDrawList list;
    ShaderProgram lit, effect;
    std::array<std::unique_ptr<ShapeMesh>, 3> meshes;
    TriangleBatch batch;
    std::vector<ShapeMesh::Instance> instances;
    std::vector<int> order;
    Vector3 eye;
    int calls = 0;
};
