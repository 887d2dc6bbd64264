#pragma once
// Whether anything in a folder was written, made or removed since the last look, by each
// file's size and time of its last change. The browser copies its saves out of memory only
// when this says so.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <utility>

class FolderChanges {
  public:
    // Takes the first look; an empty path is a folder that never changes.
    explicit FolderChanges(std::filesystem::path folder);
    // True once for what changed since the last call (or since it was made).
    bool Changed();

  private:
    using Look = std::map<std::string, std::pair<std::uintmax_t, std::filesystem::file_time_type>>;
    Look Take() const;

    std::filesystem::path folder;
    Look last;
};
