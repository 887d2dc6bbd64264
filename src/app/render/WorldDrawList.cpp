#include "app/render/WorldDrawList.hpp"

#include "app/render/FrameSignature.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/platform/Camera.hpp"

#include <algorithm>
#include <cmath>

namespace {
LightingRecord RecordOf(const SceneLighting& l) {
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

void WorldDrawList::Build(const Camera& camera) {
    parts.clear();
    quads.clear();
    lights.clear();
    shadows.clear();
    sceneLighting = nullptr;
    hand = camera.transform;
    eye = camera.transform->position();
    cameraRight = camera.transform->right();
    cameraUp = camera.transform->up();
    World::Get().ForEachRoot([&](GameObject* root) { Visit(*root, DrawLayer::World); });
    if (sceneLighting) {
        lighting = RecordOf(*sceneLighting);
    } else {
        static const LightingRecord defaults = RecordOf(SceneLighting{});
        lighting = defaults;
    }
    KeepNearestLights();
}

void WorldDrawList::Visit(const GameObject& go, DrawLayer layer) {
    if (!go.activeSelf()) return;
    const Transform& t = *go.transform;
    if (&t == hand) layer = DrawLayer::InHand;
    for (const Behaviour* b : go.GetComponents<Behaviour>()) {
        if (!b->IsEnabled()) continue;
        if (auto* part = dynamic_cast<const BoxRenderer*>(b))
            Add(*part, layer);
        else if (auto* billboard = dynamic_cast<const BillboardRenderer*>(b))
            Add(*billboard, layer);
        else if (auto* decal = dynamic_cast<const DecalRenderer*>(b))
            Add(*decal, layer);
        else if (auto* line = dynamic_cast<const LineRenderer*>(b))
            Add(*line, layer);
        else if (auto* light = dynamic_cast<const PointLight*>(b))
            Add(*light);
        else if (auto* shadow = dynamic_cast<const BlobShadow*>(b))
            Add(*shadow);
        else if (auto* scene = dynamic_cast<const SceneLighting*>(b); scene && !sceneLighting)
            sceneLighting = scene;
    }
    for (int i = 0; i < t.childCount(); ++i)
        Visit(*t.GetChild(i)->gameObject, layer);
}

void WorldDrawList::Add(const BoxRenderer& r, DrawLayer layer) {
    const Transform& t = *r.transform;
    PartRecord p;
    p.center = t.TransformPoint(r.center);
    const Vector3 edges[3] = {{r.size.x, 0, 0}, {0, r.size.y, 0}, {0, 0, r.size.z}};
    for (int k = 0; k < 3; ++k)
        p.axes[k] = t.TransformPoint(r.center + edges[k]) - p.center;
    p.color = r.color;
    p.tileMetres = r.tileMetres > 0 ? r.tileMetres : 1;
    p.unlit = r.unlit;
    p.shape = r.shape;
    p.surface = r.surface;
    p.layer = layer;
    parts.push_back(p);
}

void WorldDrawList::Add(const BillboardRenderer& r, DrawLayer layer) {
    const Transform& t = *r.transform;
    Vector3 scale = Abs(t.lossyScale());
    quads.push_back({t.TransformPoint(r.center), cameraRight * (r.size.x * scale.x * 0.5f),
                     cameraUp * (r.size.y * scale.y * 0.5f), r.color, r.spritePath, r.additive,
                     layer});
}

void WorldDrawList::Add(const DecalRenderer& r, DrawLayer layer) {
    const Transform& t = *r.transform;
    Vector3 scale = Abs(t.lossyScale());
    // Lifted off its surface a little so the two never fight over a pixel.
    Vector3 center = t.position() + t.forward() * 0.01f;
    quads.push_back({center, t.right() * (r.size.x * scale.x * 0.5f),
                     t.up() * (r.size.y * scale.y * 0.5f), r.color, r.spritePath, false, layer});
}

void WorldDrawList::Add(const LineRenderer& r, DrawLayer layer) {
    Vector3 along = r.end - r.start;
    Vector3 middle = (r.start + r.end) * 0.5f;
    // Broadside to the eye, so the streak never shows as a sliver.
    Vector3 side = Vector3::Cross(along, eye - middle);
    if (side.sqrMagnitude() < 1e-12f) side = cameraRight;
    quads.push_back({middle, along * 0.5f, side.normalized() * (r.width * 0.5f), r.color, "",
                     r.additive, layer});
}

void WorldDrawList::Add(const PointLight& r) {
    if (r.range <= 0 || r.intensity <= 0) return;
    lights.push_back({r.transform->position(), r.color, r.range, r.intensity});
}

void WorldDrawList::Add(const BlobShadow& r) {
    Vector3 p = r.transform->position();
    shadows.push_back({{p.x, r.groundHeight, p.z}, r.radius, r.strength});
}

void WorldDrawList::KeepNearestLights() {
    if (static_cast<int>(lights.size()) <= MaxLights) return;
    auto nearer = [&](const LightRecord& a, const LightRecord& b) {
        return (a.position - eye).sqrMagnitude() < (b.position - eye).sqrMagnitude();
    };
    std::partial_sort(lights.begin(), lights.begin() + MaxLights, lights.end(), nearer);
    lights.resize(MaxLights);
}

void WorldDrawList::Sign(FrameSignature& s) const {
    s.Add(static_cast<std::uint64_t>(parts.size()));
    for (const PartRecord& p : parts) {
        for (const Vector3& axis : p.axes)
            s.Add(axis);
        s.Add(p.center);
        s.Add(p.color);
        s.Add(p.tileMetres);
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
        s.Add(q.spritePath);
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
