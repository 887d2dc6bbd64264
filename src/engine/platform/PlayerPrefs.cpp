#include "engine/platform/PlayerPrefs.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Time.hpp"
#include "engine/platform/Debug.hpp"
#include "engine/platform/PreferenceFile.hpp"

namespace {
struct PrefsState {
    // Writes of a frame reach storage together at its end; Engine::Quit runs the hook once
    // more, which saves what the last frame left.
    PrefsState() {
        Engine::AddFrameHook(FramePhase::End, [] {
            if (Engine::IsQuitting())
                PlayerPrefs::SaveBeforeQuit();
            else if (!PlayerPrefs::holdFrameCommits)
                PlayerPrefs::Save();
        });
    }
    std::unique_ptr<PreferenceStore> store = std::make_unique<MemoryPreferenceStore>();
    std::map<std::string, PrefValue> entries;
    std::map<std::string, std::optional<PrefValue>> pending;
    // Unscaled time of the first failed commit of the current outage.
    std::optional<double> failingSince;
    bool changesLost = false;          // the last commit failed: nothing will try again
    std::vector<std::string> lostKeys; // what it could not save, sorted
    std::optional<double> copiedAt;    // unscaled time of this store's last good copy
    bool uncopied = false;             // commits since then
    bool loaded = true;                // the store's entries have been read
};

void KeepGoodCopy(PrefsState& s) {
    s.store->KeepGoodCopy();
    s.copiedAt = Time::unscaledTimeAsDouble;
    s.uncopied = false;
}

PrefsState& State() {
    static PrefsState state;
    return state;
}

template <class T> T Get(const std::string& key, T defaultValue) {
    auto& e = State().entries;
    auto it = e.find(key);
    if (it == e.end()) return defaultValue;
    // No conversion between types: after `SetInt("x", 3)`, `GetFloat("x", 1.0f)` gives 1.0.
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return defaultValue;
}

void Set(const std::string& key, PrefValue value) {
    auto& s = State();
    // A write that changes nothing costs no commit: a screen built again sets what it shows.
    if (auto [it, added] = s.entries.try_emplace(key, value); !added) {
        if (it->second == value) return;
        it->second = value;
    }
    s.pending.insert_or_assign(key, std::move(value));
}
} // namespace

// "a, b and 3 more": a key may be anything a file held, so each is cut short too.
std::string NameKeys(const std::vector<std::string>& keys, std::size_t most) {
    constexpr std::size_t longestName = 40;
    std::string names;
    for (std::size_t i = 0; i < keys.size() && i < most; ++i) {
        if (i > 0) names += ", ";
        names += keys[i].size() > longestName ? keys[i].substr(0, longestName) + "..." : keys[i];
    }
    if (keys.size() > most) names += " and " + std::to_string(keys.size() - most) + " more";
    return names;
}

bool MemoryPreferenceStore::Commit(const std::map<std::string, std::optional<PrefValue>>& changes) {
    // Leaves before touching `entries`, so a failed commit changes nothing and the caller can
    // offer the same batch again.
    if (failCommits) return false;
    for (auto& [key, value] : changes) {
        if (value)
            entries[key] = *value;
        else
            entries.erase(key);
    }
    ++commits;
    return true;
}

std::int32_t PlayerPrefs::GetInt(const std::string& key, std::int32_t d) {
    return Get<std::int32_t>(key, d);
}
float PlayerPrefs::GetFloat(const std::string& key, float d) {
    return Get<float>(key, d);
}
std::string PlayerPrefs::GetString(const std::string& key, const std::string& d) {
    return Get<std::string>(key, d);
}
void PlayerPrefs::SetInt(const std::string& key, std::int32_t value) {
    Set(key, value);
}
void PlayerPrefs::SetFloat(const std::string& key, float value) {
    Set(key, value);
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}
bool PlayerPrefs::HasKey(const std::string& key) {
    return State().entries.count(key) > 0;
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    auto& s = State();
    // An unknown key queues nothing. A key set earlier in the frame has its pending value replaced
    // by the deletion.
    if (s.entries.erase(key)) s.pending[key] = std::nullopt;
}

void PlayerPrefs::DeleteAll() {
    auto& s = State();
    // The deletions are queued from `entries`, so this must run before the clear; deletions
    // already pending stay.
    for (auto& [key, value] : s.entries)
        s.pending[key] = std::nullopt;
    s.entries.clear();
}

