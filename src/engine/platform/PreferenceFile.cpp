/*
 * Opens the preference store of a data folder and falls back step by step when its SQLite file
 * cannot be used as it is. OpenNow makes one attempt: a sound file is used directly, a damaged one
 * is moved aside and replaced by its last good copy or a fresh file, and other failures end in a
 * memory store that carries the reason. Open wraps a locked file in a WaitingStore, which calls
 * OpenNow again on each Ready until it gets a store or its time runs out. From then on it passes
 * calls through to that store.
 */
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

namespace fs = std::filesystem;

namespace {
// The database itself and the two journal files SQLite keeps beside it under the same name. They
// move as a set, because SQLite looks for a journal by name and would find an old one next to a
// new database.
constexpr std::array<const char*, 3> fileSuffixes = {"", "-wal", "-shm"};

// `why` goes to the log; `forPlayer` is the short reason the game shows.
std::unique_ptr<PreferenceStore> InMemory(const std::string& why, const std::string& forPlayer,
                                          std::map<std::string, PrefValue> entries = {}) {
    Debug::LogError(why + "; preferences are kept in memory for this run");
    auto store = std::make_unique<MemoryPreferenceStore>();
    store->entries = std::move(entries);
    // A reason that is not empty makes PlayerPrefs::SaveProblem tell the player that nothing will
    // be saved this session.
    store->notKept = forPlayer;
    return store;
}

// A base name counts as taken if even one of the three files is there, so a lone "-wal" is enough.
// Reading the link's own status makes a symlink with a missing target count too.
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
    // The stamp is only as fine as a second, so a second damaged file within the same second gets
    // ".1" after it, the next ".2", and so on.
    for (int n = 1; AnyExists(target); ++n)
        target = stamped + "." + std::to_string(n);
    for (const char* suffix : fileSuffixes) {
        const fs::path from = file.string() + suffix;
        std::error_code ec;
        // Journal files are often absent; that is no error.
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

// The last good copy put in the damaged file's place, when there is one and it opens sound;
// a copy that does not is moved aside in its turn.
std::optional<Restored> RestoreGoodCopy(const fs::path& file) {
    // The caller must have moved the damaged file away first, since the copy is written to that
    // very path.
    const fs::path copy = SqlitePreferenceStore::GoodCopyOf(file);
    std::error_code ec;
    const auto copiedAt = fs::last_write_time(copy, ec);
    // No time to read usually means there is no copy yet, and the caller goes on to a fresh file.
    if (ec) return std::nullopt;
    std::ifstream in(copy, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    if (!in.good() && !in.eof()) return std::nullopt;
    // The copy is duplicated rather than renamed, so it is still there after the restore.
    if (!WholeFile::Write(file, bytes, WholeFile::Existing::Replace, WholeFile::Readers::Owner)
             .error.empty())
        return std::nullopt;
    auto opened = SqlitePreferenceStore::Open(file);
    // A restored file that can only be read is turned down as well, since later changes could not
    // be committed to it.
    if (!opened.store || opened.readOnly) {
        std::string ignored;
        // The error is dropped because OpenNow opens this same path next, and that result decides
        // between a fresh file and memory.
        MoveAside(file, ignored);
        return std::nullopt;
    }
    return Restored{
        std::move(opened.store),
        FormatUtcTime(std::chrono::file_clock::to_sys(copiedAt), "%Y-%m-%d %H:%M:%S UTC")};
}
// The store while another program has the file locked at start: each ask tries again, briefly,
// and once the lock is gone it is the store PreferenceFile would have opened. A lock that
// outlasts StartLockWait is given up on: the game plays on and keeps nothing.
class WaitingStore final : public PreferenceStore {
  public:
    // The deadline runs on the steady clock, so a change of the system time neither shortens nor
    // stretches the wait.
    explicit WaitingStore(fs::path dataFolder)
        : folder(std::move(dataFolder)),
          giveUpAt(std::chrono::steady_clock::now() + PreferenceFile::StartLockWait) {
        Debug::LogError("Another program has the preferences file in " + this->folder.string() +
                        " locked; trying again every frame");
    }
    bool Ready() override {
        if (opened) return true;
        bool busy = false;
        // OpenNow gives no store exactly when it reports busy, so `opened` stays null for as long
        // as the wait lasts.
        opened = PreferenceFile::OpenNow(folder, lockWait, busy);
        if (!busy) return true;
        // The clock is checked after the attempt, so a lock released just at the deadline still
        // yields the real store.
        if (std::chrono::steady_clock::now() < giveUpAt) return false;
        // Having a store now, later calls return true at once and the file is not tried again in
        // this run.
        opened = InMemory("Another program kept the preferences file locked for " +
                              std::to_string(PreferenceFile::StartLockWait.count()) + " s",
                          "another program has the save file locked");
        return true;
    }
    std::map<std::string, PrefValue> LoadAll() override {
        return opened ? opened->LoadAll() : std::map<std::string, PrefValue>{};
    }
    bool Commit(const std::map<std::string, std::optional<PrefValue>>& changes) override {
        // False while waiting, which leaves the changes pending with the caller.
        return opened && opened->Commit(changes);
    }
    std::string FailureReason() const override {
        return opened ? opened->FailureReason() : "another program has the save file locked";
    }
    void SetLockWait(std::chrono::milliseconds wait) override {
        // Kept as well as passed on, because Ready hands it to OpenNow: when quitting with the
        // file still locked, PlayerPrefs raises it to QuitLockWait and the last attempt waits that
        // long.
        lockWait = wait;
        if (opened) opened->SetLockWait(wait);
    }
    std::string NotKeptReason() const override { return opened ? opened->NotKeptReason() : ""; }
    void KeepGoodCopy() override {
        if (opened) opened->KeepGoodCopy();
    }

  private:
    fs::path folder;
    std::chrono::steady_clock::time_point giveUpAt;
    std::chrono::milliseconds lockWait = PlayerPrefs::FrameLockWait;
    std::unique_ptr<PreferenceStore> opened;
};
} // namespace

std::unique_ptr<PreferenceStore> PreferenceFile::Open(const fs::path& dataFolder) {
    bool busy = false;
    // The first attempt has its own wait; the later ones use the short frame wait, so a locked
    // file does not hold up each frame for long.
    auto store = OpenNow(dataFolder, SqlitePreferenceStore::OpenLockWait, busy);
    if (busy) return std::make_unique<WaitingStore>(dataFolder);
    return store;
}

std::unique_ptr<PreferenceStore> PreferenceFile::OpenNow(const fs::path& dataFolder,
                                                         std::chrono::milliseconds lockWait,
                                                         bool& busy) {
    busy = false;
    if (dataFolder.empty()) return InMemory("No data folder is known", "no data folder is known");
    std::error_code ec;
    fs::create_directories(dataFolder, ec);
    if (ec)
        return InMemory("Cannot use the data folder " + dataFolder.string() + ": " + ec.message(),
                        "the data folder cannot be used");

    const fs::path file = dataFolder / fileName;
    auto opened =
        SqlitePreferenceStore::Open(file, SqlitePreferenceStore::Sync::EveryCommit, lockWait);
    busy = opened.busy;
    // Leaves before any fallback, so a file that is merely locked is not taken for a damaged one
    // and moved.
    if (busy) return nullptr;
    // What it holds is played with; what changes stays in memory.
    if (opened.store && opened.readOnly)
        return InMemory("The preferences file " + file.string() + " can only be read (" +
                            opened.error + ")",
                        "the save file is read-only", opened.store->LoadAll());
    if (opened.store) return std::move(opened.store);
    // Only damage justifies replacing the file. After any other failure it stays where it is, for
    // a later run to open.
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
