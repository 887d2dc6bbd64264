#pragma once
// The part of its rectangle an image covers, as triangles with texture coordinates: the
// whole rectangle, a linear fill from one side, or a pie from one edge's middle; or the
// picture's own mesh. UI pixels (origin bottom left); uv (0, 0) is the picture's top left.
// SDL-free.
#include "app/render/PictureMesh.hpp"
#include "engine/core/Math.hpp"
#include "engine/ui/Image.hpp"

#include <vector>

struct ImageShape {
    struct Vertex {
        Vector2 position;
        Vector2 uv;
        Color tint = Color::white(); // the picture's colour here, for a mesh
    };
    std::vector<Vertex> vertices;
    std::vector<int> indices; // three per triangle
};

struct ImageFill {
    Image::Type type = Image::Type::Simple;
    Image::FillMethod method = Image::FillMethod::Horizontal;
    int origin = 0;
    bool clockwise = true;
    float amount = 1;
    static ImageFill Of(const Image& image);
};

// `clear`: a part of a whole (Simple) image's picture, in uv, left out of its triangles.
ImageShape ShapeOf(const ImageFill& fill, Rect rect, Rect clear = {});
// The picture's mesh stretched over `rect`, each corner tinted with the picture's colour there.
ImageShape ShapeOfMesh(const PictureMesh& mesh, Rect rect);
// The largest rectangle of the picture's proportions centred in `rect`.
Rect PreserveAspect(Rect rect, Vector2 pictureSize);
// Turns every vertex about `pivot` by `degrees`, anticlockwise as seen on screen.
void Rotate(ImageShape& shape, Vector2 pivot, float degrees);
