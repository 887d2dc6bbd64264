/*
 * Renders the scene over black and over white, works out from the difference how much of each
 * sample is covered, and shrinks each block of samples to one pixel. Both shots must show the same
 * scene, since anything that changed between them would pass for transparency. The camera's
 * background is left white afterwards.
 */
#include "icons/ClearBackgroundShot.hpp"

#include "app/render/OffscreenFrame.hpp"
#include "engine/platform/Camera.hpp"

#include <algorithm>
#include <cmath>

std::vector<std::uint8_t> ClearBackgroundShot(Camera& camera, int width, int height,
                                              int supersample) {
    const int bigWidth = width * supersample, bigHeight = height * supersample;
    OffscreenFrame frame(bigWidth, bigHeight);
    auto drawOver = [&](Color background) {
        camera.backgroundColor = background;
        frame.Render();
        return ReadFramebuffer(bigWidth, bigHeight);
    };
    const std::vector<std::uint8_t> overBlack = drawOver(Color::black());
    const std::vector<std::uint8_t> overWhite = drawOver(Color::white());

    std::vector<std::uint8_t> out(static_cast<std::size_t>(width) * height * 4);
    const float samples = static_cast<float>(supersample * supersample);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Over black a pixel is its colour times its cover: summed, then divided by the
            // summed cover, the shrunk pixel keeps the colour of what covers it.
            float premultiplied[3] = {0, 0, 0}, cover = 0;
            for (int sy = 0; sy < supersample; ++sy)
                for (int sx = 0; sx < supersample; ++sx) {
                    const std::size_t i =
                        (static_cast<std::size_t>(y * supersample + sy) * bigWidth +
                         static_cast<std::size_t>(x * supersample + sx)) *
                        4;
                    float shows = 0;
                    for (int c = 0; c < 3; ++c) {
                        premultiplied[c] += overBlack[i + c] / 255.0f;
                        // Something opaque looks the same in both shots and adds 0; bare
                        // background goes from 0 to 255 in all three channels and adds up to 3, so
                        // cover is 0. Half-covering red reads (128, 0, 0) and (255, 127, 127):
                        // shows is about 1.49 and cover about 0.5.
                        shows += (overWhite[i + c] - overBlack[i + c]) / 255.0f;
                    }
                    // The difference can come out negative where the white shot is darker, so
                    // cover is held to [0, 1].
                    cover += std::clamp(1 - shows / 3, 0.0f, 1.0f);
                }
            std::uint8_t* pixel = &out[(static_cast<std::size_t>(y) * width + x) * 4];
            // With supersample 4 and 4 of 16 samples opaque red, red is 4 / 4 = 1, stored as 255,
            // and alpha is 4 / 16 * 255, stored as 64. Without cover there is nothing to divide
            // by, and the pixel stays clear black.
            for (int c = 0; c < 3; ++c)
                pixel[c] = cover > 0 ? static_cast<std::uint8_t>(std::lround(
                                           std::min(1.0f, premultiplied[c] / cover) * 255))
                                     : 0;
            pixel[3] = static_cast<std::uint8_t>(std::lround(cover / samples * 255));
        }
    return out;
}
