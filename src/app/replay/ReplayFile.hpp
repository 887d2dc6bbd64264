#pragma once
// The replay file: a short plain header (what it is, its layout's number, the game's version),
// the body deflated, and a check over all of it. Each frame of the body says only what changed
// since the one before, in variable-length numbers, and a run of frames alike is one count; the
// axes' values, which change nearly every frame of a fight, sit apart from the frames in rows
// that deflate packs well. A file is outside input: every count and size is checked before it
// is used.
#include "app/replay/Replay.hpp"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

inline constexpr int ReplayFormat = 2;
inline constexpr std::size_t MostReplayFileBytes = 16u << 20;
// Unpacked: an hour of frames takes a few MB.
inline constexpr std::size_t MostReplayBodyBytes = 64u << 20;
// An hour at the play step.
inline constexpr std::size_t MostReplayFrames = 60u * 60u * 60u;

std::string EncodeReplay(const Replay& replay);

struct ReadReplay {
    std::optional<Replay> replay;
    std::string problem; // why there is none
};
// `version` is this game's: a replay of another reads, but says it will not play the same.
ReadReplay DecodeReplay(std::string_view bytes, std::string_view version);
ReadReplay LoadReplay(const std::filesystem::path& file, std::string_view version);
