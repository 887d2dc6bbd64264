/*
 * Collects what the live renderers show into plain world-space records, and feeds those records to
 * a frame signature. Build empties the lists, notes the camera's transform and axes, then runs one
 * Add overload for each live component; these read the noted camera values, so they must be set
 * first. Lights are cut to the nearest few once all are in. Sign then walks the finished lists in
 * a fixed order, so it describes the last Build.
 */
#include "app/render/WorldDrawList.hpp"

#include "app/render/FrameSignature.hpp"
#include "engine/core/Transform.hpp"
#include "engine/platform/Camera.hpp"

#include <algorithm>
#include <cmath>

namespace {
LightingRecord RecordOf(const SceneLighting& l) {
    // The values go in by position and must follow LightingRecord's field order. The direction is
    // turned round to point at the sun, and its intensity is folded into the colour.
    return {-l.sunDirection.normalized(),
            l.sunColor * l.sunIntensity,
            l.skyAmbient,
            l.groundAmbient,
            l.fogColor,
            l.specular,
            l.fogStart,
            l.fogEnd};
}

Vector3 Abs(Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}
} // namespace

bool Reaches(const LightRecord& light, const PartRecord& part) {
    // The box is where three slabs meet, each between two opposite faces; a light out of range
    // of one slab is out of range of the box. Lengths along `across` are scaled by its length.
    const Vector3 offset = light.position - part.center;
    for (int k = 0; k < 3; ++k) {
        // Normal to the slab's two faces, taken from the part's other two edges. If an edge has
        // zero length, two of the three normals are zero, and those slabs rule nothing out.
        const Vector3 across = Vector3::Cross(part.axes[(k + 1) % 3], part.axes[(k + 2) % 3]);
        const float halfDepth = 0.5f * std::fabs(Vector3::Dot(part.axes[k], across));
        // For a unit box and a light 3 m from its centre along x, the gap to the face is 3 - 0.5 =
        // 2.5: a range of 2 falls short, a range of 2.5 reaches.
        if (std::fabs(Vector3::Dot(offset, across)) - halfDepth > light.range * across.magnitude())
            return false;
    }
    return true;
}

void WorldDrawList::Build(const Camera& camera) {
    // Clearing keeps each vector's storage, so a steady scene needs no new allocations for them
    // from frame to frame.
    parts.clear();
    quads.clear();
    lights.clear();
    shadows.clear();
    hand = camera.transform;
    eye = camera.transform->position();
    cameraRight = camera.transform->right();
    cameraUp = camera.transform->up();
    BoxRenderer::ForEachLive([&](const BoxRenderer& r) { Add(r); });
    BillboardRenderer::ForEachLive([&](const BillboardRenderer& r) { Add(r); });
    DecalRenderer::ForEachLive([&](const DecalRenderer& r) { Add(r); });
    LineRenderer::ForEachLive([&](const LineRenderer& r) { Add(r); });
    PointLight::ForEachLive([&](const PointLight& r) { Add(r); });
    BlobShadow::ForEachLive([&](const BlobShadow& r) { Add(r); });
    const SceneLighting* sceneLighting = nullptr;
    SceneLighting::ForEachLive([&](const SceneLighting& l) {
        // The first live one wins and any others are ignored.
        if (!sceneLighting) sceneLighting = &l;
    });
    if (sceneLighting) {
        lighting = RecordOf(*sceneLighting);
    } else {
        static const LightingRecord defaults = RecordOf(SceneLighting{});
        lighting = defaults;
    }
    // Needs both the eye and the full list of lights, so it comes last.
    KeepNearestLights();
}

DrawLayer WorldDrawList::LayerOf(const Transform& t) const {
    return t.IsChildOf(hand) ? DrawLayer::InHand : DrawLayer::World;
}

void WorldDrawList::Add(const BoxRenderer& r) {
    const WorldPlacement& t = r.transform->placement();
    PartRecord p;
    p.center = t.TransformPoint(r.center);
    // Each axis is the whole edge, not half of it: a size of 2 doubles the edge.
    p.axes[0] = t.axes[0] * r.size.x;
    p.axes[1] = t.axes[1] * r.size.y;
    p.axes[2] = t.axes[2] * r.size.z;
    p.color = r.color;
    // Zero, negative and NaN sizes all fail the test and become 1, so the record's tile size is
    // positive.
    p.tileMetres = r.tileMetres > 0 ? r.tileMetres : 1;
    p.unlit = r.unlit;
    p.shape = r.shape;
    p.surface = r.surface;
    p.layer = LayerOf(*r.transform);
    parts.push_back(p);
}

void WorldDrawList::Add(const BillboardRenderer& r) {
    const WorldPlacement& t = r.transform->placement();
    // Only the size of the scale counts here, so a mirrored transform does not flip the picture.
    // The quad takes the camera's axes, and the object's own rotation does not turn it.
    Vector3 scale = Abs(t.lossyScale);
    quads.push_back({t.TransformPoint(r.center), cameraRight * (r.size.x * scale.x * 0.5f),
                     cameraUp * (r.size.y * scale.y * 0.5f), r.color, r.spritePath, r.additive,
                     LayerOf(*r.transform)});
}

