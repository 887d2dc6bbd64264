#include "engine/platform/PreferenceFile.hpp"

#include "engine/platform/Debug.hpp"
#include "engine/platform/SqlitePreferenceStore.hpp"
#include "engine/platform/UtcTime.hpp"
#include "engine/platform/WholeFile.hpp"

#include <array>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include <sys/stat.h>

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
struct Restored {
    std::unique_ptr<PreferenceStore> store;
    std::string when; // the copy's time, for the log
};

// When the file was last written. Through stat(), because the browser's C++ library has no
// conversion from the file system's clock to the system's.
std::optional<std::chrono::system_clock::time_point> LastWritten(const fs::path& file) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) return std::nullopt;
    return std::chrono::system_clock::from_time_t(info.st_mtime);
}

// The last good copy put in the damaged file's place, when there is one and it opens sound;
// a copy that does not is moved aside in its turn.
std::optional<Restored> RestoreGoodCopy(const fs::path& file) {
    const fs::path copy = SqlitePreferenceStore::GoodCopyOf(file);
    const auto copiedAt = LastWritten(copy);
    if (!copiedAt) return std::nullopt;
    std::ifstream in(copy, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    if (!in.good() && !in.eof()) return std::nullopt;
    if (!WholeFile::Write(file, bytes, WholeFile::Existing::Replace, WholeFile::Readers::Owner)
             .error.empty())
        return std::nullopt;
    auto opened = SqlitePreferenceStore::Open(file);
    if (!opened.store || opened.readOnly) {
        std::string ignored;
        MoveAside(file, ignored);
        return std::nullopt;
    }
    return Restored{std::move(opened.store), FormatUtcTime(*copiedAt, "%Y-%m-%d %H:%M:%S UTC")};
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
    const std::string moved = damage + "; moved it to " + *movedTo;
    if (auto restored = RestoreGoodCopy(file)) {
        Debug::LogError(moved + " and went back to its last good copy, of " + restored->when);
        return std::move(restored->store);
    }
    auto fresh = SqlitePreferenceStore::Open(file);
    if (!fresh.store || fresh.readOnly)
        return InMemory(moved + " but could not start a fresh one: " + fresh.error,
                        "the save file is damaged and cannot be replaced");
    Debug::LogError(moved + " and started with fresh preferences");
    return std::move(fresh.store);
}
