#pragma once
// Watching a replay: the recorded mission plays at the play step, paced by real time at the
// chosen speed, and can pause and jump to any second. A jump back plays the mission again
// from its start, as fast as it goes, up to that second. No SDL here: the window drives it.
#include "app/AppOptions.hpp"
#include "app/GameSession.hpp"
#include "app/PlayStep.hpp"
#include "app/replay/Replay.hpp"
#include "app/replay/ReplayPlayback.hpp"

#include <array>
#include <memory>
#include <string>

class ReplayViewer {
  public:
    static constexpr std::array<float, 5> Speeds = {0.25f, 0.5f, 1, 2, 4};
    static constexpr double SeekSeconds = 5;

    // Brings the mission to its first frame; Problem() says why it could not.
    ReplayViewer(const AppOptions& options, Replay replay);
    ~ReplayViewer();
    const std::string& Problem() const { return problem; }

    // Plays on by as much of the mission as realSeconds at this speed holds.
    void Advance(float realSeconds);
    void TogglePause() { paused = !paused; }
    bool Paused() const { return paused; }
    void Faster();
    void Slower();
    float Speed() const { return Speeds[speed]; }
    // To `seconds` into the mission (held to its length).
    void Seek(double seconds);
    double Seconds() const;
    double Length() const { return replay.frames.size() * double{PlayStepSeconds}; }
    bool AtEnd() const { return playback && playback->Done(); }
    // What the window's title shows: "replay 1-3  0:12 / 1:40  2x  paused".
    std::string Status() const;
    // The frames played so far match the recording (false once play parted from it).
    bool InStep() const { return playback && !playback->FirstPartedSecond(); }
    std::uint64_t EndDigest() const { return playback ? playback->EndDigest() : 0; }

  private:
    void Restart();

    AppOptions options;
    Replay replay;
    std::unique_ptr<GameSession> session;
    std::unique_ptr<ReplayPlayback> playback;
    PlayStepClock clock;
    std::size_t speed = 2;
    bool paused = false;
    std::string problem;
};
