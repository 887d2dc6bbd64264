#pragma once
// Plays a recorded mission again in a session made for it (see GameSession): brings the game
// from start-up to the mission's level the way the menus do, starts it from the recorded
// seed and clocks, then steps each frame with the input the game saw, checking the
// fingerprint every second.
#include "app/replay/Replay.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Scene.hpp"

#include <cstdint>
#include <optional>
#include <string>

class ReplayPlayback {
  public:
    explicit ReplayPlayback(const Replay& replay);
    ~ReplayPlayback();
    ReplayPlayback(const ReplayPlayback&) = delete;
    ReplayPlayback& operator=(const ReplayPlayback&) = delete;

    // From start-up to the mission's first frame; why it cannot, or empty.
    std::string Begin();
    // Steps the next recorded frame. False once there is none.
    bool StepFrame();
    bool Done() const { return next >= replay.frames.size(); }
    std::size_t FrameIndex() const { return next; }
    // Seconds of the mission played so far.
    double SecondsPlayed() const { return played; }

    // The first second whose fingerprint differs from the recorded one (counted from 1).
    std::optional<std::size_t> FirstPartedSecond() const { return parted; }
    // The fingerprint once the last frame was played, and whether it is the recorded one.
    std::uint64_t EndDigest() const { return endDigest; }
    bool EndMatches() const { return Done() && endDigest == replay.endDigest; }

  private:
    void OnSceneBuilding(SceneInfo scene);
    void OnFrameEnd();

    const Replay& replay;
    std::size_t next = 0;
    double played = 0;
    bool started = false;
    bool stepping = false; // inside a recorded frame
    std::optional<std::size_t> parted;
    std::uint64_t endDigest = 0;
    EventToken building;
    std::uint64_t endHook = 0;
};
