#pragma once
// Where replays are written: the data folder's replays/ (private to the player) keeps the
// last few missions and every one the player chose to keep; the bot's --record folder keeps
// them all.
#include "app/replay/Replay.hpp"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class ReplayShelf {
  public:
    static constexpr const char* FolderName = "replays";
    static constexpr std::size_t RecentCount = 10;
    static constexpr const char* Extension = ".tvreplay";

    // `recent`: how many missions to keep before the oldest goes; nullopt keeps them all.
    ReplayShelf(std::filesystem::path folder, std::optional<std::size_t> recent);

    // Writes a mission's replay; gives its file, or empty (the log says why).
    std::filesystem::path Put(const Replay& replay);
    // A copy of a recent replay under a name of the player's, which no later mission pushes
    // out; gives the copy, or empty (the log says why).
    std::filesystem::path Keep(const std::filesystem::path& recent, std::string_view name);

  private:
    bool MakeFolder();
    std::filesystem::path WriteNew(std::string_view stem, std::string_view bytes);
    void Prune();

    std::filesystem::path folder;
    std::optional<std::size_t> recent;
};
