/*
 * Assembles the effects object in code: a root carrying WeaponEffects and Tracers, with a child
 * object for each pooled renderer. The renderers start disabled, and the two components enable
 * them as shots are reported. Pool sizes are fixed here, since neither component adds renderers of
 * its own.
 */
#include "engine/core/World.hpp"
#include "engine/platform/Renderers.hpp"
#include "kit/shooter/Prefabs.hpp"
#include "kit/shooter/Tracers.hpp"
#include "kit/shooter/WeaponEffects.hpp"

namespace {
// At the default 8 seconds per mark, a 25th hit within that time takes over the first hole while
// it still shows.
constexpr int MarkCount = 24;
constexpr int PuffCount = 8;
constexpr int TracerCount = 16;

template <class R> R* Pooled(const char* name, Transform* parent) {
    GameObject* go = GameObject::Create(name, parent);
    auto* renderer = go->AddComponent<R>();
    renderer->SetEnabled(false);
    return renderer;
}
} // namespace

GameObject* MakeWeaponEffects(Transform* parent) {
    DeferMoments scope;
    GameObject* root = GameObject::Create("WeaponEffects", parent);
    auto* effects = root->AddComponent<WeaponEffects>();
    auto* spark = Pooled<BillboardRenderer>("FleshImpact", root->transform);
    spark->size = {0.3f, 0.3f};
    spark->color = Color::Hex(0xff6a4a);
    spark->spritePath = "Effects/Spark";
    spark->additive = true;
    // The effect is held as an object, not a renderer, because ImpactFlesh moves the object and
    // looks up the BillboardRenderer on it.
    effects->fleshImpactEffect = spark->gameObject;
    for (int i = 0; i < MarkCount; ++i) {
        auto* mark = Pooled<DecalRenderer>("SurfaceMark", root->transform);
        mark->size = {0.12f, 0.12f};
        mark->spritePath = "Effects/BulletHole";
        effects->surfaceMarks.emplace_back(mark);
    }
    for (int i = 0; i < PuffCount; ++i) {
        auto* puff = Pooled<BillboardRenderer>("ImpactPuff", root->transform);
        // The alpha matches the 0.75 that UpdatePuffs fades down from. Size is left out because
        // ImpactSurface sets it each time.
        puff->color = Color::Hex(0xc8bfae, 0.75f);
        puff->spritePath = "Effects/Puff";
        effects->puffs.emplace_back(puff);
    }
    auto* tracers = root->AddComponent<Tracers>();
    for (int i = 0; i < TracerCount; ++i) {
        auto* line = Pooled<LineRenderer>("Tracer", root->transform);
        line->width = 0.025f;
        tracers->lines.emplace_back(line);
    }
    return root;
}
