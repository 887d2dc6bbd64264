#include "engine/platform/RotatingFile.hpp"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

RotatingFile::RotatingFile(const std::filesystem::path& path, std::uintmax_t limit)
    : file(path), maxBytes(limit) {
    Open();
}

RotatingFile::~RotatingFile() {
    if (fd >= 0) ::close(fd);
}

void RotatingFile::Open() {
    // O_APPEND: each write lands at the end, whatever else has the file open. A link in the
    // file's place is never written through: it could lead anywhere the player can write.
    fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC,
                0600);
    openError = fd < 0 ? errno : 0;
}

void RotatingFile::StartOverIfFull(std::size_t adding) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size == 0) return;
    // With a limit of 100 and 90 bytes present, adding 10 still fits and adding 11 starts over. An
    // empty file never rotates, so an oversized text is written whole.
    if (static_cast<std::uintmax_t>(st.st_size) + adding <= maxBytes) return;
    const std::filesystem::path old = file.string() + ".1";
    if (::rename(file.c_str(), old.c_str()) != 0) return; // goes on growing rather than stop
    ::close(fd);
    Open();
}

int RotatingFile::Append(std::string_view text) {
    if (fd < 0) return openError;
    StartOverIfFull(text.size());
    // Starting over may have failed to reopen the file.
    if (fd < 0) return openError;
    std::size_t done = 0;
    while (done < text.size()) {
        // `write` may take only part of the text, so the loop continues from `done`.
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return n < 0 ? errno : ENOSPC;
        done += static_cast<std::size_t>(n);
    }
    return 0;
}