// The entries of a store that was not ready when installed, once it is: what was written in
// the meantime goes over them, as any later write would.
bool LoadWhenReady(PrefsState& s) {
    if (s.loaded) return true;
    if (!s.store->Ready()) return false;
    std::map<std::string, PrefValue> stored = s.store->LoadAll();
    for (const auto& [key, value] : s.pending) {
        if (value)
            stored[key] = *value;
        else
            stored.erase(key);
    }
    s.entries = std::move(stored);
    s.loaded = true;
    Debug::Log("Read the saved preferences");
    return true;
}

void PlayerPrefs::Save() {
    auto& s = State();
    if (!LoadWhenReady(s) || s.pending.empty()) return;
    if (s.store->Commit(s.pending)) {
        s.pending.clear();
        s.uncopied = true;
        if (!s.copiedAt || Time::unscaledTimeAsDouble - *s.copiedAt >= GoodCopySeconds)
            KeepGoodCopy(s);
        if (s.failingSince) Debug::Log("Saved the preferences again");
        s.failingSince.reset();
        return;
    }
    // Kept for the next frame's attempt; said once, not every frame.
    if (!s.failingSince) {
        std::string reason = s.store->FailureReason();
        Debug::LogError("Could not save the preferences" +
                        (reason.empty() ? "" : " (" + reason + ")") +
                        "; will retry at the end of every frame");
        s.failingSince = Time::unscaledTimeAsDouble;
    }
}

void PlayerPrefs::SaveBeforeQuit() {
    auto& s = State();
    if (!s.pending.empty() || !s.loaded) {
        s.store->SetLockWait(QuitLockWait);
        Save();
        s.store->SetLockWait(FrameLockWait);
    }
    // What was saved, whatever could not be, is sound: the copy a later damage goes back to.
    if (s.uncopied) KeepGoodCopy(s);
    if (s.pending.empty()) return;
    s.lostKeys.clear();
    for (const auto& [key, value] : s.pending)
        s.lostKeys.push_back(key);
    std::string reason = s.store->FailureReason();
    Debug::LogError("Could not save " + std::to_string(s.pending.size()) +
                    " changed preferences before quitting" +
                    (reason.empty() ? "" : " (" + reason + ")") +
                    "; they are lost: " + NameKeys(s.lostKeys, MostKeysNamedInTheLog));
    s.changesLost = true;
}

std::string PlayerPrefs::SaveProblem() {
    auto& s = State();
    if (!s.loaded) return "Waiting for the saved progress: " + s.store->FailureReason();
    if (std::string reason = s.store->NotKeptReason(); !reason.empty())
        return "Nothing will be saved this session: " + reason;
    const bool failingLong =
        s.failingSince && Time::unscaledTimeAsDouble - *s.failingSince >= NoticeAfterSeconds;
    if (!failingLong && !s.changesLost) return {};
    std::string reason = s.store->FailureReason();
    std::string problem = "Progress could not be saved" + (reason.empty() ? "" : ": " + reason);
    if (s.changesLost) problem += ". Not saved: " + NameKeys(s.lostKeys, MostKeysNamedOnScreen);
    return problem;
}

void PlayerPrefs::UseStore(std::unique_ptr<PreferenceStore> store) {
    auto& s = State();
    if (!s.changesLost) SaveBeforeQuit(); // once: quitting has tried and said what was lost
    s.store = store ? std::move(store) : std::make_unique<MemoryPreferenceStore>();
    s.store->SetLockWait(FrameLockWait);
    s.loaded = s.store->Ready();
    s.entries = s.loaded ? s.store->LoadAll() : std::map<std::string, PrefValue>{};
    s.pending.clear();
    s.failingSince.reset();
    s.changesLost = false;
    s.lostKeys.clear();
    s.copiedAt.reset();
    // An empty store is its own good copy (going back to it would be a fresh start): what a
    // first start commits is copied a minute later or when the game quits, not before its
    // first frame.
    if (s.loaded && s.entries.empty()) s.copiedAt = Time::unscaledTimeAsDouble;
    s.uncopied = false;
}

void PlayerPrefs::UseDataFolder(const std::filesystem::path& folder) {
    UseStore(PreferenceFile::Open(folder));
}

PreferenceStore* PlayerPrefs::Store() {
    return State().store.get();
}
bool PlayerPrefs::Loaded() {
    return State().loaded;
}
const std::map<std::string, PrefValue>& PlayerPrefs::Entries() {
    return State().entries;
}
bool PlayerPrefs::HasPendingWrites() {
    return !State().pending.empty();
}
