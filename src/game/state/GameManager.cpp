#include "game/state/GameManager.hpp"

#include "engine/core/Persistent.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/platform/Debug.hpp"
#include "game/state/CampaignRecord.hpp"
#include "game/state/MissionResult.hpp"
#include "game/state/Prefs.hpp"
#include "game/state/SharedPanels.hpp"
#include "kit/ads/AdsManager.hpp"
#include "kit/timing/UtcTime.hpp"

#include <algorithm>

namespace {
::Level* LevelAt(Episode& episode, std::int32_t id) {
    if (id < 0 || id >= static_cast<std::int32_t>(episode.levels.size())) return nullptr;
    return &episode.levels[static_cast<std::size_t>(id)];
}
} // namespace

void GameManager::Awake() {
    // A reloaded menu scene brings another game manager: the first one stays in charge.
    if (!KeepFirstAcrossLoads(Instance, this)) return;
    if (episodes.empty() || episodes.front().levels.empty()) {
        Debug::LogError("GameManager '" + gameObject->name + "' has no campaign to play");
        return;
    }
    currentEpisode = episodes.front();
    currentLevel = currentEpisode.levels.front();
}

void GameManager::OnEnable() {
    if (!IsInstance()) return;
    // Subscribed first, so an unreadable record still leaves wins recorded.
    MissionResult::OnPlayerWon.Add(this, &GameManager::OnMissionResult);
    const std::vector<Episode> configured = episodes;
    LoadSaved();
    MergeConfigured(configured);
}

void GameManager::LoadSaved() {
    if (!Prefs::GState.Exists()) return;
    const std::string text = Prefs::GState.Get();
    if (auto saved = CampaignRecord::Read(text)) {
        episodes = std::move(*saved);
        // Older saves let replays push the marker past levels not yet opened.
        for (Episode& episode : episodes)
            episode.currentLevel = EntryLevel(episode);
        return;
    }
    // The next save writes over "GState": the player's progress is kept aside first.
    std::string stamp = UtcTime::Format(UtcTime::Now());
    // If the time stamp is already taken, the names tried next end in ".1", ".2" and so on, so an
    // earlier copy is not overwritten.
    for (int n = 1; PlayerPrefs::HasKey(Prefs::GStateAside.KeyFor(stamp)); ++n)
        stamp = UtcTime::Format(UtcTime::Now()) + "." + std::to_string(n);
    Prefs::GStateAside.Set(stamp, text);
    const std::string aside = Prefs::GStateAside.KeyFor(stamp);
    Debug::LogError("The saved campaign could not be read; it is kept as '" + aside +
                    "' and the configured campaign is played");
}

void GameManager::OnDisable() {
    MissionResult::OnPlayerWon.Remove(this, &GameManager::OnMissionResult);
}

void GameManager::OnApplicationQuit() {
    // A duplicate manager must not write its own list over the progress of the one in charge.
    if (IsInstance()) Save();
}

void GameManager::PlayGame(const Episode& episode, const ::Level& level) {
    currentEpisode = episode;
    currentLevel = level;
    StartCoroutine(GoToGameplay(currentLevel));
}

void GameManager::RestartLevel() {
    StartCoroutine(GoToGameplay(currentLevel));
}

void GameManager::NextLevel() {
    // Level has already moved currentLevel on when the win came in, so this loads the same field
    // as RestartLevel.
    StartCoroutine(GoToGameplay(currentLevel));
}

void GameManager::Level() {
    Episode* episode = EpisodeAt(currentEpisode.Id);
    if (!episode || !CurrentLevelRecord()) return;
    const auto last = static_cast<std::int32_t>(episode->levels.size()) - 1;
    // In an episode of five levels, winning level 2 makes level 3 current; the marker becomes 3,
    // or stays at 4 if it was there already.
    if (currentLevel.Id < last) {
        // A replay leaves the episode's marker where the player got to.
        episode->currentLevel = std::max(episode->currentLevel, currentLevel.Id + 1);
        MakeCurrent(*episode, currentLevel.Id + 1);
        return;
    }
    Episode* following = EpisodeAt(currentEpisode.Id + 1);
    if (!following || following->levels.empty()) {
        // The end of the campaign: the last level stays current, so "Next" replays it.
        MakeCurrent(*episode, last);
        return;
    }
    following->isUnlocked = true;
    following->currentLevel = EntryLevel(*following);
    MakeCurrent(*following, following->currentLevel);
}

std::int32_t GameManager::EntryLevel(const Episode& episode) {
    const auto last = static_cast<std::int32_t>(episode.levels.size()) - 1;
    // An out-of-range marker is pulled into the list before it is used as an index.
    std::int32_t entry = std::clamp(episode.currentLevel, 0, last);
    // A level is open to play on with when it is unlocked or the one before it is won.
    auto open = [&](std::int32_t id) {
        const auto at = static_cast<std::size_t>(id);
        return episode.levels[at].isUnlocked || episode.levels[at - 1].isCompleted;
    };
    // Level 0 needs no test, and stopping there keeps at - 1 valid. With the marker at 4, levels 3
    // and 4 locked and only levels 0 to 2 won, 4 is refused and 3 is returned.
    while (entry > 0 && !open(entry))
        --entry;
    return entry;
}

