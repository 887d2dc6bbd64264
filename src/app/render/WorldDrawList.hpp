#pragma once
// Everything of the 3D world one camera draws, gathered from the live renderers (the engine
// lists each kind as it comes alive and leaves) into plain records: solid parts placed in world
// space, camera-facing and lying pictures, streaks, lights, shadows and the scene's light.
// Placements come from each transform's cached one, worked out again only after a move.
// GL-free, so what is drawn is tested on its own.
#include "engine/core/Math.hpp"
#include "engine/platform/Renderers.hpp"

#include <vector>

class Camera;
class FrameSignature;
class Transform;

// Every field of these records goes into WorldDrawList::Sign: one left out would leave a
// changed picture undrawn on a still screen.

// Which pass a record belongs to: the world, or what the camera carries (the gun in hand),
// drawn after the world over a fresh depth buffer so walls never cut through it.
enum class DrawLayer : std::uint8_t { World, InHand };

struct PartRecord {
    // Where the unit part's x, y and z edges go and where its centre goes, in world space.
    Vector3 axes[3];
    Vector3 center;
    Color color;
    float tileMetres = 2;
    bool unlit = false;
    PartShape shape = PartShape::Box;
    Surface surface = Surface::Painted;
    DrawLayer layer = DrawLayer::World;
};

// A textured quad in world space: corners are center +- right +- up.
struct QuadRecord {
    Vector3 center, right, up;
    Color color;
    PicturePath spritePath; // empty: plain colour
    bool additive = false;
    DrawLayer layer = DrawLayer::World;
};

struct LightRecord {
    Vector3 position;
    Color color;
    float range = 0, intensity = 0;
};

struct ShadowRecord {
    Vector3 center; // on the ground
    float radius = 0, strength = 0;
};

// Whether the light's range comes into the part's box (sure when false; a light just off one of
// the box's edges may count as reaching it).
bool Reaches(const LightRecord& light, const PartRecord& part);

// The scene's light, or the defaults when it has none.
struct LightingRecord {
    Vector3 towardsSun;
    Color sun, sky, ground, fog;
    float specular = 0, fogStart = 0, fogEnd = 0;
};

class WorldDrawList {
  public:
    // The lights nearest the camera that are drawn; the rest go unseen.
    static constexpr int MaxLights = 4;

    // Replaces the records with what `camera` sees of every loaded scene.
    void Build(const Camera& camera);
    // Every record, into a frame's signature.
    void Sign(FrameSignature& signature) const;

    std::vector<PartRecord> parts;
    // Billboards and tracers (they face the camera) and decals, each kind in the order it came
    // alive.
    std::vector<QuadRecord> quads;
    std::vector<LightRecord> lights;
    std::vector<ShadowRecord> shadows;
    LightingRecord lighting;

  private:
    // What the camera carries is drawn in its own layer.
    DrawLayer LayerOf(const Transform& t) const;
    void Add(const BoxRenderer& part);
    void Add(const BillboardRenderer& billboard);
    void Add(const DecalRenderer& decal);
    void Add(const LineRenderer& line);
    void Add(const PointLight& light);
    void Add(const BlobShadow& shadow);
    void KeepNearestLights();

    const Transform* hand = nullptr;
    Vector3 eye, cameraRight, cameraUp;
};
