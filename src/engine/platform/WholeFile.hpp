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
    struct WriteResult {
        std::string error;  // empty when written
        bool taken = false; // Keep, and the name was taken already: nothing was written
    };
    // Refuses a path that is there and is not a regular file (a device, a folder). `mode` is
    // the new file's permission bits (less the umask).
    static WriteResult Write(const std::filesystem::path& path, std::string_view bytes,
                             Existing existing, unsigned mode = 0644);
};
