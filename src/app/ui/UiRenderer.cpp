#include "app/ui/UiRenderer.hpp"

#include "app/render/SdlColor.hpp"
#include "app/render/TextureCache.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RawImage.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"

namespace {
// The state tint of the selectable that shows its state on this graphic, if any.
Color TintOf(const Graphic& graphic) {
    for (const Transform* t = graphic.transform; t; t = t->parent()) {
        for (const Selectable* s : t->gameObject->GetComponents<Selectable>())
            if (s->isActiveAndEnabled() && s->targetGraphic == &graphic) return s->CurrentTint();
        if (t != graphic.transform) break; // its own object or its parent's
    }
    return Color::white();
}

const Color SliderTrack{0.08f, 0.1f, 0.14f, 0.75f};
} // namespace

UiRenderer::UiRenderer(SDL_Renderer* renderer_, TextureCache& textures_)
    : renderer(renderer_), textures(textures_), text(renderer_) {}

SDL_FRect UiRenderer::ToSdl(Rect r) const {
    return {r.x, height - r.yMax(), r.width, r.height};
}

bool UiRenderer::SetClip(const std::optional<Rect>& clip) {
    if (!clip) {
        SDL_RenderSetClipRect(renderer, nullptr);
        return true;
    }
    SDL_FRect f = ToSdl(*clip);
    SDL_Rect r{static_cast<int>(std::floor(f.x)), static_cast<int>(std::floor(f.y)),
               static_cast<int>(std::ceil(f.x + f.w) - std::floor(f.x)),
               static_cast<int>(std::ceil(f.y + f.h) - std::floor(f.y))};
    if (r.w <= 0 || r.h <= 0) return false; // scrolled out of its viewport
    SDL_RenderSetClipRect(renderer, &r);
    return true;
}

void UiRenderer::Draw(int height_) {
    height = static_cast<float>(height_);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    float scale = Canvas::ScaleFactor();
    for (const Canvas* canvas : Canvas::AllInDrawOrder()) {
        for (const UIDrawItem& item : canvas->BuildDrawList()) {
            if (!SetClip(item.clip)) continue;
            if (item.slider) {
                DrawSlider(item, *item.slider);
            } else if (auto* image = dynamic_cast<const Image*>(item.graphic)) {
                DrawImage(item, *image, TintOf(*image));
            } else if (auto* raw = dynamic_cast<const RawImage*>(item.graphic)) {
                DrawRawImage(item, *raw, TintOf(*raw));
            } else if (auto* label = dynamic_cast<const Text*>(item.graphic)) {
                text.Draw(*label, ToSdl(item.screenRect), scale, TintOf(*label));
            }
        }
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    text.EndFrame();
}

void UiRenderer::DrawImage(const UIDrawItem& item, const Image& image, Color tint) {
    SDL_Texture* texture = image.spritePath.empty() ? nullptr : textures.Get(image.spritePath);
    Rect rect = item.screenRect;
    if (texture && image.preserveAspect) {
        int w = 0, h = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        rect = PreserveAspect(rect, {static_cast<float>(w), static_cast<float>(h)});
    }
    ImageShape shape = ShapeOf(ImageFill::Of(image), rect);
    Rotate(shape, item.pivotScreen, item.rotationDegrees);
    Submit(shape, image.color * tint, texture);
}

void UiRenderer::DrawRawImage(const UIDrawItem& item, const RawImage& image, Color tint) {
    SDL_Texture* texture = image.texturePath.empty() ? nullptr : textures.Get(image.texturePath);
    ImageShape shape = ShapeOf({}, item.screenRect);
    // The uv window counts from the picture's bottom left.
    for (auto& v : shape.vertices)
        v.uv = {image.uvRect.x + v.uv.x * image.uvRect.width,
                1 - (image.uvRect.y + (1 - v.uv.y) * image.uvRect.height)};
    Rotate(shape, item.pivotScreen, item.rotationDegrees);
    Submit(shape, image.color * tint, texture);
}

void UiRenderer::DrawSlider(const UIDrawItem& item, const Slider& slider) {
    Fill(item.screenRect, SliderTrack);
    Fill(slider.FillScreenRect(), slider.fillColor);
    Rect handle = slider.HandleScreenRect();
    Fill(handle, slider.handleColor * slider.CurrentTint());
}

void UiRenderer::Fill(Rect rect, Color color) {
    Submit(ShapeOf({}, rect), color, nullptr);
}

void UiRenderer::Submit(const ImageShape& shape, Color color, SDL_Texture* texture) {
    if (shape.indices.empty() || color.a <= 0) return;
    SDL_Color c = ToSdlColor(color);
    if (SubmitRect(shape, c, texture)) return;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    vertices.clear();
    for (const auto& v : shape.vertices)
        vertices.push_back({{v.position.x, height - v.position.y}, c, {v.uv.x, v.uv.y}});
    SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()),
                       shape.indices.data(), static_cast<int>(shape.indices.size()));
}

bool UiRenderer::SubmitRect(const ImageShape& shape, SDL_Color c, SDL_Texture* texture) {
    // Most of the UI is upright rectangles; filling and copying those is far quicker than
    // triangles, above all in the software renderer.
    if (shape.vertices.size() != 4) return false;
    const auto& v = shape.vertices; // bottom left, bottom right, top right, top left
    bool upright = v[0].position.y == v[1].position.y && v[1].position.x == v[2].position.x &&
                   v[2].position.y == v[3].position.y && v[3].position.x == v[0].position.x;
    if (!upright) return false;
    SDL_FRect target{v[0].position.x, height - v[2].position.y, v[1].position.x - v[0].position.x,
                     v[2].position.y - v[0].position.y};
    // Blending costs the software renderer dearly; what is opaque is simply copied.
    if (!texture) {
        SDL_SetRenderDrawBlendMode(renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer, &target);
        return true;
    }
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    SDL_Rect source{Mathf::RoundToInt(v[3].uv.x * w), Mathf::RoundToInt(v[3].uv.y * h),
                    Mathf::RoundToInt((v[1].uv.x - v[3].uv.x) * w),
                    Mathf::RoundToInt((v[1].uv.y - v[3].uv.y) * h)};
    if (source.w <= 0 || source.h <= 0) return true; // too thin a sliver to show
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    bool opaque = c.a == 255 && textures.IsOpaque(texture);
    SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderCopyF(renderer, texture, &source, &target);
    return true;
}
