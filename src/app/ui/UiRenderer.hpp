#pragma once
// Draws every root canvas over the 3D view, lowest sorting order first: images (sprites,
// colours, fills, rotation), raw images, labels, and sliders (track, fill, handle), each
// clipped to its scroll view, with the tint of a button's hover and pressed states.
#include "app/ui/ImageShape.hpp"
#include "app/ui/TextRenderer.hpp"
#include "app/ui/UiBatch.hpp"
#include "engine/ui/Canvas.hpp"

#include <vector>

class FrameSignature;
class TextureCache;
class Image;
class RawImage;
class Slider;

// A plain shape over everything else (the touch controls), in UI pixels.
struct OverlayShape {
    ImageShape shape;
    Color color;
};

class UiRenderer {
  public:
    explicit UiRenderer(TextureCache& textures);
    // Gathers the canvases for a width x height framebuffer, then the overlay shapes over
    // them; Draw puts them on the bound framebuffer.
    void Prepare(int width, int height, const std::vector<OverlayShape>& overlay = {});
    void Sign(FrameSignature& signature) const { batch.Sign(signature); }
    void Draw() { batch.Draw(); }
    // Before a level's first frame: loads the pictures of the loaded scenes' canvases and draws
    // one of every kind of picture into a corner of the bound framebuffer (which the frame
    // clears afterwards), so neither a picture's decoding nor the driver's building of a
    // program variant waits for the moment it first shows.
    void WarmUp();
    // Draw calls of the last Draw.
    int drawCalls() const { return batch.drawCalls(); }

  private:
    void DrawImage(const UIDrawItem& item, const Image& image, Color tint);
    void DrawRawImage(const UIDrawItem& item, const RawImage& image, Color tint);
    void DrawSlider(const UIDrawItem& item, const Slider& slider);
    void Fill(Rect rect, Color color);
    // A picture's shape, or a plain one (texture 0) from the atlas's white texels.
    void Submit(const ImageShape& shape, Color color, unsigned texture);

    TextureCache& textures;
    TextRenderer text;
    UiBatch batch;
    float height = 0;
    std::vector<TriangleBatch::Vertex> corners; // a shape's, kept to spare the allocation
    std::vector<UIDrawItem> items;              // the frame's, likewise
};
