#pragma once
#include <filesystem>
#include <string>

// Where the game keeps its data: the --data-dir given, else $XDG_DATA_HOME/tarnvale, else
// ~/.local/share/tarnvale. Empty when none of them is known.
class DataFolder {
  public:
    static std::filesystem::path Resolve(const std::string& overrideFolder = "");
};
