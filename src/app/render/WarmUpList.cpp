#include "app/render/WarmUpList.hpp"

#include "app/render/SurfaceTextures.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"

namespace {
constexpr PartShape Shapes[] = {PartShape::Box, PartShape::Cylinder, PartShape::Sphere};
constexpr Surface Surfaces[] = {Surface::Painted, Surface::Concrete, Surface::Brick,
                                Surface::Crate,   Surface::Sand,     Surface::Metal,
                                Surface::Grass,   Surface::Snow,     Surface::Asphalt};
constexpr DrawLayer Layers[] = {DrawLayer::World, DrawLayer::InHand};

void Gather(const GameObject& go, std::set<std::string>& pictures) {
    for (const BillboardRenderer* b : go.GetComponents<BillboardRenderer>())
        if (!b->spritePath.empty()) pictures.insert(b->spritePath);
    for (const DecalRenderer* d : go.GetComponents<DecalRenderer>())
        if (!d->spritePath.empty()) pictures.insert(d->spritePath);
    for (int i = 0; i < go.transform->childCount(); ++i)
        Gather(*go.transform->GetChild(i)->gameObject, pictures);
}
} // namespace

WorldDrawList MakeWarmUpList() {
    WorldDrawList list;
    const Vector3 ahead{0, 0, 3};
    // The point light reaches the first and not the second: the two ways parts are lit.
    const Vector3 beyondTheLight{0, 0, 30};
    for (DrawLayer layer : Layers)
        for (PartShape shape : Shapes)
            for (Surface surface : Surfaces)
                for (float alpha : {1.0f, 0.5f})
                    for (Vector3 center : {ahead, beyondTheLight}) {
                        PartRecord p;
                        p.axes[0] = {0.5f, 0, 0};
                        p.axes[1] = {0, 0.5f, 0};
                        p.axes[2] = {0, 0, 0.5f};
                        p.center = center;
                        p.color = {1, 1, 1, alpha};
                        p.shape = shape;
                        p.surface = surface;
                        p.layer = layer;
                        list.parts.push_back(p);
                    }
    const std::set<std::string> pictures = PicturesOfLoadedScenes();
    for (DrawLayer layer : Layers)
        for (bool additive : {false, true}) {
            list.quads.push_back(
                {ahead, {0.2f, 0, 0}, {0, 0.2f, 0}, Color::white(), {}, additive, layer});
            for (const std::string& picture : pictures)
                list.quads.push_back({ahead,
                                      {0.2f, 0, 0},
                                      {0, 0.2f, 0},
                                      Color::white(),
                                      PicturePath(picture),
                                      additive,
                                      layer});
        }
    list.shadows.push_back({{0, -1, 3}, 0.5f, 0.5f});
    list.lights.push_back({{0, 1, 2}, Color::white(), 5, 1});
    return list;
}

std::set<std::string> PicturesOfLoadedScenes() {
    std::set<std::string> pictures;
    World::Get().ForEachRoot([&](GameObject* root) { Gather(*root, pictures); });
    return pictures;
}
