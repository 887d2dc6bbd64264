#pragma once
// Draws every root canvas over the 3D view, lowest sorting order first: images (sprites,
// colours, fills, rotation), raw images, labels, and sliders (track, fill, handle), each
// clipped to its scroll view, with the tint of a button's hover and pressed states.
#include "app/ui/ImageShape.hpp"
#include "app/ui/TextRenderer.hpp"

#include <SDL.h>

#include <optional>
#include <vector>

class TextureCache;
struct UIDrawItem;
class Image;
class RawImage;
class Slider;

class UiRenderer {
  public:
    UiRenderer(SDL_Renderer* renderer, TextureCache& textures);
    // Over an output `height` pixels tall.
    void Draw(int height);

  private:
    void DrawImage(const UIDrawItem& item, const Image& image, Color tint);
    void DrawRawImage(const UIDrawItem& item, const RawImage& image, Color tint);
    void DrawSlider(const UIDrawItem& item, const Slider& slider);
    void Fill(Rect rect, Color color);
    void Submit(const ImageShape& shape, Color color, SDL_Texture* texture);
    bool SubmitRect(const ImageShape& shape, SDL_Color color, SDL_Texture* texture);
    bool SetClip(const std::optional<Rect>& clip);
    SDL_FRect ToSdl(Rect r) const;

    SDL_Renderer* renderer;
    TextureCache& textures;
    TextRenderer text;
    float height = 0;
    std::vector<SDL_Vertex> vertices;
};
