#pragma once
// One mission as it was played: where it started (the game's version, the run's seed and where
// its generator stood, the level, the stored state with the talents and the weapon, the clocks) and
// every frame's input as the game saw it, with a fingerprint of the game once a second and at the
// end.
#include "engine/core/Time.hpp"
#include "engine/platform/Input.hpp"
#include "engine/platform/PlayerPrefs.hpp"
#include "engine/ui/UiCall.hpp"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct ReplayFrame {
    float delta = 0;           // the real seconds it was stepped with
    std::vector<UiCall> calls; // made into the widgets before it
    InputFrame input;
    bool operator==(const ReplayFrame&) const = default;
};

struct Replay {
    // Frames between two fingerprints.
    static constexpr int FramesPerDigest = 60;

    std::string version;    // the game's
    std::uint32_t seed = 0; // the run's
    std::string generator;  // where the run's generator stood as the level was built
    std::string level;      // the level's scene, "Level 1-3"
    std::int32_t episodeId = 0, levelId = 0;
    std::int32_t screenWidth = 1280, screenHeight = 720; // where the taps were aimed
    Time::Clocks clocks;
    std::map<std::string, PrefValue> stored; // every stored entry at the start
    std::vector<ReplayFrame> frames;
    std::vector<std::uint64_t> digests; // after every FramesPerDigest frames
    std::uint64_t endDigest = 0;
    bool operator==(const Replay&) const = default;

    double Seconds() const;
};
