// The engine core's cost: a frame of many behaviours against the plain virtual calls it
// wraps, copying a small prefab, and swapping scenes.
#include "engine/core/EngineCore.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int behaviourCount = 10000;

class Counter : public Behaviour {
  public:
    static inline std::uint64_t total = 0;
    void Update() override { ++total; }
};

// Each behaviour on an object of its own, as in a real scene; started, so a frame only updates.
std::vector<Component*> MakeCounters() {
    Engine::Reset();
    std::vector<Component*> counters;
    counters.reserve(behaviourCount);
    for (int i = 0; i < behaviourCount; ++i)
        counters.push_back(GameObject::Create("Counter")->AddComponent<Counter>());
    Engine::Step(1.0f / 60);
    return counters;
}

void EngineFrame(benchmark::State& state) {
    MakeCounters();
    for (auto _ : state)
        Engine::Step(1.0f / 60);
    benchmark::DoNotOptimize(Counter::total);
    state.SetItemsProcessed(state.iterations() * behaviourCount);
    Engine::Reset();
}
BENCHMARK(EngineFrame)->Unit(benchmark::kMicrosecond);

void PlainVirtualCalls(benchmark::State& state) {
    std::vector<Component*> counters = MakeCounters();
    for (auto _ : state) {
        for (Component* c : counters)
            c->Update();
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(Counter::total);
    state.SetItemsProcessed(state.iterations() * behaviourCount);
    Engine::Reset();
}
BENCHMARK(PlainVirtualCalls)->Unit(benchmark::kMicrosecond);

// A part of a weapon prefab that points at a sibling inside the prefab.
class Part : public Behaviour {
  public:
    Ref<GameObject> sibling;
    Ref<Part> next;
    float weight = 1;
};

// 20 objects: a root with four arms of four parts, each part wired to its neighbours.
GameObject* MakeTwentyObjectTemplate() {
    GameObject* root = GameObject::Create("Weapon");
    root->AddComponent<Part>();
    Part* previous = nullptr;
    for (int arm = 0; arm < 4; ++arm) {
        Transform* parent = root->transform;
        for (int depth = 0; depth < 4 + (arm == 0 ? 3 : 0); ++depth) {
            GameObject* go = GameObject::Create("Part", parent);
            Part* p = go->AddComponent<Part>();
            if (previous) {
                p->sibling = previous->gameObject;
                p->next = previous;
            }
            previous = p;
            parent = go->transform;
        }
    }
    return root;
}

void InstantiateTwentyObjects(benchmark::State& state) {
    Engine::Reset();
    GameObject* tpl = MakeTwentyObjectTemplate();
    std::vector<GameObject*> copies;
    for (auto _ : state) {
        // Active template: each copy wakes inside Instantiate.
        copies.push_back(Instantiate(tpl));
        if (copies.size() == 500) {
            state.PauseTiming();
            for (GameObject* c : copies)
                DestroyImmediate(c);
            copies.clear();
            Engine::Step(1.0f / 60);
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations() * 20);
    Engine::Reset();
}
BENCHMARK(InstantiateTwentyObjects)->Unit(benchmark::kMicrosecond);

void BuildThousandObjects() {
    for (int i = 0; i < 1000; ++i) {
        GameObject* go = GameObject::Create("Crate");
        go->transform->localPosition = {static_cast<float>(i), 0, 0};
        go->AddComponent<Counter>();
    }
}

// Unloading 1,000 objects and building and waking 1,000 new ones.
void SceneSwapThousandObjects(benchmark::State& state) {
    Engine::Reset();
    SceneManager::SetBuildList({{"A", BuildThousandObjects}, {"B", BuildThousandObjects}});
    SceneManager::LoadSceneNow(0);
    int next = 1;
    for (auto _ : state) {
        SceneManager::LoadSceneNow(next);
        next = 1 - next;
    }
    state.SetItemsProcessed(state.iterations() * 1000);
    Engine::Reset();
}
BENCHMARK(SceneSwapThousandObjects)->Unit(benchmark::kMicrosecond);

// Prints the console report, then the engine frame's cost relative to the plain loop: from
// the medians when repetitions were asked for, otherwise from the fastest run.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const std::string& name = run.run_name.function_name;
            if (run.run_type == Run::RT_Aggregate) {
                if (run.aggregate_name == "median") medians[name] = run.GetAdjustedRealTime();
                continue;
            }
            auto [it, fresh] = fastest.try_emplace(name, run.GetAdjustedRealTime());
            if (!fresh) it->second = std::min(it->second, run.GetAdjustedRealTime());
        }
    }
    void PrintRatio() const {
        for (const auto* times : {&medians, &fastest}) {
            auto engine = times->find("EngineFrame");
            auto plain = times->find("PlainVirtualCalls");
            if (engine == times->end() || plain == times->end()) continue;
            std::printf("\nOne frame of %d behaviours (%s): engine %.1f us, plain loop %.1f us, "
                        "ratio %.2f (target at most 1.50)\n",
                        behaviourCount, times == &medians ? "medians" : "fastest runs",
                        engine->second, plain->second, engine->second / plain->second);
            return;
        }
    }

  private:
    std::map<std::string, double> medians;
    std::map<std::string, double> fastest;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio();
    benchmark::Shutdown();
    return 0;
}
