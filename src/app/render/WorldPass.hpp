#pragma once
// Draws one camera's view of the world: solid parts lit by the sun, the sky and ground
// ambient and a few point lights, with fog; then shadows, decals, see-through parts,
// billboards and tracers. What the camera carries is drawn nearer than all of it.
#include "app/render/Frustum.hpp"
#include "app/render/Matrix4.hpp"
#include "app/render/ShapeMesh.hpp"
#include "app/render/TriangleBatch.hpp"
#include "app/render/WorldDrawList.hpp"
#include "app/render/WorldPrograms.hpp"

#include <array>
#include <memory>

class Camera;
class FrameSignature;
class TextureCache;

class WorldPass {
  public:
    explicit WorldPass(TextureCache& textures);
    // Gathers what each camera sees, in this order, for a width x height framebuffer; Draw
    // puts each view on its part of the bound framebuffer, cleared to its background.
    void Prepare(const std::vector<Camera*>& cameras, int width, int height);
    void Sign(FrameSignature& signature) const;
    void Draw();
    // Whether the last Prepare found any camera to draw.
    bool hasViews() const { return viewCount > 0; }
    // Whether one of the last Prepare's views fills the whole width x height framebuffer (and
    // so clears all of it itself).
    bool FillsFramebuffer(int width, int height) const;
    // Draws one of everything a level can show into a corner of the bound framebuffer (which
    // the frame clears afterwards), and loads every picture the loaded scenes' effects use, so
    // the driver builds each program variant before play rather than in it.
    void WarmUp(int width, int height);
    // What the last camera prepared sees.
    const WorldDrawList& drawList() const;
    // Draw calls of the last Draw.
    int drawCalls() const { return calls; }
    // Programs of the solid parts made so far: the warm-up makes them all, none is made in play.
    int litProgramsMade() const;

  private:
    // One camera's view: where it goes on the framebuffer and what it sees.
    struct View {
        int x = 0, y = 0, width = 0, height = 0;
        Color background;
        Vector3 eye;
        Matrix4 viewProjection;
        WorldDrawList list;
    };
    void Draw(View& view);
    // Opaque parts, writing depth; then shadows, see-through parts and quads over them.
    void DrawSolid(DrawLayer layer);
    void DrawBlended(DrawLayer layer);
    void DrawParts(DrawLayer layer, bool seeThrough);
    // Curved parts are lit per pixel, flat faces per vertex; those a light reaches add every
    // light of the view. Made on first use and given the view's values once per view.
    LitProgram& ProgramFor(PartShape shape, bool lightsReach);
    // Whether any point light of the view comes within range of the part.
    bool LightsReach(const PartRecord& part) const;
    void DrawShadows();
    void DrawQuads(DrawLayer layer);
    void UseEffectProgram(bool additive);
    void BindTexture(unsigned id);

    TextureCache& textures;
    // Views are kept from frame to frame, so their records keep their room.
    std::vector<View> views;
    std::size_t viewCount = 0;
    // The view being drawn, and how many views have been drawn.
    const View* drawing = nullptr;
    const WorldDrawList* current = nullptr;
    std::uint64_t viewsDrawn = 0;
    Frustum frustum{Matrix4::Identity()};
    // The numbers of point lights the programs add: a view with more than one light takes
    // them all (the slots beyond its lights black). One muzzle flash is the common case, and
    // every program more is one more for the driver to build while a level loads.
    static constexpr std::array<int, 3> ProgramLights{0, 1, WorldDrawList::MaxLights};
    // Flat, then smooth, each by ProgramLights.
    struct LitSlot {
        std::unique_ptr<LitProgram> program;
        std::uint64_t setForView = 0;
    };
    std::array<LitSlot, 2 * ProgramLights.size()> litPrograms;
    EffectProgram effect;
    std::array<std::unique_ptr<ShapeMesh>, 3> meshes;
    TriangleBatch batch;
    std::vector<ShapeMesh::Instance> instances;
    std::vector<int> order;
    // Per part of the view: whether a point light reaches it.
    std::vector<bool> reached;
    Vector3 eye;
    int calls = 0;
};
