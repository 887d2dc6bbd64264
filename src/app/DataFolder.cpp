/*
 * Picks the default data folder from the environment, counting a variable that is set but empty as
 * missing, and makes a folder on request.
 */
#include "app/DataFolder.hpp"

#include <cstdlib>
#include <filesystem>
#include <system_error>

std::string DefaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/tarnvale";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/tarnvale";
    return "tarnvale-data";
}

std::string EnsureFolder(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // An existing folder is no error to create_directories, so that passes here too.
    if (error || !std::filesystem::is_directory(path))
        return "cannot use the data folder " + path + ": " + error.message();
    return "";
}
