// How long one software-rendered frame takes at 1280 x 720: a busy arena, how much of that is
// the projection, clipping and sorting before any pixel is drawn, and the game's home screen
// (all text and pictures).
#include "app/render/CameraView.hpp"
#include "app/render/OffscreenFrame.hpp"
#include "app/render/WorldGeometry.hpp"
#include "engine/core/EngineCore.hpp"
#include "engine/platform/Camera.hpp"
#include "engine/platform/PlayerPrefs.hpp"
#include "engine/platform/Renderers.hpp"
#include "engine/platform/Screen.hpp"
#include "game/content/GameScenes.hpp"

#include <benchmark/benchmark.h>

namespace {
constexpr int Width = 1280, Height = 720;

BoxRenderer* AddBox(const char* name, Vector3 position, Vector3 size, Color color, bool large) {
    GameObject* go = GameObject::Create(name);
    go->transform->localPosition = position;
    auto* box = go->AddComponent<BoxRenderer>();
    box->size = size;
    box->color = color;
    box->large = large;
    return box;
}

// A walled 40 x 40 m arena with cover, twenty enemies (body and head) and a gun in hand.
Camera* BuildArena() {
    Engine::Reset();
    Screen::width = Width;
    Screen::height = Height;
    AddBox("Floor", {0, -0.25f, 0}, {40, 0.5f, 40}, Color::Hex(0x6b7a5a), true);
    AddBox("WallNorth", {0, 2, 20}, {40, 4, 0.5f}, Color::Hex(0x8a8f99), true);
    AddBox("WallSouth", {0, 2, -20}, {40, 4, 0.5f}, Color::Hex(0x8a8f99), true);
    AddBox("WallEast", {20, 2, 0}, {0.5f, 4, 40}, Color::Hex(0x7d828c), true);
    AddBox("WallWest", {-20, 2, 0}, {0.5f, 4, 40}, Color::Hex(0x7d828c), true);
    for (int i = 0; i < 12; ++i) {
        float x = -15.0f + static_cast<float>(i % 4) * 10,
              z = -8.0f + static_cast<float>(i / 4) * 9;
        AddBox("Cover", {x, 0.75f, z}, {2.5f, 1.5f, 1.2f}, Color::Hex(0x9c7a4b), true);
    }
    for (int i = 0; i < 20; ++i) {
        float x = -14.0f + static_cast<float>(i % 5) * 7, z = -4.0f + static_cast<float>(i / 5) * 6;
        Color body = i % 3 == 0 ? Color::Hex(0xb03a2e) : Color::Hex(0x2e6fb0);
        GameObject* enemy =
            AddBox("Enemy", {x, 0.9f, z}, {0.7f, 1.8f, 0.5f}, body, false)->gameObject;
        enemy->transform->localRotation = Quaternion::Euler(0, static_cast<float>(i) * 37, 0);
        GameObject* head = GameObject::Create("Head", enemy->transform);
        head->transform->localPosition = {0, 1.1f, 0};
        auto* headBox = head->AddComponent<BoxRenderer>();
        headBox->size = {0.4f, 0.4f, 0.4f};
        headBox->color = Color::Hex(0xe0b080);
    }
    GameObject* eye = GameObject::Create("Main Camera");
    eye->tag = "MainCamera";
    eye->transform->localPosition = {0, 1.7f, -17};
    eye->transform->localRotation = Quaternion::Euler(8, 10, 0);
    auto* camera = eye->AddComponent<Camera>();
    GameObject* gun = GameObject::Create("Gun", eye->transform);
    gun->transform->localPosition = {0.25f, -0.25f, 0.5f};
    auto* gunBox = gun->AddComponent<BoxRenderer>();
    gunBox->size = {0.08f, 0.12f, 0.6f};
    gunBox->color = Color::Hex(0x303030);
    return camera;
}

void BM_SoftwareFrame(benchmark::State& state) {
    BuildArena();
    OffscreenFrame frame(Width, Height);
    for (auto _ : state)
        frame.Render();
    state.counters["polygons"] =
        static_cast<double>(frame.frame().world().geometry().polygons().size());
    Engine::Reset();
}
BENCHMARK(BM_SoftwareFrame)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_GeometryOnly(benchmark::State& state) {
    Camera* camera = BuildArena();
    WorldGeometry geometry;
    CameraView view = CameraView::Of(*camera, Width, Height);
    for (auto _ : state) {
        geometry.Build(view, camera->backgroundColor, camera->transform);
        benchmark::DoNotOptimize(geometry.polygons().data());
    }
    Engine::Reset();
}
BENCHMARK(BM_GeometryOnly)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
void BM_HomeScreenFrame(benchmark::State& state) {
    Engine::Reset();
    Screen::width = Width;
    Screen::height = Height;
    PlayerPrefs::UseStore(std::make_unique<MemoryPreferenceStore>());
    InstallGameScenes();
    SceneManager::LoadSceneNow(SceneManager::BuildIndexOf("Menu"));
    for (int i = 0; i < 10; ++i)
        Engine::Step(1.0f / 60);
    OffscreenFrame frame(Width, Height);
    for (auto _ : state)
        frame.Render();
    Engine::Reset();
}
BENCHMARK(BM_HomeScreenFrame)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
} // namespace

BENCHMARK_MAIN();
