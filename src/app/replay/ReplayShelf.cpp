/*
 * Writes replays into one folder under two kinds of name: a mission's, made of the time and its
 * level, and a kept one, made of a name that was asked for. Both go through WriteNew, which makes
 * the folder and passes over names already taken. Pruning follows a mission's write and looks at
 * the mission prefix alone, so kept copies stay out of its reach. A replay that cannot be read or
 * written is logged and comes back as an empty path.
 */
#include "app/replay/ReplayShelf.hpp"

#include "app/replay/ReplayFile.hpp"
#include "engine/platform/Debug.hpp"
#include "engine/platform/UtcTime.hpp"
#include "engine/platform/WholeFile.hpp"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <fstream>
#include <vector>

namespace fs = std::filesystem;

namespace {
constexpr std::string_view RecentPrefix = "mission-";
constexpr std::string_view KeptPrefix = "kept-";
constexpr int MostTries = 100;

// Letters, digits and dashes only: a name is never a path.
std::string Slug(std::string_view text) {
    // Each run of other characters becomes one dash, and none stands at either end: "Level 1 - 3!"
    // gives "level-1-3".
    std::string slug;
    for (const char c : text) {
        // isalnum and tolower are undefined for negative values, which a plain char can hold.
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u))
            slug.push_back(static_cast<char>(std::tolower(u)));
        else if (!slug.empty() && slug.back() != '-')
            slug.push_back('-');
        if (slug.size() >= 60) break;
    }
    while (!slug.empty() && slug.back() == '-')
        slug.pop_back();
    return slug.empty() ? "replay" : slug;
}
} // namespace

ReplayShelf::ReplayShelf(fs::path folder_, std::optional<std::size_t> recent_)
    : folder(std::move(folder_)), recent(recent_) {}

bool ReplayShelf::MakeFolder() {
    std::error_code error;
    // create_directories gives true only when it made the folder, so the permissions of one
    // already there are left alone.
    if (fs::create_directories(folder, error))
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, error);
    if (error || !fs::is_directory(folder, error)) {
        Debug::LogError("Replays cannot be kept in " + folder.string() +
                        (error ? ": " + error.message() : ""));
        return false;
    }
    return true;
}

fs::path ReplayShelf::WriteNew(std::string_view stem, std::string_view bytes) {
    if (!MakeFolder()) return {};
    // The first try is the bare stem; later ones add -2, -3 and so on, up to -100.
    for (int n = 1; n <= MostTries; ++n) {
        const std::string name =
            std::string(stem) + (n > 1 ? "-" + std::to_string(n) : "") + Extension;
        const fs::path file = folder / name;
        const WholeFile::WriteResult written =
            WholeFile::Write(file, bytes, WholeFile::Existing::Keep, WholeFile::Readers::Owner);
        if (written.taken) continue;
        if (!written.error.empty()) {
            Debug::LogError("The replay could not be written: " + written.error);
            return {};
        }
        return file;
    }
    Debug::LogError("The replay could not be written: no free name in " + folder.string());
    return {};
}

fs::path ReplayShelf::Put(const Replay& replay) {
    const std::string stamp = FormatUtcTime(std::chrono::system_clock::now(), "%Y%m%dT%H%M%SZ");
    const fs::path file = WriteNew(std::string(RecentPrefix) + stamp + "-" + Slug(replay.level),
                                   EncodeReplay(replay));
    // Pruning waits for the write, so the new file counts among the recent ones and a failed write
    // costs no older replay.
    if (!file.empty()) Prune();
    return file;
}

fs::path ReplayShelf::Keep(const fs::path& recentFile, std::string_view name) {
    std::ifstream in(recentFile, std::ios::binary);
    // One byte over the limit tells the sizes apart: a file within it runs out early and sets eof,
    // a larger one fills the buffer and does not.
    std::string bytes(MostReplayFileBytes + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (!in.eof() || bytes.empty()) {
        Debug::LogError("The replay " + recentFile.string() + " could not be read to keep");
        return {};
    }
    return WriteNew(std::string(KeptPrefix) + Slug(name), bytes);
}

void ReplayShelf::Prune() {
    if (!recent) return;
    std::vector<fs::path> missions;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(RecentPrefix) && name.ends_with(Extension) &&
            entry.is_regular_file(error))
            missions.push_back(entry.path());
    }
    // The stamps in the names sort as the times do.
    std::sort(missions.begin(), missions.end());
    // With 12 missions and a limit of 10, this removes 0 and 1, the oldest two. Adding to i, not
    // subtracting from the size, keeps a shorter list from wrapping round.
    for (std::size_t i = 0; i + *recent < missions.size(); ++i)
        fs::remove(missions[i], error);
}
