#include "engine/platform/SqlitePreferenceStore.hpp"

#include "engine/platform/Debug.hpp"
#include "engine/platform/EntrySum.hpp"
#include "engine/platform/Url.hpp"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sqlite3.h>
#include <unistd.h>
#include <vector>

namespace {
constexpr std::string_view intType = "int";
constexpr std::string_view floatType = "float";
constexpr std::string_view textType = "text";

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

bool IsBusy(int code) {
    return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED;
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

// Waits until every byte of `file` is on the disk; empty, or why it failed.
std::string SyncFile(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::strerror(errno);
    // A disk that filled up may only say so here.
    const int error = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return error == 0 ? "" : std::strerror(error);
}

// The whole of `from` into a new file at `to`, synced, readable without a journal. Empty, or
// why it failed.
std::string CopyStore(sqlite3* from, const std::filesystem::path& to) {
    // What a copy cut short left, its journal too, which SQLite would play into the new one.
    ::unlink(to.c_str());
    ::unlink((to.string() + "-journal").c_str());
    if (std::string error = CreatePrivateFile(to); !error.empty()) return error;
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(to.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    std::unique_ptr<sqlite3, SqlitePreferenceStore::DatabaseCloser> copy(raw);
    if (rc != SQLITE_OK) return sqlite3_errstr(rc);
    // Nothing trusts the new file before it is whole on the disk and renamed: its steps go
    // unsynced, and the whole file is synced once at the end.
    sqlite3_exec(raw, "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
    if (sqlite3_backup* backup = sqlite3_backup_init(raw, "main", from, "main")) {
        sqlite3_backup_step(backup, -1);
        sqlite3_backup_finish(backup);
    }
    rc = sqlite3_errcode(raw);
    if (rc != SQLITE_OK) return sqlite3_errmsg(raw);
    // The pages came with the store's WAL mark: a copy keeps to its one file.
    rc = sqlite3_exec(raw, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return sqlite3_errmsg(raw);
    copy.reset();
    return SyncFile(to);
}

// No bytes in the file and none in a journal beside it: nothing was ever committed to it.
bool IsEmptyFile(const std::filesystem::path& file) {
    std::error_code ec;
    if (std::filesystem::file_size(file, ec) != 0 || ec) return false;
    const std::uintmax_t journal = std::filesystem::file_size(file.string() + "-wal", ec);
    return ec || journal == 0;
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
    int code = SQLITE_OK;
    bool damaged = false;
    std::string error; // empty when the file can be used
};

// An empty file, or one that holds the preferences table and nothing else.
Soundness CheckSound(sqlite3* db) {
    TextQuery integrity = QueryText(db, "PRAGMA integrity_check");
    if (integrity.code != SQLITE_OK)
        return {integrity.code, IsDamage(integrity.code),
                std::string("integrity check failed: ") + sqlite3_errmsg(db)};
    if (integrity.firstValue != "ok")
        return {SQLITE_CORRUPT, true, "integrity check failed: " + integrity.firstValue};
    TextQuery others = QueryText(db, "SELECT count(*) FROM sqlite_master WHERE name <> 'prefs' "
                                     "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'");
    if (others.code != SQLITE_OK)
        return {others.code, IsDamage(others.code),
                std::string("cannot read the schema: ") + sqlite3_errmsg(db)};
    // Another program's database at our path: moved aside rather than written into.
    if (others.firstValue != "0")
        return {SQLITE_NOTADB, true,
                "not a preferences database: it holds another program's tables (" +
                    others.firstValue + ")"};
    return {};
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text,
                              static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
                : std::string();
}

// A value as the file holds it, for its check.
StoredValue StoredColumn(sqlite3_stmt* row, int column) {
    StoredValue value;
    value.storage = sqlite3_column_type(row, column);
    if (value.storage == SQLITE_INTEGER) value.integer = sqlite3_column_int64(row, column);
    if (value.storage == SQLITE_FLOAT) value.real = sqlite3_column_double(row, column);
    if (value.storage == SQLITE_TEXT || value.storage == SQLITE_BLOB) {
        const void* bytes = value.storage == SQLITE_TEXT ? sqlite3_column_text(row, column)
                                                         : sqlite3_column_blob(row, column);
        value.bytes = {static_cast<const char*>(bytes),
                       static_cast<std::size_t>(sqlite3_column_bytes(row, column))};
    }
    return value;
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
                                                              Sync sync,
                                                              std::chrono::milliseconds lockWait) {
    OpenResult result;
    if (std::string error = CreatePrivateFile(file); !error.empty()) {
        result.error = "cannot create " + file.string() + ": " + error;
        return result;
    }
    auto store = std::make_unique<SqlitePreferenceStore>(Token{});
    const Attempt writable = store->OpenWritable(file, sync, lockWait);
    if (writable.code == SQLITE_OK) {
        result.store = std::move(store);
        return result;
    }
    result.damaged = writable.damaged;
    result.busy = IsBusy(writable.code);
    result.error = writable.error;
    if (result.damaged || result.busy) return result;

    // It cannot be written (a read-only file or folder, a disk too full for its journal, a
    // format only old enough to read): what it holds is played with.
    auto reader = std::make_unique<SqlitePreferenceStore>(Token{});
    const Attempt readable = reader->OpenReadOnly(file);
    if (readable.code != SQLITE_OK) {
        result.damaged = readable.damaged;
        result.error = writable.error + "; reading it failed too: " + readable.error;
        return result;
    }
    result.store = std::move(reader);
    result.readOnly = true;
    return result;
}

SqlitePreferenceStore::Attempt SqlitePreferenceStore::Connect(const std::string& name, int flags,
                                                              std::chrono::milliseconds lockWait) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    db.reset(raw);
    if (rc != SQLITE_OK) return Failed("cannot open it", rc);
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, static_cast<int>(lockWait.count()));
    // Until the file is known to be sound, closing it must leave its -wal as found (no
    // checkpoint, no deletion), so that a damaged file is moved aside whole.
    KeepJournalOnClose(raw, true);
    Soundness sound = CheckSound(raw);
    if (!sound.error.empty()) return {sound.code, sound.damaged, sound.error};
    return {};
}

SqlitePreferenceStore::Attempt
SqlitePreferenceStore::OpenWritable(const std::filesystem::path& path, Sync sync,
                                    std::chrono::milliseconds lockWait) {
    if (Attempt a = Connect(path.string(), SQLITE_OPEN_READWRITE, lockWait); a.code != SQLITE_OK)
        return a;
    if (sqlite3_db_readonly(db.get(), "main") == 1)
        return {SQLITE_READONLY, false, "the file is read-only"};
    // A file made just now holds nothing to lose: it is set up straight into its journal,
    // unsynced, and goes to the disk in one synced fold below rather than at every step of
    // its set-up.
    const bool fresh = IsEmptyFile(path);
    if (fresh) {
        const char* unsynced = "PRAGMA synchronous=OFF; PRAGMA journal_mode=WAL";
        if (int rc = sqlite3_exec(db.get(), unsynced, nullptr, nullptr, nullptr); rc != SQLITE_OK)
            return Failed("cannot set up the journal", rc);
    }
    // The table and statements first: a file of someone else's is left exactly as it was.
    TextQuery table = QueryText(db.get(), "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY "
                                          "NOT NULL, type TEXT NOT NULL, value, sum INTEGER) "
                                          "WITHOUT ROWID");
    if (table.code != SQLITE_OK) return Failed("cannot set up the preferences table", table.code);
    // A table of that name with other columns.
    if (!Prepare(selectAll, "SELECT key, type, value FROM prefs"))
        return {SQLITE_ERROR, true, "not a preferences database: " + lastError};
    // A store of an earlier game has no checks yet: it is taken as sound and gains them.
    if (!HasSums()) {
        TextQuery added = QueryText(db.get(), "ALTER TABLE prefs ADD COLUMN sum INTEGER");
        if (added.code != SQLITE_OK) return Failed("cannot add the entries' checks", added.code);
    }
    const bool prepared =
        Prepare(begin, "BEGIN IMMEDIATE") && Prepare(commit, "COMMIT") &&
        Prepare(rollback, "ROLLBACK") &&
        Prepare(upsert, "INSERT INTO prefs (key, type, value, sum) VALUES (?1, ?2, ?3, ?4) "
                        "ON CONFLICT (key) DO UPDATE SET type = excluded.type, "
                        "value = excluded.value, sum = excluded.sum") &&
        Prepare(erase, "DELETE FROM prefs WHERE key = ?1") &&
        Prepare(setSum, "UPDATE prefs SET sum = ?2 WHERE key = ?1");
    if (!prepared) return {SQLITE_ERROR, true, "not a preferences database: " + lastError};
    if (Attempt checked = CheckSums(true); checked.code != SQLITE_OK) return checked;

    TextQuery journal = QueryText(db.get(), "PRAGMA journal_mode=WAL");
    if (journal.code != SQLITE_OK) return Failed("cannot switch to a WAL journal", journal.code);
    if (journal.firstValue != "wal")
        return {SQLITE_READONLY, false,
                "cannot switch to a WAL journal (got " + journal.firstValue + ")"};
    // Commits are few (a handful per mission) and each is progress the player earned: every
    // one is synced to the disk before it counts, so a power cut cannot take it back. The
    // journal is folded into the file as it goes and cut back after, so it stays a few pages
    // long and a nearly full disk still has room for the next commit.
    const std::string settings =
        std::string(sync == Sync::EveryCommit ? "PRAGMA synchronous=FULL"
                                              : "PRAGMA synchronous=NORMAL") +
        "; PRAGMA journal_size_limit=" + std::to_string(JournalBytesKept) +
        "; PRAGMA wal_autocheckpoint=" + std::to_string(CheckpointPages);
    if (int rc = sqlite3_exec(db.get(), settings.c_str(), nullptr, nullptr, nullptr);
        rc != SQLITE_OK)
        return Failed("cannot set up the journal", rc);
    // A store the library will only read (a newer file format, a -shm it cannot write) says so
    // here, once, rather than at every commit.
    // (Another program's write lock is no such answer: commits wait for it as in play.)
    if (Run(begin))
        RollBack();
    else if (!IsBusy(lastCode))
        return {lastCode, false, "cannot write it: " + lastError};
    // What a run before this one left in the journal goes into the file now (a fresh file's
    // set-up too, synced as it goes, so the file the next commits build on is on the disk).
    sqlite3_wal_checkpoint_v2(db.get(), "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    KeepJournalOnClose(db.get(), false);
    this->file = path;
    // A store with nothing in it needs no copy (going back to one would be a fresh start): a
    // first start makes its copy at its first commit, not before its first frame as well.
    std::error_code ec;
    if (!std::filesystem::exists(GoodCopyOf(path), ec) &&
        !QueryText(db.get(), "SELECT 1 FROM prefs LIMIT 1").firstValue.empty())
        KeepGoodCopy();
    return {};
}

SqlitePreferenceStore::Attempt
SqlitePreferenceStore::OpenReadOnly(const std::filesystem::path& path) {
    Attempt a = Connect(path.string(), SQLITE_OPEN_READONLY, OpenLockWait);
    std::error_code ec;
    const std::uintmax_t journal = std::filesystem::file_size(path.string() + "-wal", ec);
    if (a.code != SQLITE_OK && !a.damaged && !IsBusy(a.code) && (ec || journal == 0)) {
        // Where SQLite cannot make or use the -shm a WAL file is read with: with no journal to
        // replay, the file alone is the whole store.
        const std::string uri = "file:" + Url::Encode(path.string(), "/") + "?immutable=1";
        a = Connect(uri, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, OpenLockWait);
    }
    if (a.code != SQLITE_OK) return a;
    // Only read: a missing table is an empty store.
    if (!Prepare(selectAll, "SELECT key, type, value FROM prefs")) {
        selectAll.reset();
        return {};
    }
    return HasSums() ? CheckSums(false) : Attempt{};
}

bool SqlitePreferenceStore::HasSums() {
    Statement probe;
    return Prepare(probe, "SELECT sum FROM prefs");
}

SqlitePreferenceStore::Attempt SqlitePreferenceStore::CheckSums(bool writable) {
    Statement rows;
    if (!Prepare(rows, "SELECT key, type, value, sum FROM prefs"))
        return {lastCode, IsDamage(lastCode), "cannot read the entries' checks: " + lastError};
    std::vector<std::string> failing;
    std::vector<std::pair<std::string, std::int64_t>> unchecked;
    int rc;
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
        std::string key = ColumnText(rows.get(), 0);
        const std::int64_t sum =
            EntrySum(key, ColumnText(rows.get(), 1), StoredColumn(rows.get(), 2));
        if (sqlite3_column_type(rows.get(), 3) == SQLITE_NULL)
            unchecked.emplace_back(std::move(key), sum);
        else if (sqlite3_column_int64(rows.get(), 3) != sum)
            failing.push_back(std::move(key));
    }
    if (rc != SQLITE_DONE)
        return {rc, IsDamage(rc), std::string("cannot read the entries: ") + sqlite3_errstr(rc)};
    if (!failing.empty())
        return {SQLITE_CORRUPT, true,
                "entries fail their check: " +
                    NameKeys(failing, PlayerPrefs::MostKeysNamedInTheLog)};
    if (!writable || unchecked.empty()) return {};
    // Entries written without a check (by an earlier game) gain one, all together.
    if (!Run(begin)) return {lastCode, false, "cannot write it: " + lastError};
    for (const auto& [key, sum] : unchecked) {
        sqlite3_bind_text(setSum.get(), 1, key.data(), static_cast<int>(key.size()),
                          SQLITE_TRANSIENT);
        sqlite3_bind_int64(setSum.get(), 2, sum);
        if (!Run(setSum)) {
            RollBack();
            return {lastCode, false, "cannot write it: " + lastError};
        }
    }
    if (Run(commit)) return {};
    RollBack();
    return {lastCode, false, "cannot write it: " + lastError};
}

SqlitePreferenceStore::Attempt SqlitePreferenceStore::Failed(const std::string& what, int code) {
    return {code, IsDamage(code), what + ": " + sqlite3_errmsg(db.get())};
}

std::filesystem::path SqlitePreferenceStore::GoodCopyOf(const std::filesystem::path& file) {
    return file.string() + ".last-good";
}

void SqlitePreferenceStore::KeepGoodCopy() {
    if (file.empty()) return;
    const std::filesystem::path copy = GoodCopyOf(file);
    const std::filesystem::path made = copy.string() + "-new";
    std::string error = CopyStore(db.get(), made);
    // Only a whole copy takes the name: a kill or a full disk midway leaves the one before.
    if (error.empty() && ::rename(made.c_str(), copy.c_str()) != 0) error = std::strerror(errno);
    if (!error.empty()) {
        ::unlink(made.c_str());
        if (!copyFailing)
            Debug::LogError("Could not keep a good copy of the preferences in " + copy.string() +
                            ": " + error);
    }
    copyFailing = !error.empty();
}

void SqlitePreferenceStore::SetLockWait(std::chrono::milliseconds wait) {
    sqlite3_busy_timeout(db.get(), static_cast<int>(wait.count()));
}

bool SqlitePreferenceStore::Prepare(Statement& statement, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v3(db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    statement.reset(raw);
    if (rc == SQLITE_OK) return true;
    lastCode = rc;
    lastError = sqlite3_errmsg(db.get());
    return false;
}

bool SqlitePreferenceStore::Run(const Statement& statement) {
    int rc = sqlite3_step(statement.get());
    sqlite3_reset(statement.get());
    if (rc == SQLITE_DONE || rc == SQLITE_ROW) return true;
    lastCode = rc;
    lastError = sqlite3_errstr(rc);
    return false;
}

// Keys and texts are bound without a copy: the changes they come from outlive the commit, and
// every step binds each of its parameters afresh.
bool SqlitePreferenceStore::Write(const std::string& key, const PrefValue& value) {
    sqlite3_stmt* s = upsert.get();
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    StoredValue stored;
    std::string_view type;
    if (auto* i = std::get_if<std::int32_t>(&value)) {
        type = intType;
        stored = {SQLITE_INTEGER, *i, 0, {}};
        sqlite3_bind_int(s, 3, *i);
    } else if (auto* f = std::get_if<float>(&value)) {
        type = floatType;
        // SQLite keeps a NaN as NULL.
        const double real = static_cast<double>(*f);
        stored = {std::isnan(real) ? SQLITE_NULL : SQLITE_FLOAT, 0, real, {}};
        sqlite3_bind_double(s, 3, real);
    } else {
        const auto& text = std::get<std::string>(value);
        type = textType;
        stored = {SQLITE_TEXT, 0, 0, text};
        sqlite3_bind_text(s, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    sqlite3_bind_text(s, 2, type.data(), static_cast<int>(type.size()), SQLITE_STATIC);
    sqlite3_bind_int64(s, 4, EntrySum(key, type, stored));
    return Run(upsert);
}

bool SqlitePreferenceStore::Erase(const std::string& key) {
    sqlite3_bind_text(erase.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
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
    if (CommitOnce(changes)) return true;
    if (IsBusy(lastCode)) return false;
    // A full disk or a file-size limit: the journal folded into the file and cut to nothing
    // may leave the room this commit needs.
    sqlite3_wal_checkpoint_v2(db.get(), "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    return CommitOnce(changes);
}

bool SqlitePreferenceStore::CommitOnce(
    const std::map<std::string, std::optional<PrefValue>>& changes) {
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
