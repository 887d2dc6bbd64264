/*
 * Picks the data folder by trying the override, then the environment, then the user's home, and
 * only builds the path without creating it.
 */
#include "engine/platform/DataFolder.hpp"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace {
std::filesystem::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* user = getpwuid(getuid()); user && user->pw_dir) return user->pw_dir;
    return {};
}
} // namespace

std::filesystem::path DataFolder::Resolve(const std::string& overrideFolder) {
    if (!overrideFolder.empty()) return overrideFolder;
    // A relative XDG_DATA_HOME is invalid and to be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return std::filesystem::path(xdg) / "tarnvale";
    std::filesystem::path home = HomeFolder();
    // Without this, an unknown home would give the relative path ".local/share/tarnvale", which
    // depends on the working directory.
    if (home.empty()) return {};
    return home / ".local" / "share" / "tarnvale";
}
