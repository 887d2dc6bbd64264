#include "engine/platform/SqlitePreferenceStore.hpp"

#include "engine/platform/Debug.hpp"
#include "engine/platform/Url.hpp"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sqlite3.h>
#include <unistd.h>

namespace {
constexpr const char* intType = "int";
constexpr const char* floatType = "float";
constexpr const char* textType = "text";

// Whether a failed read of the file means the file itself is unusable, as opposed to a file
// we cannot reach, lock or write right now (which is left alone). Any answer of the "this is
// not a database we can read" kind counts: corruption, a foreign format, an unsupported
// schema format number in the header.
bool IsDamage(int code) {
    switch (code & 0xff) {
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_READONLY:
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_AUTH:
    case SQLITE_NOLFS:
    case SQLITE_INTERRUPT:
    case SQLITE_PROTOCOL:
        return false;
    default:
        return true;
    }
}

// Created by us so it never exists with wider permissions; SQLite gives its -wal and -shm
// files the mode of the database file.
std::string CreatePrivateFile(const std::filesystem::path& file) {
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
        return {};
    }
    if (errno == EEXIST) return {};
    return std::strerror(errno);
}

void KeepJournalOnClose(sqlite3* db, bool keep) {
    int flag = keep ? 1 : 0;
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, flag, nullptr);
    sqlite3_file_control(db, "main", SQLITE_FCNTL_PERSIST_WAL, &flag);
}

struct TextQuery {
    int code = SQLITE_OK;
    std::string firstValue;
};

// Runs a fixed statement (no parameters) and keeps the first column of its first row.
TextQuery QueryText(sqlite3* db, const char* sql) {
    TextQuery out;
    sqlite3_stmt* raw = nullptr;
    out.code = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    std::unique_ptr<sqlite3_stmt, SqlitePreferenceStore::StatementFinalizer> statement(raw);
    if (out.code != SQLITE_OK) return out;
    int rc = sqlite3_step(raw);
    if (rc == SQLITE_ROW) {
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
        if (text) out.firstValue = text;
        rc = SQLITE_OK;
    } else if (rc == SQLITE_DONE) {
        rc = SQLITE_OK;
    }
    out.code = rc;
    return out;
}

struct Soundness {
    bool damaged = false;
    std::string error; // empty when the file can be used
};

// An empty file, or one that holds the preferences table and nothing else.
Soundness CheckSound(sqlite3* db) {
    TextQuery integrity = QueryText(db, "PRAGMA integrity_check");
    if (integrity.code != SQLITE_OK)
        return {IsDamage(integrity.code),
                std::string("integrity check failed: ") + sqlite3_errmsg(db)};
    if (integrity.firstValue != "ok")
        return {true, "integrity check failed: " + integrity.firstValue};
    TextQuery others = QueryText(db, "SELECT count(*) FROM sqlite_master WHERE name <> 'prefs' "
                                     "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'");
    if (others.code != SQLITE_OK)
        return {IsDamage(others.code),
                std::string("cannot read the schema: ") + sqlite3_errmsg(db)};
    // Another program's database at our path: moved aside rather than written into.
    if (others.firstValue != "0")
        return {true, "not a preferences database: it holds another program's tables (" +
                          others.firstValue + ")"};
    return {};
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text,
                              static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
                : std::string();
}

std::optional<PrefValue> DecodeValue(const std::string& type, sqlite3_stmt* row) {
    const int column = 2;
    const int storage = sqlite3_column_type(row, column);
    if (type == intType && storage == SQLITE_INTEGER) {
        sqlite3_int64 v = sqlite3_column_int64(row, column);
        if (v < std::numeric_limits<std::int32_t>::min() ||
            v > std::numeric_limits<std::int32_t>::max())
            return std::nullopt;
        return PrefValue{static_cast<std::int32_t>(v)};
    }
    if (type == floatType) {
        // SQLite keeps a NaN as NULL.
        if (storage == SQLITE_NULL) return PrefValue{std::numeric_limits<float>::quiet_NaN()};
        if (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER) {
            // A double beyond float's range has no float to become: the nearest one it gets.
            const double v = sqlite3_column_double(row, column);
            const double largest = std::numeric_limits<float>::max();
            return PrefValue{
                static_cast<float>(std::isfinite(v) ? std::clamp(v, -largest, largest) : v)};
        }
        return std::nullopt;
    }
    if (type == textType && storage == SQLITE_TEXT) return PrefValue{ColumnText(row, column)};
    return std::nullopt;
}
} // namespace

