#pragma once
// The game's key-value preference store: 32-bit int, 32-bit float and text entries.
// Reads see earlier writes at once; writes reach storage at the end of the frame.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

using PrefValue = std::variant<std::int32_t, float, std::string>;

// Where the entries live: in memory (tests) or on disk.
class PreferenceStore {
  public:
    virtual ~PreferenceStore() = default;
    // False while what is stored cannot be read yet (another program has the file locked at
    // start). Asked again every frame; LoadAll is called once it is true.
    virtual bool Ready() { return true; }
    // Every stored entry, read once when the store is ready.
    virtual std::map<std::string, PrefValue> LoadAll() = 0;
    // Writes the changes (nullopt = deleted) in one transaction; false when it failed.
    virtual bool Commit(const std::map<std::string, std::optional<PrefValue>>& changes) = 0;
    // Why the last Commit failed, for the log.
    virtual std::string FailureReason() const { return {}; }
    // Copies what is stored to a last good copy beside it, which a store found damaged when it
    // is opened is restored from.
    virtual void KeepGoodCopy() {}
    // How long a commit may wait for a lock another program holds on the storage.
    virtual void SetLockWait(std::chrono::milliseconds) {}
    // Why nothing written here outlives the run (it stands in for storage that could not be
    // used); empty for a store that keeps what it is given.
    virtual std::string NotKeptReason() const { return {}; }
};

// "a, b and 3 more" for a list of keys, each cut short when long.
std::string NameKeys(const std::vector<std::string>& keys, std::size_t most);

class MemoryPreferenceStore final : public PreferenceStore {
  public:
    std::map<std::string, PrefValue> entries;
    int commits = 0;
    bool failCommits = false; // for tests of a failing disk
    std::string notKept;      // set when it stands in for storage that could not be used
    std::map<std::string, PrefValue> LoadAll() override { return entries; }
    bool Commit(const std::map<std::string, std::optional<PrefValue>>& changes) override;
    std::string NotKeptReason() const override { return notKept; }
};

class PlayerPrefs {
  public:
    static std::int32_t GetInt(const std::string& key, std::int32_t defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, std::int32_t value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Commits the pending writes now. A failed commit keeps them for the next attempt.
    static void Save();
    // While set, a frame's end leaves its writes pending: the window holds what its start
    // writes until its first frame is drawn (nothing the player did is among it). Save() and
    // quitting commit as ever.
    static inline bool holdFrameCommits = false;
    // The last commit, when the application quits: waits up to QuitLockWait for a lock held
    // elsewhere, and logs what could not be saved, by name. Engine::Quit runs it.
    static void SaveBeforeQuit();

    // A commit in play waits this long for a lock held elsewhere (the next frame tries again).
    static constexpr std::chrono::milliseconds FrameLockWait{10};
    static constexpr std::chrono::milliseconds QuitLockWait{3000};
    // A last good copy is kept at most this often in play, and when the game quits.
    static constexpr double GoodCopySeconds = 60.0;
    // Saving that keeps failing this long is shown to the player.
    static constexpr double NoticeAfterSeconds = 2.0;
    static constexpr std::size_t MostKeysNamedInTheLog = 50;
    static constexpr std::size_t MostKeysNamedOnScreen = 5;

    // What the player must be told about saving: why nothing will be kept, or why progress
    // could not be saved and, after quitting, what was lost. Empty while everything reaches
    // storage.
    static std::string SaveProblem();

    // Installs the backing store (the previous one is saved first). Without one, a fresh
    // in-memory store is used.
    static void UseStore(std::unique_ptr<PreferenceStore> store);
    // The store kept in a data folder, with PreferenceFile's fallbacks.
    static void UseDataFolder(const std::filesystem::path& folder);
    static PreferenceStore* Store();
    // Whether the saved entries have been read. Until then reads give their defaults and
    // writes wait; the start of the game waits for it (see StartupLoader).
    static bool Loaded();
    // Every entry, sorted by key.
    static const std::map<std::string, PrefValue>& Entries();
    static bool HasPendingWrites();
};
