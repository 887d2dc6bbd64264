#include "app/window/FpsCounter.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/UiBuilder.hpp"

#include <cmath>
#include <cstdio>

namespace {
// Above every screen and popup of the game.
constexpr int CanvasOrder = 1000;
constexpr double ShownSeconds = 0.5;
} // namespace

FpsCounter::FpsCounter() {
    Canvas* canvas = UiBuilder::RootCanvas("FpsCounter", CanvasOrder);
    DontDestroyOnLoad(canvas->gameObject);
    root = canvas->gameObject;
    label = UiBuilder::Label("FpsText", canvas->transform, Place::At({1, 1}, {-12, -96}, {260, 28}),
                             "", 18, TextAnchor::MiddleRight);
    label->raycastTarget = false;
    root->SetActive(false);
}

FpsCounter::~FpsCounter() {
    if (root) Destroy(root.get());
}

void FpsCounter::SetShown(bool shown) {
    if (root) root->SetActive(shown);
}

void FpsCounter::Tick(float seconds) {
    sum += seconds;
    ++frames;
    if (sum < ShownSeconds) return;
    if (label) label->text = Label(sum / frames);
    sum = 0;
    frames = 0;
}

std::string FpsCounter::Label(double averageSeconds) {
    char text[48];
    const double fps = averageSeconds > 0 ? 1.0 / averageSeconds : 0;
    std::snprintf(text, sizeof text, "%.1f ms  %d fps", averageSeconds * 1000,
                  static_cast<int>(std::lround(fps)));
    return text;
}
