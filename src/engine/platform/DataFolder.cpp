/*
 * Picks the folder that holds the game's data and takes group and other permissions off it and the
 * regular files directly inside. Resolve only works out a path and creates nothing. MakePrivate
 * works on open descriptors, the folder's first and then one per entry, passing each to a helper
 * that clears the excess bits and adds a line to the log list. What cannot be opened is passed
 * over without a line.
 */
#include "engine/platform/DataFolder.hpp"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
std::filesystem::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* user = getpwuid(getuid()); user && user->pw_dir) return user->pw_dir;
    return {};
}

std::string Octal(mode_t mode) {
    char text[8];
    // The mask leaves at most 07777, so four digits and the terminator fit.
    std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
    return text;
}

// Narrows the mode of what `fd` is open on to `most`; a line for the log when it changed
// something or failed.
void Narrow(int fd, const std::string& name, mode_t most, std::vector<std::string>& lines) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return;
    const mode_t now = st.st_mode & 07777;
    // With 0600 as the most allowed, 0644 goes on to become 0600, while 0400 has nothing in excess
    // and returns here.
    if ((now & ~most) == 0) return;
    if (::fchmod(fd, now & most) != 0)
        lines.push_back("Could not make " + name + " private (mode " + Octal(now) +
                        "): " + std::strerror(errno));
    else
        lines.push_back("Made " + name + " private: its mode was " + Octal(now));
}

struct DirCloser {
    void operator()(DIR* dir) const { ::closedir(dir); }
};
} // namespace

std::filesystem::path DataFolder::Resolve(const std::string& overrideFolder) {
    if (!overrideFolder.empty()) return overrideFolder;
    // A relative XDG_DATA_HOME is invalid and to be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return std::filesystem::path(xdg) / "tarnvale";
    std::filesystem::path home = HomeFolder();
    if (home.empty()) return {};
    return home / ".local" / "share" / "tarnvale";
}

std::vector<std::string> DataFolder::MakePrivate(const std::filesystem::path& folder) {
    std::vector<std::string> lines;
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return lines;
    Narrow(fd, folder.string(), S_IRWXU, lines);
    // On success the stream owns fd and closes it; on failure fd is still ours to close.
    std::unique_ptr<DIR, DirCloser> dir(::fdopendir(fd));
    if (!dir) {
        ::close(fd);
        return lines;
    }
    // Also yields "." and "..", which the regular-file test drops along with subfolders.
    while (const dirent* entry = ::readdir(dir.get())) {
        // Opened, not named, so a file swapped for a link in between is not followed.
        const int file = ::openat(::dirfd(dir.get()), entry->d_name,
                                  O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        // Links and files the player cannot read end here, their modes unchanged.
        if (file < 0) continue;
        struct stat st {};
        if (::fstat(file, &st) == 0 && S_ISREG(st.st_mode))
            Narrow(file, (folder / entry->d_name).string(), S_IRUSR | S_IWUSR, lines);
        ::close(file);
    }
    return lines;
}
