#pragma once
// The 3D world as flat, shaded screen polygons in drawing order: every active box and
// billboard seen by a camera view, clipped, back faces dropped, far to near. SDL-free; the
// renderer only hands the result to SDL_RenderGeometry.
//
// Far-to-near by tile centre is right almost everywhere once big faces are tiles of about a
// metre. Two layers fix the rest: the ground (an upward face with nothing below it, which
// therefore can cover nothing) goes first, and what the camera carries (the gun in hand)
// goes last, so walls never cut through it.
#include "app/render/CameraView.hpp"
#include "engine/core/Math.hpp"

#include <string>
#include <unordered_map>
#include <vector>

class BoxRenderer;
class BillboardRenderer;
class GameObject;
class Transform;

struct ScreenVertex {
    Vector2 position; // window pixels, origin top-left
    Vector2 uv;
};

enum class DrawLayer { Ground, World, InHand };

struct ScreenPolygon {
    int firstVertex = 0;
    int vertexCount = 0;
    Color color;
    int texture = -1; // index into WorldGeometry::texturePaths(); -1 for plain colour
    float depth = 0;  // squared distance from the eye to the tile's centre
    DrawLayer layer = DrawLayer::World;
};

class WorldGeometry {
  public:
    // Faces flagged large, or with an edge longer than this, are cut into tiles.
    static constexpr float SplitLength = 2.0f;
    static constexpr float TileSize = 1.0f;
    static constexpr int MaxTilesPerEdge = 64;

    // Replaces the polygons with what the view sees of every loaded scene. Objects under
    // `hand` (the camera's own transform) are the in-hand layer. `fog` is the colour far
    // things fade into.
    void Build(const CameraView& view, Color fog, const Transform* hand);

    const std::vector<ScreenPolygon>& polygons() const { return polygons_; }
    const std::vector<ScreenVertex>& vertices() const { return vertices_; }
    const std::vector<std::string>& texturePaths() const { return texturePaths_; }

  private:
    // A box in world space: its centre and its three full edges (rotation and scale applied).
    struct Box {
        const BoxRenderer* renderer;
        Vector3 center;
        Vector3 edges[3];
        float bottom;
        bool inHand;
    };
    struct Billboard {
        const BillboardRenderer* renderer;
        bool inHand;
    };

    void Visit(const GameObject& go, bool inHand);
    void NoteBottom(float bottom, int owner);
    void AddBox(const Box& box, int index);
    // The four corners of a face, in order round it, as indices into the box's corners.
    struct FaceCorners {
        int index[4];
        const Vector3* points;
        // Tile corner (i, j) of a face cut into tilesU x tilesV.
        Vector3 Point(int i, int j, int tilesU, int tilesV) const;
        Vector3 EdgePoint(int from, int to, int step, int steps) const;
    };
    void AddBillboard(const Billboard& billboard);
    void AddFace(const FaceCorners& face, int tilesU, int tilesV, Color lit, DrawLayer layer);
    void AddPolygon(const ClipPolygon& polygon, Color color, int texture, float depth,
                    DrawLayer layer);
    Color Fogged(Color color, float distance) const;
    int TextureIndex(const std::string& path);

    const CameraView* view = nullptr;
    const Transform* hand = nullptr;
    Color fog;
    Vector3 lightInCameraSpace;
    std::vector<Box> boxes;
    std::vector<Billboard> billboards;
    // The two lowest bottoms of all renderers, and whose the lowest is, to tell the ground.
    float lowestBottom = 0, secondLowestBottom = 0;
    int lowestOwner = -1;
    std::vector<ScreenPolygon> polygons_;
    std::vector<ScreenVertex> vertices_;
    std::vector<std::string> texturePaths_;
    std::unordered_map<std::string, int> textureIndex;
};
