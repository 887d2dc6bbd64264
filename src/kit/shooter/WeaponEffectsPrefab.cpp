#include "engine/core/World.hpp"
#include "engine/platform/Renderers.hpp"
#include "kit/shooter/Prefabs.hpp"
#include "kit/shooter/WeaponEffects.hpp"

GameObject* MakeWeaponEffects(Transform* parent) {
    DeferMoments scope;
    GameObject* root = GameObject::Create("WeaponEffects", parent);
    auto* effects = root->AddComponent<WeaponEffects>();
    GameObject* flesh = GameObject::Create("FleshImpact", root->transform);
    auto* fleshRenderer = flesh->AddComponent<BillboardRenderer>();
    fleshRenderer->size = {0.3f, 0.3f};
    fleshRenderer->color = Color::Hex(0xb01818);
    fleshRenderer->SetEnabled(false);
    effects->fleshImpactEffect = flesh;
    for (int i = 0; i < 12; ++i) {
        GameObject* mark = GameObject::Create("SurfaceMark", root->transform);
        auto* renderer = mark->AddComponent<BillboardRenderer>();
        renderer->size = {0.09f, 0.09f};
        renderer->color = Color::Hex(0x1a1a1a);
        renderer->SetEnabled(false);
        effects->surfaceMarks.emplace_back(renderer);
    }
    return root;
}
