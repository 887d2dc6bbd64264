#include "app/ui/UiRenderer.hpp"

#include "app/render/TextureCache.hpp"
#include "app/render/WarmUpList.hpp"
#include "app/render/WarmUpPictures.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RawImage.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include <cmath>

namespace {
// Whether a picture's mesh draws `rect` for less than its texels: a software rasteriser sets
// up a triangle for about what filtering a hundred texels costs it.
bool MeshPays(const PictureMesh& mesh, Rect rect) {
    constexpr float PixelsPerTriangle = 128;
    return mesh.triangles() > 0 &&
           static_cast<float>(mesh.triangles()) * PixelsPerTriangle <= rect.width * rect.height;
}

// The pixels a shape's triangles cover.
float Area(const ImageShape& shape) {
    float twice = 0;
    for (std::size_t i = 0; i + 2 < shape.indices.size(); i += 3) {
        const Vector2 a = shape.vertices[static_cast<std::size_t>(shape.indices[i])].position;
        const Vector2 b = shape.vertices[static_cast<std::size_t>(shape.indices[i + 1])].position;
        const Vector2 c = shape.vertices[static_cast<std::size_t>(shape.indices[i + 2])].position;
        twice += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
    }
    return twice / 2;
}

// The state tint of the selectable that shows its state on this graphic, if any.
Color TintOf(const Graphic& graphic) {
    // Looks at the graphic's own object and then its parent, no further; the first enabled
    // selectable that targets this graphic gives the tint.
    for (const Transform* t = graphic.transform; t; t = t->parent()) {
        for (const Selectable* s : t->gameObject->GetComponents<Selectable>())
            if (s->isActiveAndEnabled() && s->targetGraphic == &graphic) return s->CurrentTint();
        if (t != graphic.transform) break; // its own object or its parent's
    }
    return Color::white();
}

// An opaque plain panel over the whole framebuffer (a loading cover, a screen's backdrop):
// nothing drawn before it shows, so its pictures and texts wait until something does.
bool CoversAll(const UIDrawItem& item, float width, float height) {
    const auto* image = dynamic_cast<const Image*>(item.graphic);
    if (!image || !image->spritePath.empty() || image->type != Image::Type::Simple ||
        item.rotationDegrees != 0 || (image->color * TintOf(*image)).a < 1)
        return false;
    const auto covers = [&](const Rect& r) {
        return r.x <= 0 && r.y <= 0 && r.xMax() >= width && r.yMax() >= height;
    };
    return covers(item.screenRect) && (!item.clip || covers(*item.clip));
}
} // namespace

UiRenderer::UiRenderer(TextureCache& textures_) : textures(textures_) {}

void UiRenderer::Prepare(int width, int height_, const std::vector<OverlayShape>& overlay) {
    height = static_cast<float>(height_);
    batch.Begin(width, height_);
    text.BeginFrame();
    float scale = Canvas::ScaleFactor();
    items.clear();
    for (const Canvas* canvas : Canvas::AllInDrawOrder())
        for (const UIDrawItem& item : canvas->BuildDrawList())
            items.push_back(item);
    // From the last panel that covers everything, itself included, or from the first item.
    std::size_t first = items.size();
    while (first > 0 && !CoversAll(items[first - 1], static_cast<float>(width), height))
        --first;
    if (first > 0) --first;
    for (std::size_t i = first; i < items.size(); ++i) {
        const UIDrawItem& item = items[i];
        if (!batch.SetClip(item.clip)) continue;
        if (item.slider) {
            DrawSlider(item, *item.slider);
        } else if (auto* image = dynamic_cast<const Image*>(item.graphic)) {
            DrawImage(item, *image, TintOf(*image));
        } else if (auto* raw = dynamic_cast<const RawImage*>(item.graphic)) {
            DrawRawImage(item, *raw, TintOf(*raw));
        } else if (auto* label = dynamic_cast<const Text*>(item.graphic)) {
            const Rect& r = item.screenRect;
            text.Draw(*label, {r.x, height - r.yMax(), r.width, r.height}, scale, TintOf(*label),
                      batch);
        }
    }
    text.EndFrame();
    batch.SetClip(std::nullopt);
    for (const OverlayShape& o : overlay)
        Submit(o.shape, o.color, 0);
    batch.End();
}