void SqlitePreferenceStore::DatabaseCloser::operator()(sqlite3* db) const {
    sqlite3_close(db);
}
void SqlitePreferenceStore::StatementFinalizer::operator()(sqlite3_stmt* s) const {
    sqlite3_finalize(s);
}

SqlitePreferenceStore::OpenResult SqlitePreferenceStore::Open(const std::filesystem::path& file,
                                                              Sync sync) {
    OpenResult result;
    auto fail = [&](const std::string& what, int code, sqlite3* db) {
        result.damaged = IsDamage(code);
        result.error = what + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
        return std::move(result);
    };
    if (std::string error = CreatePrivateFile(file); !error.empty()) {
        result.error = "cannot create " + file.string() + ": " + error;
        return result;
    }
    auto store = std::make_unique<SqlitePreferenceStore>(Token{});
    sqlite3* raw = nullptr;
    int rc =
        sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    store->db.reset(raw);
    if (rc != SQLITE_OK) return fail("cannot open " + file.string(), rc, raw);
    sqlite3_extended_result_codes(raw, 1);
    // Another program busy with the file at start-up is waited for a moment.
    sqlite3_busy_timeout(raw, static_cast<int>(OpenLockWait.count()));
    // Until the file is known to be sound, closing it must leave its -wal as found (no
    // checkpoint, no deletion), so that a damaged file is moved aside whole.
    KeepJournalOnClose(raw, true);
    result.readOnly = sqlite3_db_readonly(raw, "main") == 1;

    Soundness sound = CheckSound(raw);
    if (result.readOnly && !sound.damaged && !sound.error.empty() &&
        !std::filesystem::exists(file.string() + "-wal")) {
        // A read-only folder, where SQLite cannot make the -shm a WAL file is read with: with
        // no journal to replay, the file alone is the whole store.
        const std::string uri = "file:" + Url::Encode(file.string(), "/") + "?immutable=1";
        raw = nullptr;
        rc = sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        store->db.reset(raw);
        if (rc != SQLITE_OK) return fail("cannot open " + file.string(), rc, raw);
        sqlite3_extended_result_codes(raw, 1);
        sound = CheckSound(raw);
    }
    if (!sound.error.empty()) {
        result.damaged = sound.damaged;
        result.error = sound.error;
        return result;
    }
    if (result.readOnly) {
        // Only read: a missing table is an empty store.
        if (!store->Prepare(store->selectAll, "SELECT key, type, value FROM prefs"))
            store->selectAll.reset();
        result.store = std::move(store);
        return result;
    }
    // The table and statements first: a file of someone else's is left exactly as it was.
    TextQuery table =
        QueryText(raw, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, "
                       "type TEXT NOT NULL, value) WITHOUT ROWID");
    if (table.code != SQLITE_OK)
        return fail("cannot set up the preferences table", table.code, raw);
    const bool prepared =
        store->Prepare(store->begin, "BEGIN IMMEDIATE") &&
        store->Prepare(store->commit, "COMMIT") && store->Prepare(store->rollback, "ROLLBACK") &&
        store->Prepare(
            store->upsert,
            "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
            "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value") &&
        store->Prepare(store->erase, "DELETE FROM prefs WHERE key = ?1") &&
        store->Prepare(store->selectAll, "SELECT key, type, value FROM prefs");
    if (!prepared) {
        // A table of that name with other columns.
        result.damaged = true;
        result.error = "not a preferences database: " + store->lastError;
        return result;
    }

    TextQuery journal = QueryText(raw, "PRAGMA journal_mode=WAL");
    if (journal.code != SQLITE_OK) return fail("cannot switch to a WAL journal", journal.code, raw);
    if (journal.firstValue != "wal") {
        result.error = "cannot switch to a WAL journal (got " + journal.firstValue + ")";
        return result;
    }
    // Commits are few (a handful per mission) and each is progress the player earned: every
    // one is synced to the disk before it counts, so a power cut cannot take it back.
    TextQuery synchronous = QueryText(raw, sync == Sync::EveryCommit ? "PRAGMA synchronous=FULL"
                                                                     : "PRAGMA synchronous=NORMAL");
    if (synchronous.code != SQLITE_OK)
        return fail("cannot set the sync mode", synchronous.code, raw);
    KeepJournalOnClose(raw, false);
    result.store = std::move(store);
    return result;
}

