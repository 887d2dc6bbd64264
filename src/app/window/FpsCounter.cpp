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
// The bottom right corner's last strip, which every screen, dialog and the HUD leave free.
const Place Corner = Place::At({1, 0}, {-8, 2}, {130, 18});
constexpr int FontSize = 14;
} // namespace

FpsCounter::FpsCounter() {
    Canvas* canvas = UiBuilder::RootCanvas("FpsCounter", CanvasOrder);
    DontDestroyOnLoad(canvas->gameObject);
    root = canvas->gameObject;
    // A dark plate keeps the figures readable over a bright sky or floor.
    Image* plate =
        UiBuilder::Panel("FpsPlate", canvas->transform, Corner, Color::black().WithAlpha(0.55f));
    plate->raycastTarget = false;
    label = UiBuilder::Label("FpsText", plate->transform, Place::Inset(6, 6, 0, 0), "", FontSize,
                             TextAnchor::MiddleRight);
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
