// The cost of one tap routed through a canvas of many widgets. The tapped button is the
// first (bottom-most) element, so the hit test has to look at every one of them.
#include "engine/core/EngineCore.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

#include <benchmark/benchmark.h>

namespace {
RectTransform* Place(GameObject* go, Vector2 centre, Vector2 size) {
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = Vector2::zero();
    rt->anchoredPosition = centre;
    rt->sizeDelta = size;
    return rt;
}

// A button at the lower left, then panels of small images over the rest of the canvas.
Canvas* BuildCanvas(int elements, int& clicks) {
    Canvas* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    GameObject* target = GameObject::Create("Target", canvas->transform);
    Place(target, {40, 40}, {60, 60});
    target->AddComponent<Image>();
    target->AddComponent<Button>()->onClick.AddListener([&clicks] { ++clicks; });

    constexpr int kPerPanel = 49;
    int made = 1;
    for (int panelIndex = 0; made < elements; ++panelIndex) {
        GameObject* panel = GameObject::Create("Panel", canvas->transform);
        Place(panel, {200.0f + (panelIndex % 10) * 100, 100.0f + (panelIndex / 10) * 100},
              {100, 100});
        ++made;
        for (int i = 0; i < kPerPanel && made < elements; ++i, ++made) {
            GameObject* icon = GameObject::Create("Icon", panel->transform);
            Place(icon, {5.0f + (i % 7) * 14, 5.0f + (i / 7) * 14}, {12, 12});
            icon->AddComponent<Image>();
        }
    }
    return canvas;
}

void BM_ClickThroughCanvas(benchmark::State& state) {
    Engine::Reset();
    EventSystem::Reset();
    Screen::width = 1280;
    Screen::height = 720;
    int clicks = 0;
    BuildCanvas(static_cast<int>(state.range(0)), clicks);
    for (auto _ : state)
        benchmark::DoNotOptimize(EventSystem::Click({40, 40}));
    if (clicks != static_cast<int>(state.iterations()))
        state.SkipWithError("the tap missed the button");
    state.SetComplexityN(state.range(0));
    Engine::Reset();
}
BENCHMARK(BM_ClickThroughCanvas)->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond)->Complexity();
} // namespace

BENCHMARK_MAIN();
