#pragma once
// A file written whole or not at all: the bytes go to a temporary file beside it, which takes
// the file's name only once every byte is on the disk. A full disk or a killed game leaves the
// earlier file (or none) instead of a cut-off one.
#include <filesystem>
#include <string>
#include <string_view>

class WholeFile {
  public:
    enum class Existing { Replace, Keep };
    // Who may read the new file: the player alone (what goes into the data folder) or, as
    // for a file asked for on the command line, everyone.
    enum class Readers { Owner, Everyone };
    struct WriteResult {
        std::string error;  // empty when written
        bool taken = false; // Keep, and the name was taken already: nothing was written
    };
    // Refuses a path that is there and is not a regular file (a device, a folder).
    static WriteResult Write(const std::filesystem::path& path, std::string_view bytes,
                             Existing existing, Readers readers);
};
