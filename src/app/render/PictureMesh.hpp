#pragma once
// A picture as triangles with a colour at each corner, close enough to the picture drawn
// magnified (its texels filtered linearly) that drawing it needs no texture read per pixel: a
// software rasteriser blends an interpolated colour for a fraction of what a texture read
// costs. Square cells of the picture are halved wherever their corners' colours miss the
// picture by more than a tolerance; neighbouring cells differ by one halving at most and meet
// only at shared corners, so no pixel along a seam is missed or drawn twice; clear cells are
// left out. GL-free.
#include "engine/core/Math.hpp"

#include <cstdint>
#include <vector>

struct PictureMesh {
    struct Vertex {
        Vector2 uv; // (0, 0) the picture's top left
        std::uint8_t rgba[4];
    };
    std::vector<Vertex> vertices;
    std::vector<int> indices; // three per triangle
    int triangles() const { return static_cast<int>(indices.size() / 3); }
};

// No channel misses the picture by more than `tolerance` (out of 255); parts where its alpha
// stays within that are left out. Empty when the picture's sides are not whole cells, when it
// is too sharp to follow, or when it would take more than `maxTriangles` (a picture too busy
// to be cheaper as a mesh).
PictureMesh MeshOfPicture(const std::uint8_t* rgba, int width, int height, int stride,
                          float tolerance, int maxTriangles);
