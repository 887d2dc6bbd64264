#pragma once
// Records every mission as it is played: from the moment its level is built until its result
// shows, or until play leaves it. Each finished mission goes to the shelf, when there is one.
#include "app/replay/Replay.hpp"
#include "app/replay/ReplayShelf.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Scene.hpp"

#include <cstdint>
#include <filesystem>
#include <optional>

class MissionRecorder {
  public:
    // `seed` is the run's.
    MissionRecorder(std::optional<ReplayShelf> shelf, std::uint32_t seed);
    ~MissionRecorder();
    MissionRecorder(const MissionRecorder&) = delete;
    MissionRecorder& operator=(const MissionRecorder&) = delete;

    // The recorder of this run, while there is one.
    static MissionRecorder* Current() { return current; }

    // The mission that ended last, and the file it went to (empty when it went to none).
    const std::optional<Replay>& Last() const { return last; }
    const std::filesystem::path& LastFile() const { return lastFile; }
    // Keeps the last mission's file under its level and the time; the file kept, or empty.
    std::filesystem::path KeepLast();
    // The game quits: the mission under way ends where its last whole second did.
    void Finish();

  private:
    void OnSceneBuilding(SceneInfo scene);
    void OnFrameSettled();
    void OnFrameEnd();
    void End(bool cutToSecond);

    static inline MissionRecorder* current = nullptr;
    std::optional<ReplayShelf> shelf;
    std::uint32_t seed;
    std::optional<Replay> mission;
    std::vector<UiCall> calls; // made since the last frame began
    std::optional<Replay> last;
    std::filesystem::path lastFile;
    EventToken building;
    std::uint64_t endHook = 0;
};

// True when the scene about to be built is the level the game manager is starting.
bool IsMissionScene(const SceneInfo& scene);