void GameManager::AddCoins(std::int32_t amount) {
    Prefs::Coins.Add(amount);
    SharedPanels::ShowMessage("Congratulations!! You are rewarded with " + std::to_string(amount) +
                                  " Coins.",
                              "OK", SharedPanels::HideMessage, "", nullptr);
    SharedPanels::RefreshTopBar();
}

bool GameManager::CampaignComplete() const {
    return !episodes.empty() && !episodes.back().levels.empty() &&
           episodes.back().levels.back().isCompleted;
}

float GameManager::GameProgress() const {
    if (episodes.empty()) return 0.0f;
    float sum = 0.0f;
    for (const Episode& episode : episodes)
        if (episode.isUnlocked) sum += episode.PercentageCompleted();
    // Locked episodes add nothing but still count in the divisor: one finished episode of four,
    // with the rest locked, gives 0.25.
    return sum / static_cast<float>(episodes.size());
}

Routine GameManager::GoToGameplay(::Level level) {
    SharedPanels::ShowLoading();
    SharedPanels::HideTopBar();
    // The interstitial's time while ads can show; else none, though a wait still ends no
    // sooner than the next frame, so the cover is drawn before the level is built.
    co_await WaitForSeconds{AdsManager::HoldFor(2)};
    SceneManager::LoadScene(level.levelSceneIndex);
}

void GameManager::OnMissionResult(int /*kills*/, int /*headshots*/, float /*timeRemaining*/,
                                  bool isWon) {
    // A lost mission changes nothing: the same level is retried.
    if (!isWon) return;
    ::Level* won = CurrentLevelRecord();
    if (!won) return;
    // The win must be marked before Level runs, because Level moves currentEpisode and
    // currentLevel on to what is played next.
    won->isCompleted = true;
    // The fifth level of an episode opens the next one, whatever its lock text says.
    if (Episode* next = EpisodeAt(currentEpisode.Id + 1); next && currentLevel.Id > 3) {
        next->isUnlocked = true;
        if (!next->levels.empty()) next->levels.front().isUnlocked = true;
    }
    Level();
    // Saving comes last so that the record includes the new marker and unlocks as well as the win.
    Save();
}

void GameManager::MergeConfigured(const std::vector<Episode>& configured) {
    // Saved episodes and levels beyond the configured campaign have nothing to play.
    std::vector<std::string> repaired;
    if (episodes.size() > configured.size()) episodes.resize(configured.size());
    for (std::size_t i = 0; i < episodes.size(); ++i) {
        Episode& episode = episodes[i];
        const Episode& fixed = configured[i];
        episode.Id = fixed.Id;
        episode.unlockEpisode = fixed.unlockEpisode;
        episode.unlockLevel = fixed.unlockLevel;
        if (episode.levels.size() > fixed.levels.size()) episode.levels.resize(fixed.levels.size());
        for (std::size_t j = 0; j < episode.levels.size(); ++j) {
            ::Level& level = episode.levels[j];
            const ::Level& fixedLevel = fixed.levels[j];
            level.Id = fixedLevel.Id;
            level.levelSceneIndex = fixedLevel.levelSceneIndex;
            level.levelTarget = fixedLevel.levelTarget;
            level.time = fixedLevel.time;
        }
    }
    // Whatever the record holds, the campaign's way in stays open.
    if (!configured.empty() && !configured.front().levels.empty() && !episodes.empty()) {
        Episode& first = episodes.front();
        if (configured.front().isUnlocked && !first.isUnlocked) {
            first.isUnlocked = true;
            repaired.push_back("episode 1 was locked");
        }
        if (configured.front().levels.front().isUnlocked && !first.levels.front().isUnlocked) {
            first.levels.front().isUnlocked = true;
            repaired.push_back("level 1-1 was locked");
        }
    }
    if (!repaired.empty()) {
        std::string what;
        for (const std::string& part : repaired)
            what += (what.empty() ? "" : "; ") + part;
        Debug::Log("The saved campaign was repaired: " + what);
    }
}

void GameManager::Save() const {
    Prefs::GState.Set(CampaignRecord::Write(episodes));
}

Episode* GameManager::EpisodeAt(std::int32_t episodeId) {
    if (episodeId < 0 || episodeId >= static_cast<std::int32_t>(episodes.size())) return nullptr;
    return &episodes[static_cast<std::size_t>(episodeId)];
}

::Level* GameManager::CurrentLevelRecord() {
    Episode* episode = EpisodeAt(currentEpisode.Id);
    ::Level* level = episode ? LevelAt(*episode, currentLevel.Id) : nullptr;
    if (!level)
        Debug::LogError("The current level (episode " + std::to_string(currentEpisode.Id) +
                        ", level " + std::to_string(currentLevel.Id) + ") is not in the campaign");
    return level;
}

void GameManager::MakeCurrent(Episode& episode, std::int32_t levelId) {
    ::Level& level = episode.levels[static_cast<std::size_t>(levelId)];
    // The list entry is unlocked before the copies are made, so both the saved record and the
    // current copies show it. levelId must be a valid index, as it is not checked here.
    level.isUnlocked = true;
    currentEpisode = episode;
    currentLevel = level;
}