void UiRenderer::WarmUp() {
    for (const std::string& picture : UiPicturesOfLoadedScenes())
        textures.Get(PicturePath(picture));
    const WarmUpPictures kinds;
    batch.WarmUp({kinds.textures().begin(), kinds.textures().end()});
}

void UiRenderer::DrawImage(const UIDrawItem& item, const Image& image, Color tint) {
    const GlTexture* texture = textures.Get(image.spritePath);
    Rect rect = item.screenRect;
    if (texture && image.preserveAspect)
        rect = PreserveAspect(
            rect, {static_cast<float>(texture->width), static_cast<float>(texture->height)});
    // Drawn at its size or larger, the picture is read at full detail only, where its clear
    // middle stays clear, and its mesh (if it has one) stands for it.
    const bool magnified = texture && rect.width >= static_cast<float>(texture->width) &&
                           rect.height >= static_cast<float>(texture->height);
    const ImageFill fill = ImageFill::Of(image);
    const Color color = image.color * tint;
    // A fainter image takes a coarser mesh: its miss shows only as much as the image does.
    int coarseness = 0;
    while (coarseness + 1 < TextureCache::MeshCoarsenesses &&
           TextureCache::MeshMiss(coarseness + 1) * color.a <= TextureCache::MeshMiss(0))
        ++coarseness;
    // Made while the image is still see-through (the damage vignette is, at first), so no mesh
    // is made in the middle of play.
    const PictureMesh* mesh = magnified && fill.type == Image::Type::Simple
                                  ? &textures.Mesh(image.spritePath, coarseness)
                                  : nullptr;
    const bool meshed = mesh && MeshPays(*mesh, rect);
    if (color.a <= 0) return;
    ImageShape shape = meshed ? ShapeOfMesh(*mesh, rect)
                              : ShapeOf(fill, rect, magnified ? texture->clearMiddle : Rect{});
    Rotate(shape, item.pivotScreen, item.rotationDegrees);
    Submit(shape, color, texture && !meshed ? texture->id : 0);
}

void UiRenderer::DrawRawImage(const UIDrawItem& item, const RawImage& image, Color tint) {
    const GlTexture* texture = textures.Get(image.texturePath);
    ImageShape shape = ShapeOf({}, item.screenRect);
    // The uv window counts from the picture's bottom left.
    for (auto& v : shape.vertices)
        v.uv = {image.uvRect.x + v.uv.x * image.uvRect.width,
                1 - (image.uvRect.y + (1 - v.uv.y) * image.uvRect.height)};
    Rotate(shape, item.pivotScreen, item.rotationDegrees);
    Submit(shape, image.color * tint, texture ? texture->id : 0);
}

void UiRenderer::DrawSlider(const UIDrawItem& item, const Slider& slider) {
    Fill(item.screenRect, slider.trackShade);
    Fill(slider.FillScreenRect(), slider.fillColor);
    Fill(slider.HandleScreenRect(), slider.handleColor * slider.CurrentTint());
}

void UiRenderer::Fill(Rect rect, Color color) {
    Submit(ShapeOf({}, rect), color, 0);
}

void UiRenderer::Submit(const ImageShape& shape, Color color, unsigned texture) {
    if (shape.indices.empty() || color.a <= 0) return;
    GlyphAtlas& atlas = text.atlas();
    if (texture)
        batch.Use(texture);
    else
        batch.UsePlain(atlas.PageTexture(0), Area(shape));
    corners.clear();
    for (const ImageShape::Vertex& v : shape.vertices) {
        TriangleBatch::Vertex out{};
        const Color tinted = color * v.tint;
        TriangleBatch::PackColor(tinted.r, tinted.g, tinted.b, tinted.a, out.rgba);
        out.x = v.position.x;
        out.y = height - v.position.y;
        out.z = 0;
        out.u = texture ? v.uv.x : atlas.whiteU();
        out.v = texture ? v.uv.y : atlas.whiteV();
        corners.push_back(out);
    }
    batch.AddMesh(corners, shape.indices);
}
