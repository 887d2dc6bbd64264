#pragma once
// Preferences in an SQLite file: one row per entry (key, type, value, and the entry's check,
// EntrySum). Keys and values only ever reach SQL as bound parameters.
#include "engine/platform/PlayerPrefs.hpp"

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

class SqlitePreferenceStore final : public PreferenceStore {
    struct Token {
        explicit Token() = default;
    };

  public:
    struct OpenResult {
        std::unique_ptr<SqlitePreferenceStore> store; // null when the file could not be used
        // The file is there but is not a sound preferences database (as opposed to a file
        // or folder we cannot reach or write).
        bool damaged = false;
        // Another program has the file locked: it may open on a later try.
        bool busy = false;
        // The file can be read but not written: `store` is only good for LoadAll, and
        // `error` says why it cannot be written.
        bool readOnly = false;
        std::string error;
    };
    // When a commit reaches the disk: each one before it counts (a power cut cannot take it
    // back; what the game uses), or only at checkpoints (kept to measure what the first costs).
    enum class Sync { EveryCommit, AtCheckpoints };
    static constexpr std::chrono::milliseconds OpenLockWait{1000};
    // The journal is folded into the file once it holds this many pages, and cut back to this
    // size after: a store of a few pages never needs much room on the disk.
    static constexpr int CheckpointPages = 32;
    static constexpr int JournalBytesKept = 64 * 1024;

    // Opens or creates the file (mode 0600, WAL journal) and checks that it is sound and the
    // game's own. A file that cannot be written is opened read-only when it can be read.
    static OpenResult Open(const std::filesystem::path& file, Sync sync = Sync::EveryCommit,
                           std::chrono::milliseconds lockWait = OpenLockWait);
    explicit SqlitePreferenceStore(Token) {}

    // Where the last good copy of `file` is kept: a whole store of its own, no journal.
    static std::filesystem::path GoodCopyOf(const std::filesystem::path& file);

    std::map<std::string, PrefValue> LoadAll() override;
    void KeepGoodCopy() override;
    bool Commit(const std::map<std::string, std::optional<PrefValue>>& changes) override;
    std::string FailureReason() const override { return lastError; }
    void SetLockWait(std::chrono::milliseconds wait) override;

    struct DatabaseCloser {
        void operator()(sqlite3* db) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };

  private:
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;
    struct Attempt {
        int code = 0; // SQLITE_OK when it worked
        bool damaged = false;
        std::string error;
    };

    Attempt Connect(const std::string& name, int flags, std::chrono::milliseconds lockWait);
    Attempt OpenWritable(const std::filesystem::path& file, Sync sync,
                         std::chrono::milliseconds lockWait);
    Attempt OpenReadOnly(const std::filesystem::path& file);
    Attempt Failed(const std::string& what, int code);
    bool HasSums();
    // Every entry against its check; entries without one gain it when `writable`.
    Attempt CheckSums(bool writable);
    bool CommitOnce(const std::map<std::string, std::optional<PrefValue>>& changes);

    bool Prepare(Statement& statement, const char* sql);
    bool Run(const Statement& statement);
    bool Write(const std::string& key, const PrefValue& value);
    bool Erase(const std::string& key);
    void RollBack();

    std::filesystem::path file; // set once it is open for writing
    bool copyFailing = false;   // said once until a copy works again
    std::unique_ptr<sqlite3, DatabaseCloser> db;
    Statement begin, commit, rollback, upsert, erase, selectAll, setSum;
    int lastCode = 0;
    std::string lastError;
};
