#include "engine/platform/PreferenceFile.hpp"

#include "engine/platform/Debug.hpp"
#include "engine/platform/SqlitePreferenceStore.hpp"
#include "engine/platform/UtcTime.hpp"

#include <array>
#include <optional>
#include <string>

namespace fs = std::filesystem;

namespace {
constexpr std::array<const char*, 3> fileSuffixes = {"", "-wal", "-shm"};

// `why` goes to the log; `forPlayer` is the short reason the game shows.
std::unique_ptr<PreferenceStore> InMemory(const std::string& why, const std::string& forPlayer,
                                          std::map<std::string, PrefValue> entries = {}) {
    Debug::LogError(why + "; preferences are kept in memory for this run");
    auto store = std::make_unique<MemoryPreferenceStore>();
    store->entries = std::move(entries);
    store->notKept = forPlayer;
    return store;
}

bool AnyExists(const std::string& base) {
    std::error_code ec;
    for (const char* suffix : fileSuffixes)
        if (fs::exists(fs::symlink_status(base + suffix, ec))) return true;
    return false;
}

// Renames the file and its journal files; an earlier damaged copy is never overwritten.
std::optional<std::string> MoveAside(const fs::path& file, std::string& error) {
    const std::string stamped = file.string() + ".corrupt-" +
                                FormatUtcTime(std::chrono::system_clock::now(), "%Y%m%dT%H%M%SZ");
    std::string target = stamped;
    for (int n = 1; AnyExists(target); ++n)
        target = stamped + "." + std::to_string(n);
    for (const char* suffix : fileSuffixes) {
        const fs::path from = file.string() + suffix;
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(from, ec))) continue;
        fs::rename(from, target + suffix, ec);
        if (ec) {
            error = ec.message();
            return std::nullopt;
        }
    }
    return target;
}
} // namespace

std::unique_ptr<PreferenceStore> PreferenceFile::Open(const fs::path& dataFolder) {
    if (dataFolder.empty()) return InMemory("No data folder is known", "no data folder is known");
    std::error_code ec;
    fs::create_directories(dataFolder, ec);
    if (ec)
        return InMemory("Cannot use the data folder " + dataFolder.string() + ": " + ec.message(),
                        "the data folder cannot be used");

    const fs::path file = dataFolder / fileName;
    auto opened = SqlitePreferenceStore::Open(file);
    // What it holds is played with; what changes stays in memory.
    if (opened.store && opened.readOnly)
        return InMemory("The preferences file " + file.string() + " can only be read (" +
                            opened.error + ")",
                        "the save file is read-only", opened.store->LoadAll());
    if (opened.store) return std::move(opened.store);
    if (!opened.damaged)
        return InMemory("Cannot use the preferences file " + file.string() + ": " + opened.error,
                        "the save file cannot be used");

    const std::string damage =
        "The preferences file " + file.string() + " is damaged (" + opened.error + ")";
    std::string moveError;
    auto movedTo = MoveAside(file, moveError);
    if (!movedTo)
        return InMemory(damage + " and could not be moved aside: " + moveError,
                        "the save file is damaged and cannot be replaced");
    auto fresh = SqlitePreferenceStore::Open(file);
    if (!fresh.store || fresh.readOnly)
        return InMemory(damage + "; moved it to " + *movedTo +
                            " but could not start a fresh one: " + fresh.error,
                        "the save file is damaged and cannot be replaced");
    Debug::LogError(damage + "; moved it to " + *movedTo + " and started with fresh preferences");
    return std::move(fresh.store);
}
