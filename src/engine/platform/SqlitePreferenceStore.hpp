#pragma once
// Preferences in an SQLite file: one row per entry (key, type, value). Keys and values only
// ever reach SQL as bound parameters.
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
        // The file can be read but not written: `store` is only good for LoadAll.
        bool readOnly = false;
        std::string error;
    };
    // When a commit reaches the disk: each one before it counts (a power cut cannot take it
    // back; what the game uses), or only at checkpoints (kept to measure what the first costs).
    enum class Sync { EveryCommit, AtCheckpoints };
    static constexpr std::chrono::milliseconds OpenLockWait{1000};

    // Opens or creates the file (mode 0600, WAL journal) and checks that it is sound and the
    // game's own.
    static OpenResult Open(const std::filesystem::path& file, Sync sync = Sync::EveryCommit);
    explicit SqlitePreferenceStore(Token) {}

    std::map<std::string, PrefValue> LoadAll() override;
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

    bool Prepare(Statement& statement, const char* sql);
    bool Run(const Statement& statement);
    bool Write(const std::string& key, const PrefValue& value);
    bool Erase(const std::string& key);
    void RollBack();

    std::unique_ptr<sqlite3, DatabaseCloser> db;
    Statement begin, commit, rollback, upsert, erase, selectAll;
    std::string lastError;
};
