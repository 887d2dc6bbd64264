#pragma once
// What the app draws of the 3D world: solid parts, billboards, decals, tracers, lights and
// shadows, lit by the scene's one sun. The engine only keeps the data, and lists each kind
// while it is live; the window and the offscreen shot draw it from the main camera.
#include "engine/core/LiveListed.hpp"
#include "engine/core/Math.hpp"
#include "engine/platform/PicturePath.hpp"

#include <cstdint>

// What a solid part is made of: the texture the app tiles over it (tinted by the part's
// colour). Painted is the colour alone.
enum class Surface : std::uint8_t {
    Painted,
    Concrete,
    Brick,
    Crate,
    Sand,
    Metal,
    Grass,
    Snow,
    Asphalt
};

// The solid a part is drawn as, filling its `size`. Cylinders and spheres lie along local z.
enum class PartShape : std::uint8_t { Box, Cylinder, Sphere };

// A solid part of `size` around `center`, in the object's local space (so the object's scale
// and rotation apply).
class BoxRenderer : public LiveListed<BoxRenderer> {
  public:
    Vector3 center;
    Vector3 size = Vector3::one();
    // Multiplies the surface's texture; an alpha below 1 blends the part over what is behind.
    Color color = Color::white();
    PartShape shape = PartShape::Box;
    Surface surface = Surface::Painted;
    // Metres of surface one repeat of the texture covers. Texture coordinates come from the
    // world, so a long wall repeats its bricks instead of stretching them.
    float tileMetres = 2.0f;
    // Drawn in its own colour, untouched by light and fog (screens, lenses, glowing parts).
    bool unlit = false;
};

// A flat picture that always faces the camera (muzzle flash, impact, sparks).
class BillboardRenderer : public LiveListed<BillboardRenderer> {
  public:
    Vector3 center;
    Vector2 size = Vector2::one();
    Color color = Color::white();
    PicturePath spritePath; // empty draws a plain quad
    // Adds its light to what is behind (fire, sparks) instead of covering it.
    bool additive = false;
};

// A flat picture lying on a surface: the object's forward is the surface's outward normal
// (bullet holes, scorch marks).
class DecalRenderer : public LiveListed<DecalRenderer> {
  public:
    Vector2 size = {0.2f, 0.2f};
    Color color = Color::white();
    PicturePath spritePath; // empty draws a plain quad
};

// A straight streak in world space between two points (tracers).
class LineRenderer : public LiveListed<LineRenderer> {
  public:
    Vector3 start;
    Vector3 end;
    float width = 0.03f;
    Color color = Color::white();
    bool additive = true;
};

// A short-lived light around its object (a muzzle flash lighting the walls near it).
class PointLight : public LiveListed<PointLight> {
  public:
    Color color = Color::Hex(0xffc070);
    float range = 6.0f;
    float intensity = 1.5f;
};

// A soft dark disc on the ground under its object (characters).
class BlobShadow : public LiveListed<BlobShadow> {
  public:
    float radius = 0.45f;
    // Height of the ground under the object, in world space.
    float groundHeight = 0.0f;
    float strength = 0.55f;
};

// The light of a scene: one sun, a sky and a ground ambient, and distance fog. The one that
// came alive first is used; a scene with none is lit by the defaults.
class SceneLighting : public LiveListed<SceneLighting> {
  public:
    // The direction the sunlight travels (from the sun toward the ground).
    Vector3 sunDirection = Vector3{-0.4f, -1.0f, 0.3f}.normalized();
    Color sunColor = Color::Hex(0xfff2dc);
    float sunIntensity = 1.0f;
    // Ambient from above and from below, blended by a surface's facing.
    Color skyAmbient = Color::Hex(0x7d8ea6);
    Color groundAmbient = Color::Hex(0x4a4036);
    // How strong the sun's highlight is on every surface (0: none).
    float specular = 0.25f;
    Color fogColor = Color::Hex(0x3a4a5c);
    float fogStart = 25.0f;
    float fogEnd = 90.0f;
};
