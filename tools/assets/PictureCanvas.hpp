#pragma once
// An RGBA picture to draw on: shapes with soft edges (several samples a pixel), gradients
// and blocky lettering. Colours are blended over what is there.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct Rgba {
    float r = 0, g = 0, b = 0, a = 1;
    static Rgba Hex(unsigned rgb, float alpha = 1) {
        return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f,
                alpha};
    }
    Rgba Scaled(float s) const { return {r * s, g * s, b * s, a}; }
    Rgba Mixed(Rgba o, float t) const {
        return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
    }
};

class PictureCanvas {
  public:
    // Inside test of a shape, in pixel coordinates (origin top left, y down).
    using Shape = std::function<bool(float x, float y)>;
    // Colour of a shape at a point, for gradients and shading.
    using Paint = std::function<Rgba(float x, float y)>;

    PictureCanvas(int width, int height);

    int width() const { return w; }
    int height() const { return h; }
    const std::vector<std::uint8_t>& pixels() const { return rgba; }

    void FillShape(const Shape& shape, const Paint& paint, float x0, float y0, float x1, float y1);
    void FillShape(const Shape& shape, Rgba colour, float x0, float y0, float x1, float y1);
    void Rect(float x, float y, float rw, float rh, Rgba colour);
    void RoundedRect(float x, float y, float rw, float rh, float radius, const Paint& paint);
    void Circle(float cx, float cy, float radius, Rgba colour);
    void Ring(float cx, float cy, float outer, float inner, Rgba colour);
    void Polygon(const std::vector<std::pair<float, float>>& points, Rgba colour);
    // Every pixel blended with the paint at its centre (textures, soft glows).
    void Fill(const Paint& paint);
    // A top-to-bottom gradient over the whole picture.
    void VerticalGradient(Rgba top, Rgba bottom);
    // Capital letters, digits and a little punctuation in a 5 x 7 grid of `cell`-pixel squares.
    void Text(const std::string& text, float x, float y, float cell, Rgba colour);
    static float TextWidth(const std::string& text, float cell);
    // Centred on (cx, cy).
    void CentredText(const std::string& text, float cx, float cy, float cell, Rgba colour);

  private:
    void Blend(int x, int y, Rgba c, float coverage);
    int w, h;
    std::vector<std::uint8_t> rgba;
};

// A rectangle with round corners, as an inside test.
PictureCanvas::Shape RoundedRectShape(float x, float y, float w, float h, float radius);
