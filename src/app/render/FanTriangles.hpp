#pragma once
// Triangle indices for SDL_RenderGeometry. SDL's software renderer takes two triangles in a
// row that share two corners and each have a level and an upright side for one axis-aligned
// rectangle, and fills that rectangle instead. A floor tile seen along the grid, its diagonal
// upright on screen, looks just like that: half the tile went missing and its neighbour's
// ground was painted over. An empty triangle before each one keeps any two drawn triangles
// from following each other. SDL-free so it is tested on its own.
#include <vector>

// Appends a fan over the convex polygon of `count` corners stored from index `first` on.
void AppendFanTriangles(int first, int count, std::vector<int>& indices);
