/*
 * Turns the active boxes and billboards of the world into coloured 2D polygons sorted for painting
 * from back to front. Build first walks the object tree, collecting renderers and the two lowest
 * bottoms, and only then makes faces, because telling ground from the rest needs all those
 * heights. Faces are shaded, cut into tiles, fogged and clipped in camera space, then projected,
 * and the sort comes last. Polygons and vertices are rebuilt on each call, while the texture table
 * only grows, so its indices stay valid.
 */
#include "app/render/WorldGeometry.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/platform/Renderers.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// Sunlight from high up and a little to the side, so each side of a box reads differently.
const Vector3 TowardsLight = Vector3(0.35f, 0.85f, -0.4f).normalized();
constexpr float Ambient = 0.5f;
// Fog starts a few metres out and never hides a thing completely.
constexpr float FogStart = 6.0f;
constexpr float FogReach = 90.0f;
constexpr float FogMax = 0.8f;
// Slack when comparing heights, so a crate standing on the floor counts as on it.
constexpr float HeightSlack = 0.01f;

// Takes off a thousandth of a tile before rounding up, so a length of 3.0005 gives 3 tiles and not
// 4. A zero length rounds to 0 and is lifted to 1, which keeps later divisions by the tile count
// valid.
int TilesAlong(float length, bool split) {
    if (!split) return 1;
    return std::clamp(static_cast<int>(std::ceil(length / WorldGeometry::TileSize - 1e-3f)), 1,
                      WorldGeometry::MaxTilesPerEdge);
}
} // namespace

void WorldGeometry::Build(const CameraView& cameraView, Color fogColor, const Transform* handRoot) {
    // Kept by pointer for the helpers below, so it may be used only until Build returns:
    // WorldRenderer passes a temporary.
    view = &cameraView;
    hand = handRoot;
    fog = fogColor;
    lightInCameraSpace = cameraView.ToCameraSpaceDirection(TowardsLight);
    boxes.clear();
    billboards.clear();
    polygons_.clear();
    vertices_.clear();
    lowestBottom = secondLowestBottom = std::numeric_limits<float>::infinity();
    lowestOwner = -1;
    World::Get().ForEachRoot([&](GameObject* root) { Visit(*root, false); });
    for (std::size_t i = 0; i < boxes.size(); ++i)
        AddBox(boxes[i], static_cast<int>(i));
    for (const Billboard& b : billboards)
        AddBillboard(b);
    std::stable_sort(polygons_.begin(), polygons_.end(),
                     [](const ScreenPolygon& a, const ScreenPolygon& b) {
                         if (a.layer != b.layer) return a.layer < b.layer;
                         return a.depth > b.depth;
                     });
}

void WorldGeometry::Visit(const GameObject& go, bool inHand) {
    if (!go.activeSelf()) return;
    const Transform& t = *go.transform;
    inHand = inHand || &t == hand;
    for (const BoxRenderer* renderer : go.GetComponents<BoxRenderer>()) {
        if (!renderer->IsEnabled()) continue;
        Box box{renderer, t.TransformPoint(renderer->center), {}, 0, inHand};
        const Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
        const float sizes[3] = {renderer->size.x, renderer->size.y, renderer->size.z};
        float halfHeight = 0;
        for (int k = 0; k < 3; ++k) {
            box.edges[k] = t.TransformPoint(renderer->center + axes[k] * sizes[k]) - box.center;
            // Half the vertical reach of a turned box is half the sum of its edges' vertical
            // parts: edges rising 0.8, 0.6 and 0 give 0.7.
            halfHeight += std::fabs(box.edges[k].y) * 0.5f;
        }
        box.bottom = box.center.y - halfHeight;
        // The size before push_back is the index this box is about to get, so this call has to
        // come first. Things in hand are left out, or they could change what counts as ground.
        if (!inHand) NoteBottom(box.bottom, static_cast<int>(boxes.size()));
        boxes.push_back(box);
    }
    for (const BillboardRenderer* renderer : go.GetComponents<BillboardRenderer>()) {
        if (!renderer->IsEnabled()) continue;
        billboards.push_back({renderer, inHand});
        float halfHeight = renderer->size.y * std::fabs(t.lossyScale().y) * 0.5f;
        // No box has index -1, so a billboard's bottom counts against each box.
        if (!inHand) NoteBottom(t.TransformPoint(renderer->center).y - halfHeight, -1);
    }
    for (int i = 0; i < t.childCount(); ++i)
        Visit(*t.GetChild(i)->gameObject, inHand);
}

