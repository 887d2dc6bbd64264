#pragma once
// A file that lines are appended to (mode 0600, made when missing) and that starts over when it
// would grow past its limit: the full one becomes "<name>.1", replacing an older one, so the
// two never hold much more than twice the limit. Only a regular file is ever renamed, and a
// link in the file's place is not followed (the file then cannot be opened).
#include <cstdint>
#include <filesystem>
#include <string_view>

class RotatingFile {
  public:
    RotatingFile(const std::filesystem::path& file, std::uintmax_t maxBytes);
    ~RotatingFile();
    RotatingFile(const RotatingFile&) = delete;
    RotatingFile& operator=(const RotatingFile&) = delete;

    // 0 when all of it was written, else the errno of the failure.
    int Append(std::string_view text);
    // Why the file could not be opened, 0 when it was.
    int OpenError() const { return openError; }
    const std::filesystem::path& path() const { return file; }

  private:
    void Open();
    void StartOverIfFull(std::size_t adding);

    std::filesystem::path file;
    std::uintmax_t maxBytes;
    int fd = -1;
    int openError = 0;
};