void SqlitePreferenceStore::SetLockWait(std::chrono::milliseconds wait) {
    sqlite3_busy_timeout(db.get(), static_cast<int>(wait.count()));
}

bool SqlitePreferenceStore::Prepare(Statement& statement, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v3(db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    statement.reset(raw);
    if (rc == SQLITE_OK) return true;
    lastError = sqlite3_errmsg(db.get());
    return false;
}

bool SqlitePreferenceStore::Run(const Statement& statement) {
    int rc = sqlite3_step(statement.get());
    sqlite3_reset(statement.get());
    if (rc == SQLITE_DONE || rc == SQLITE_ROW) return true;
    lastError = sqlite3_errstr(rc);
    return false;
}

bool SqlitePreferenceStore::Write(const std::string& key, const PrefValue& value) {
    sqlite3_stmt* s = upsert.get();
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (auto* i = std::get_if<std::int32_t>(&value)) {
        sqlite3_bind_text(s, 2, intType, -1, SQLITE_STATIC);
        sqlite3_bind_int(s, 3, *i);
    } else if (auto* f = std::get_if<float>(&value)) {
        sqlite3_bind_text(s, 2, floatType, -1, SQLITE_STATIC);
        sqlite3_bind_double(s, 3, static_cast<double>(*f));
    } else {
        const auto& text = std::get<std::string>(value);
        sqlite3_bind_text(s, 2, textType, -1, SQLITE_STATIC);
        sqlite3_bind_text(s, 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    return Run(upsert);
}

bool SqlitePreferenceStore::Erase(const std::string& key) {
    sqlite3_bind_text(erase.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    return Run(erase);
}

std::map<std::string, PrefValue> SqlitePreferenceStore::LoadAll() {
    std::map<std::string, PrefValue> entries;
    sqlite3_stmt* s = selectAll.get();
    if (!s) return entries;
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        std::string key = ColumnText(s, 0);
        std::string type = ColumnText(s, 1);
        if (auto value = DecodeValue(type, s))
            entries.emplace(std::move(key), std::move(*value));
        else
            Debug::LogError("Ignoring the stored preference \"" + key +
                            "\": its value does not fit its type " + type);
    }
    if (rc != SQLITE_DONE)
        Debug::LogError(std::string("Could not read all preferences: ") + sqlite3_errstr(rc));
    sqlite3_reset(s);
    return entries;
}

bool SqlitePreferenceStore::Commit(const std::map<std::string, std::optional<PrefValue>>& changes) {
    if (changes.empty()) return true;
    if (!Run(begin)) return false;
    for (const auto& [key, value] : changes) {
        if (value ? Write(key, *value) : Erase(key)) continue;
        RollBack();
        return false;
    }
    if (Run(commit)) return true;
    RollBack();
    return false;
}

void SqlitePreferenceStore::RollBack() {
    // Also after a failed COMMIT, which may leave the transaction open (e.g. the file is
    // busy). Its own error would hide the one worth reporting.
    sqlite3_step(rollback.get());
    sqlite3_reset(rollback.get());
}
