// The browser's frame figure, on the page's own WebGL2: the campaign's busiest level held still
// as the desktop's figure holds it (HUD, every enemy alive, damage tint) against one full-screen
// textured quad, in rounds of a few frames each, each frame finished before the next.
// tools/web/bench.mjs reads window.benchResult.
#include "app/render/FrameRenderer.hpp"
#include "app/render/GlApi.hpp"
#include "app/render/GlContext.hpp"
#include "support/BareQuad.hpp"
#include "support/BusiestLevel.hpp"

#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <vector>

namespace {
constexpr int Width = 1280, Height = 720;
constexpr int Rounds = 15, FramesPerRound = 4;

// Waits for the GPU's work (SwiftShader's, in the tests) by reading a pixel back.
void Finish() {
    unsigned char pixel[4];
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
}

template <class Work> double Milliseconds(Work work) {
    const double start = emscripten_get_now();
    for (int i = 0; i < FramesPerRound; ++i) {
        work();
        Finish();
    }
    return (emscripten_get_now() - start) / FramesPerRound;
}

// clang-format off
EM_JS(void, Report, (double levelVsQuad, double levelMs, double quadMs, int enemies), {
    window.benchResult = {levelVsQuad, levelMs, quadMs, enemies};
});
// clang-format on

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}
} // namespace

int main() {
    SDL_Init(SDL_INIT_VIDEO);
    GlContext::RequestFramebuffer();
    SDL_Window* window =
        SDL_CreateWindow("Tarnvale benchmark", 0, 0, Width, Height, SDL_WINDOW_OPENGL);
    GlContext context(window);
    const int alive = BusiestLevel::EnterFullJustHit(Width, Height);
    FrameRenderer frame;
    BareQuad quad("Menu/Background");
    auto level = [&] { frame.Draw(Width, Height); };
    auto bare = [&] { quad.Draw(Width, Height); };
    // Shaders are compiled on their first draws.
    Milliseconds(level);
    Milliseconds(bare);
    std::vector<double> ratios, levelMs, quadMs;
    for (int round = 0; round < Rounds; ++round) {
        levelMs.push_back(Milliseconds(level));
        quadMs.push_back(Milliseconds(bare));
        ratios.push_back(levelMs.back() / quadMs.back());
    }
    Report(Median(ratios), Median(levelMs), Median(quadMs), alive);
    return 0;
}
