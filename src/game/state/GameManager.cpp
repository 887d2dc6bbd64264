#include "game/state/GameManager.hpp"

#include "engine/core/Persistent.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/platform/Debug.hpp"
#include "game/mission/TargetHandler.hpp"
#include "game/state/CampaignRecord.hpp"
#include "game/state/Prefs.hpp"
#include "game/state/SharedPanels.hpp"

#include <algorithm>
#include <limits>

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
    TargetHandler::OnPlayerWon.Add(this, &GameManager::OnMissionResult);
    const std::vector<Episode> configured = episodes;
    if (Prefs::GState.Exists()) {
        if (auto saved = CampaignRecord::Read(Prefs::GState.Get()))
            episodes = std::move(*saved);
        else
            Debug::Log("The saved campaign could not be read; playing the configured one");
    }
    MergeConfigured(configured);
}

void GameManager::OnDisable() {
    TargetHandler::OnPlayerWon.Remove(this, &GameManager::OnMissionResult);
}

void GameManager::OnApplicationQuit() {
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
    StartCoroutine(GoToGameplay(currentLevel));
}

void GameManager::Level() {
    Episode* episode = EpisodeAt(currentEpisode.Id);
    if (!episode || !CurrentLevelRecord()) return;
    const auto last = static_cast<std::int32_t>(episode->levels.size()) - 1;
    if (currentLevel.Id < last) {
        // Replays move it on too; entering the episode later clamps it to its levels.
        if (episode->currentLevel < std::numeric_limits<std::int32_t>::max())
            ++episode->currentLevel;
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
    const auto lastOfFollowing = static_cast<std::int32_t>(following->levels.size()) - 1;
    MakeCurrent(*following, std::clamp(following->currentLevel, 0, lastOfFollowing));
}

void GameManager::AddCoins(std::int32_t amount) {
    Prefs::Coins.Add(amount);
    SharedPanels::ShowMessage("Congratulations!! You are rewarded with " + std::to_string(amount) +
                                  " Coins.",
                              "OK", SharedPanels::HideMessage, "", nullptr);
    SharedPanels::RefreshTopBar();
}

float GameManager::GameProgress() const {
    if (episodes.empty()) return 0.0f;
    float sum = 0.0f;
    for (const Episode& episode : episodes)
        if (episode.isUnlocked) sum += episode.PercentageCompleted();
    return sum / static_cast<float>(episodes.size());
}

Routine GameManager::GoToGameplay(::Level level) {
    SharedPanels::ShowLoading();
    SharedPanels::HideTopBar();
    co_await WaitForSeconds{2};
    SceneManager::LoadScene(level.levelSceneIndex);
}

void GameManager::OnMissionResult(int /*kills*/, int /*headshots*/, float /*timeRemaining*/,
                                  bool isWon) {
    // A lost mission changes nothing: the same level is retried.
    if (!isWon) return;
    ::Level* won = CurrentLevelRecord();
    if (!won) return;
    won->isCompleted = true;
    // The fifth level of an episode opens the next one, whatever its lock text says.
    if (Episode* next = EpisodeAt(currentEpisode.Id + 1); next && currentLevel.Id > 3) {
        next->isUnlocked = true;
        if (!next->levels.empty()) next->levels.front().isUnlocked = true;
    }
    Level();
    Save();
}

void GameManager::MergeConfigured(const std::vector<Episode>& configured) {
    // Saved episodes and levels beyond the configured campaign have nothing to play.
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
}

void GameManager::Save() const {
    Prefs::GState.Set(CampaignRecord::Write(episodes));
}

Episode* GameManager::EpisodeAt(std::int32_t id) {
    if (id < 0 || id >= static_cast<std::int32_t>(episodes.size())) return nullptr;
    return &episodes[static_cast<std::size_t>(id)];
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
    level.isUnlocked = true;
    currentEpisode = episode;
    currentLevel = level;
}