// Keeps the two smallest values seen: 0, -1, 0.5 leaves -1 and 0. A value equal to the lowest goes
// into second place, so two boxes with the same bottom still see each other's.
void WorldGeometry::NoteBottom(float bottom, int owner) {
    if (bottom < lowestBottom) {
        secondLowestBottom = lowestBottom;
        lowestBottom = bottom;
        lowestOwner = owner;
    } else if (bottom < secondLowestBottom) {
        secondLowestBottom = bottom;
    }
}

void WorldGeometry::AddBox(const Box& box, int index) {
    const BoxRenderer& r = *box.renderer;
    Vector3 center = view->ToCameraSpace(box.center);
    Vector3 edges[3];
    for (int k = 0; k < 3; ++k)
        edges[k] = view->ToCameraSpaceDirection(box.edges[k]);
    // Corner c has bit k set when it lies on the + side along edge k. Faces share these
    // exact corners, so neighbouring faces meet without a crack of unfilled pixels.
    Vector3 corners[8];
    for (int c = 0; c < 8; ++c) {
        corners[c] = center;
        for (int k = 0; k < 3; ++k)
            corners[c] += edges[k] * ((c >> k & 1) ? 0.5f : -0.5f);
    }
    // Nothing of any other renderer reaches below this height.
    float othersBottom = index == lowestOwner ? secondLowestBottom : lowestBottom;
    for (int k = 0; k < 3; ++k) {
        const int k1 = (k + 1) % 3, k2 = (k + 2) % 3;
        const Vector3& u = edges[k1];
        const Vector3& v = edges[k2];
        Vector3 normal = Vector3::Cross(u, v).normalized();
        if (normal.sqrMagnitude() < 0.5f) continue; // flat in another direction
        for (int side = 0; side < 2; ++side) {
            Vector3 outward = edges[k] * (side ? 0.5f : -0.5f);
            Vector3 n = Vector3::Dot(normal, outward) < 0 ? -normal : normal;
            // A box with no depth along k still shows its two faces the right way out.
            if (outward.sqrMagnitude() < 1e-12f && side == 0) n = -n;
            if (!FacesCamera(center + outward, n)) continue;
            DrawLayer layer = DrawLayer::World;
            if (box.inHand) {
                layer = DrawLayer::InHand;
            } else {
                Vector3 worldOutward = box.edges[k] * (side ? 0.5f : -0.5f);
                float faceHeight = box.center.y + worldOutward.y;
                bool facesUp = worldOutward.y > 0 && worldOutward.normalized().y > 0.99f;
                // A floor centred at -0.5 and 1 high has its top at 0; with a crate's bottom also
                // at 0, that top goes to Ground. The crate's own top at 1 is compared with the
                // floor's bottom at -1 and stays in World.
                if (facesUp && faceHeight <= othersBottom + HeightSlack) layer = DrawLayer::Ground;
            }
            // Runs from 0.5 for a face turned away to 1 for one facing the light; a dot product of
            // 0.6 gives 0.8.
            float light =
                Ambient + (1 - Ambient) * std::max(0.0f, Vector3::Dot(n, lightInCameraSpace));
            Color lit{r.color.r * light, r.color.g * light, r.color.b * light, r.color.a};
            // One long edge cuts both: a 3 by 1.5 face becomes 3 by 2 tiles.
            bool split = r.large || u.magnitude() > SplitLength || v.magnitude() > SplitLength;
            // Corners go round the face by changing one bit at a time: for k = 1 and side 1 they
            // are 2, 6, 7, 3, each with bit 1 set.
            const int base = side << k;
            FaceCorners face{{base, base | 1 << k1, base | 1 << k1 | 1 << k2, base | 1 << k2},
                             corners};
            AddFace(face, TilesAlong(u.magnitude(), split), TilesAlong(v.magnitude(), split), lit,
                    layer);
        }
    }
}

Vector3 WorldGeometry::FaceCorners::EdgePoint(int from, int to, int step, int steps) const {
    // Both faces along an edge walk it from the same end, so they agree to the last bit.
    if (index[from] > index[to]) {
        std::swap(from, to);
        step = steps - step;
    }
    float t = static_cast<float>(step) / static_cast<float>(steps);
    return points[index[from]] * (1 - t) + points[index[to]] * t;
}

