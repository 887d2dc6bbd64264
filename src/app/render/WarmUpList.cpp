/*
 * Fills a draw list by hand, rather than from the live renderers, with each combination of the
 * properties listed below. The pictures for its quads come from walking the loaded scenes'
 * components, so the scenes must be loaded before the list is made. Names are gathered into sets,
 * so a picture shared by many components is drawn once per layer and blend mode.
 */
#include "app/render/WarmUpList.hpp"

#include "app/render/SurfaceTextures.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RawImage.hpp"

namespace {
// These three lists are written out by hand: a new shape, surface or layer is left out of the
// warm-up until it is added here.
constexpr PartShape Shapes[] = {PartShape::Box, PartShape::Cylinder, PartShape::Sphere};
constexpr Surface Surfaces[] = {Surface::Painted, Surface::Concrete, Surface::Brick,
                                Surface::Crate,   Surface::Sand,     Surface::Metal,
                                Surface::Grass,   Surface::Snow,     Surface::Asphalt};
constexpr DrawLayer Layers[] = {DrawLayer::World, DrawLayer::InHand};

// Each picture that `of` gives for a component `C` of the loaded scenes, shown or not.
template <class C, class Of> void GatherLoaded(Of of, std::set<std::string>& out) {
    World::Get().ForEachRoot([&](GameObject* root) {
        for (const C* c : root->GetComponentsInChildren<C>(true))
            if (const PicturePath& picture = of(*c); !picture.empty()) out.insert(picture);
    });
}
} // namespace

WorldDrawList MakeWarmUpList() {
    // Build is not called on this list, so its lighting stays as constructed.
    WorldDrawList list;
    const Vector3 ahead{0, 0, 3};
    // The point light reaches the first and not the second: the two ways parts are lit.
    const Vector3 beyondTheLight{0, 0, 30};
    // 2 layers, 3 shapes, 9 surfaces, 2 alphas and 2 distances make 216 parts.
    for (DrawLayer layer : Layers)
        for (PartShape shape : Shapes)
            for (Surface surface : Surfaces)
                for (float alpha : {1.0f, 0.5f})
                    for (Vector3 center : {ahead, beyondTheLight}) {
                        PartRecord p;
                        // Axes are whole edges, so each part is half a metre a side.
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
            // The empty path makes this the plain-coloured quad, present even when the scenes have
            // no pictures.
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
    // With a range of 5, the light is about 1.4 from the centre of the near parts and about 28
    // from that of the far ones, so each group falls on its own side of the limit.
    list.lights.push_back({{0, 1, 2}, Color::white(), 5, 1});
    return list;
}

std::set<std::string> PicturesOfLoadedScenes() {
    std::set<std::string> pictures;
    GatherLoaded<BillboardRenderer>([](const auto& b) { return b.spritePath; }, pictures);
    GatherLoaded<DecalRenderer>([](const auto& d) { return d.spritePath; }, pictures);
    return pictures;
}

// Kept apart from the world's pictures: MakeWarmUpList does not include these, so a caller has to
// ask for them separately.
std::set<std::string> UiPicturesOfLoadedScenes() {
    std::set<std::string> pictures;
    GatherLoaded<Image>([](const Image& i) { return i.spritePath; }, pictures);
    GatherLoaded<RawImage>([](const RawImage& r) { return r.texturePath; }, pictures);
    return pictures;
}