void WorldDrawList::Add(const DecalRenderer& r) {
    const WorldPlacement& t = r.transform->placement();
    Vector3 scale = Abs(t.lossyScale);
    // Lifted off its surface a little so the two never fight over a pixel.
    Vector3 center = t.origin + t.rotation * Vector3::forward() * 0.01f;
    // Unlike a billboard, a decal keeps its transform's own axes. They reach from centre to edge,
    // hence the half: a 2 m picture at scale 1 extends 1 m each way.
    quads.push_back({center, t.rotation * Vector3::right() * (r.size.x * scale.x * 0.5f),
                     t.rotation * Vector3::up() * (r.size.y * scale.y * 0.5f), r.color,
                     r.spritePath, false, LayerOf(*r.transform)});
}

void WorldDrawList::Add(const LineRenderer& r) {
    Vector3 along = r.end - r.start;
    Vector3 middle = (r.start + r.end) * 0.5f;
    // Broadside to the eye, so the streak never shows as a sliver.
    Vector3 side = Vector3::Cross(along, eye - middle);
    // The cross product vanishes when the line has no length or points straight at the eye. The
    // limit is on the squared length, so it stands for 1e-6, and the camera's right gives a usable
    // direction instead.
    if (side.sqrMagnitude() < 1e-12f) side = cameraRight;
    quads.push_back({middle,
                     along * 0.5f,
                     side.normalized() * (r.width * 0.5f),
                     r.color,
                     {},
                     r.additive,
                     LayerOf(*r.transform)});
}

void WorldDrawList::Add(const PointLight& r) {
    // Lights that would add nothing are dropped here, before the count, so they cannot take one of
    // the few places from a visible light.
    if (r.range <= 0 || r.intensity <= 0) return;
    lights.push_back({r.transform->placement().origin, r.color, r.range, r.intensity});
}

void WorldDrawList::Add(const BlobShadow& r) {
    // Only x and z follow the object; the height is the ground's, so the shadow stays down when
    // the object rises.
    Vector3 p = r.transform->placement().origin;
    shadows.push_back({{p.x, r.groundHeight, p.z}, r.radius, r.strength});
}

void WorldDrawList::KeepNearestLights() {
    if (static_cast<int>(lights.size()) <= MaxLights) return;
    auto nearer = [&](const LightRecord& a, const LightRecord& b) {
        return (a.position - eye).sqrMagnitude() < (b.position - eye).sqrMagnitude();
    };
    // Only the first MaxLights places are put in order, nearest first; the rest are left unordered
    // and cut off. Squared distances compare the same as distances and need no root.
    std::partial_sort(lights.begin(), lights.begin() + MaxLights, lights.end(), nearer);
    lights.resize(MaxLights);
}

void WorldDrawList::Sign(FrameSignature& s) const {
    // Each list's length goes in ahead of its records, so the same run of values split differently
    // between lists does not sign alike.
    s.Add(static_cast<std::uint64_t>(parts.size()));
    for (const PartRecord& p : parts) {
        for (const Vector3& axis : p.axes)
            s.Add(axis);
        s.Add(p.center);
        s.Add(p.color);
        s.Add(p.tileMetres);
        // Each value gets its own byte, which holds while the enums stay below 256. An unlit part
        // in hand with shape 2 and surface 3 packs to 0x01030201.
        s.Add(static_cast<std::uint64_t>(p.unlit) | static_cast<std::uint64_t>(p.shape) << 8 |
              static_cast<std::uint64_t>(p.surface) << 16 |
              static_cast<std::uint64_t>(p.layer) << 24);
    }
    s.Add(static_cast<std::uint64_t>(quads.size()));
    for (const QuadRecord& q : quads) {
        s.Add(q.center);
        s.Add(q.right);
        s.Add(q.up);
        s.Add(q.color);
        // The picture's number stands in for its name.
        s.Add(std::uint64_t{q.spritePath.id()});
        s.Add(static_cast<std::uint64_t>(q.additive) | static_cast<std::uint64_t>(q.layer) << 8);
    }
    s.Add(static_cast<std::uint64_t>(lights.size()));
    for (const LightRecord& l : lights) {
        s.Add(l.position);
        s.Add(l.color);
        s.Add(l.range);
        s.Add(l.intensity);
    }
    s.Add(static_cast<std::uint64_t>(shadows.size()));
    for (const ShadowRecord& h : shadows) {
        s.Add(h.center);
        s.Add(h.radius);
        s.Add(h.strength);
    }
    const LightingRecord& l = lighting;
    for (const Color& c : {l.sun, l.sky, l.ground, l.fog})
        s.Add(c);
    s.Add(l.towardsSun);
    s.Add(l.specular);
    s.Add(l.fogStart);
    s.Add(l.fogEnd);
}