Vector3 WorldGeometry::FaceCorners::Point(int i, int j, int tilesU, int tilesV) const {
    if (j == 0) return EdgePoint(0, 1, i, tilesU);
    if (j == tilesV) return EdgePoint(3, 2, i, tilesU);
    if (i == 0) return EdgePoint(0, 3, j, tilesV);
    if (i == tilesU) return EdgePoint(1, 2, j, tilesV);
    float s = static_cast<float>(i) / static_cast<float>(tilesU);
    float t = static_cast<float>(j) / static_cast<float>(tilesV);
    Vector3 near = points[index[0]] * (1 - s) + points[index[1]] * s;
    Vector3 far = points[index[3]] * (1 - s) + points[index[2]] * s;
    return near * (1 - t) + far * t;
}

void WorldGeometry::AddFace(const FaceCorners& face, int tilesU, int tilesV, Color lit,
                            DrawLayer layer) {
    for (int i = 0; i < tilesU; ++i) {
        for (int j = 0; j < tilesV; ++j) {
            ClipPolygon tile;
            tile.Add({face.Point(i, j, tilesU, tilesV), {0, 0}});
            tile.Add({face.Point(i + 1, j, tilesU, tilesV), {1, 0}});
            tile.Add({face.Point(i + 1, j + 1, tilesU, tilesV), {1, 1}});
            tile.Add({face.Point(i, j + 1, tilesU, tilesV), {0, 1}});
            // The midpoint of a diagonal is the tile's centre, as the face is a parallelogram. The
            // eye is the origin of camera space, so the squared length is the sort depth, and it
            // is taken before clipping can change the shape.
            Vector3 middle = (tile.vertices[0].position + tile.vertices[2].position) * 0.5f;
            float depth = middle.sqrMagnitude();
            AddPolygon(view->Clip(tile), Fogged(lit, std::sqrt(depth)), -1, depth, layer);
        }
    }
}

void WorldGeometry::AddBillboard(const Billboard& billboard) {
    const BillboardRenderer& r = *billboard.renderer;
    const Transform& t = *r.transform;
    Vector3 p = view->ToCameraSpace(t.TransformPoint(r.center));
    Vector3 scale = t.lossyScale();
    float halfW = r.size.x * std::fabs(scale.x) * 0.5f;
    float halfH = r.size.y * std::fabs(scale.y) * 0.5f;
    // The corners are offset in camera space, so the quad faces the camera however the object is
    // turned.
    ClipPolygon quad;
    quad.Add({p + Vector3(-halfW, halfH, 0), {0, 0}});
    quad.Add({p + Vector3(halfW, halfH, 0), {1, 0}});
    quad.Add({p + Vector3(halfW, -halfH, 0), {1, 1}});
    quad.Add({p + Vector3(-halfW, -halfH, 0), {0, 1}});
    int texture = r.spritePath.empty() ? -1 : TextureIndex(r.spritePath);
    float depth = p.sqrMagnitude();
    AddPolygon(view->Clip(quad), Fogged(r.color, std::sqrt(depth)), texture, depth,
               billboard.inHand ? DrawLayer::InHand : DrawLayer::World);
}

void WorldGeometry::AddPolygon(const ClipPolygon& polygon, Color color, int texture, float depth,
                               DrawLayer layer) {
    if (polygon.count < 3) return;
    ScreenPolygon out;
    // An offset and not a pointer, since vertices_ may move as it grows; sorting the polygons
    // later leaves it valid.
    out.firstVertex = static_cast<int>(vertices_.size());
    out.vertexCount = polygon.count;
    out.color = color;
    out.texture = texture;
    out.depth = depth;
    out.layer = layer;
    for (int i = 0; i < polygon.count; ++i)
        vertices_.push_back({view->Project(polygon.vertices[i].position), polygon.vertices[i].uv});
    polygons_.push_back(out);
}

// With the far plane at 90 or beyond, a distance of 48 is halfway from 6 to 90, so the fog colour
// gets a share of 0.4. Alpha is put back so that fog doesn't change how see-through a thing is.
Color WorldGeometry::Fogged(Color color, float distance) const {
    float amount =
        FogMax * Mathf::InverseLerp(FogStart, std::min(FogReach, view->farPlane()), distance);
    Color mixed = Color::Lerp(color, fog, amount);
    mixed.a = color.a;
    return mixed;
}

int WorldGeometry::TextureIndex(const std::string& path) {
    // The next free index is offered, and kept only when the path is new; a known path returns its
    // old one. Map and list must grow together for this to hold.
    auto [it, added] = textureIndex.try_emplace(path, static_cast<int>(texturePaths_.size()));
    if (added) texturePaths_.push_back(path);
    return it->second;
}
