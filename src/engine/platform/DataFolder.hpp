#pragma once
#include <filesystem>
#include <string>
#include <vector>

// Where the game keeps its data: the --data-dir given, else $XDG_DATA_HOME/tarnvale, else
// ~/.local/share/tarnvale. Empty when none of them is known.
class DataFolder {
  public:
    static std::filesystem::path Resolve(const std::string& overrideFolder = "");

    // Takes group's and others' access away from the folder and every file in it, so no other
    // user can read the saves or take the folder's lock. Links are never followed into, and
    // the owner's own bits are never added: a store the player made read-only stays so.
    // One line for the log per mode it corrected or could not correct.
    static std::vector<std::string> MakePrivate(const std::filesystem::path& folder);
};
