#pragma once
// Smooth value noise that repeats across a square picture, so textures made from it tile.

namespace TileNoise {
// Noise in [0, 1] at (u, v) in [0, 1) of the picture, on a lattice of `period` cells across.
float At(float u, float v, int period, unsigned seed);
// Octaves from `period` up, each twice as fine and half as strong; in [0, 1].
float Fractal(float u, float v, int period, int octaves, unsigned seed);
// A per-cell value in [0, 1] for (column, row), the same for the whole cell.
float Cell(int column, int row, unsigned seed);
} // namespace TileNoise
