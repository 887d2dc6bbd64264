#pragma once
// What the cameras of the world see, with the background left clear: the frame is drawn over
// black and over white, and how far each pixel follows the background is its transparency.
// Drawn at `supersample` times the picture's size and shrunk, so edges come out soft.
#include <cstdint>
#include <vector>

class Camera;

// RGBA8 rows from the top, width x height, colours not premultiplied.
std::vector<std::uint8_t> ClearBackgroundShot(Camera& camera, int width, int height,
                                              int supersample);
