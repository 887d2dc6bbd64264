/*
 * Decides a level's outcome from three inputs: NPC kills, the countdown and the player's death.
 * Enabling subscribes and calls SetTartget, which moves mission to Running; from there the first
 * of target met, time out or death settles it, as WonPending, Lost or Stopped. A win passes
 * through a delayed AnnounceWon before listeners hear of it, a loss is sent at once, and a death
 * sends nothing from here.
 */
#include "game/mission/TargetHandler.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/platform/Debug.hpp"
#include "game/state/GameManager.hpp"
#include "game/state/Utilities.hpp"
#include "kit/shooter/CharacterDamage.hpp"
#include "kit/shooter/FPSPlayer.hpp"
#include "kit/timing/DelayedCall.hpp"

#include <cmath>
#include <cstddef>

namespace {
const Level* CurrentLevelRecord() {
    const GameManager* manager = GameManager::Instance.get();
    if (!manager) return nullptr;
    // The Ids serve as indices; a negative one becomes a huge size_t and fails the range tests
    // below, giving null.
    const auto episode = static_cast<std::size_t>(manager->currentEpisode.Id);
    const auto level = static_cast<std::size_t>(manager->currentLevel.Id);
    if (episode >= manager->episodes.size()) return nullptr;
    const auto& levels = manager->episodes[episode].levels;
    return level < levels.size() ? &levels[level] : nullptr;
}
} // namespace

void TargetHandler::Awake() {
    Instance = this;
    targetAchived = 0;
}

void TargetHandler::OnEnable() {
    CharacterDamage::OnNPCKilled.Add(this, &TargetHandler::OnNPCKilled);
    FPSPlayer::OnPlayerDied.Add(this, &TargetHandler::Die);
    SetTartget();
}

void TargetHandler::OnDisable() {
    CharacterDamage::OnNPCKilled.Remove(this, &TargetHandler::OnNPCKilled);
    FPSPlayer::OnPlayerDied.Remove(this, &TargetHandler::Die);
}

void TargetHandler::SetTartget() {
    const Level* level = CurrentLevelRecord();
    if (!level) {
        Debug::LogError("TargetHandler on " + gameObject->name +
                        ": the game manager's current level is not in its campaign");
        return;
    }
    target = level->levelTarget;
    const auto length = static_cast<float>(level->time);
    targetAchived = 0;
    mission = Mission::Running;
    ShowKills();
    // A second enabling starts the mission over, with one countdown.
    _testTimer.Cancel();
    wonAnnouncement.Cancel();
    finalSecondTold = FinalSeconds + 1;
    _testTimer = CountdownTimer::Register(
        length,
        [this] {
            mission = Mission::Lost;
            OnPlayerWon.Invoke(targetAchived, headshots, 0.0f, false);
        },
        [this, length](float elapsed) {
            if (TimmerText) TimmerText->text = FloatToTime(length - elapsed, "#00:00");
            // Rounded up, 9.2 s left counts as second 10. A number is told at most once as
            // finalSecondTold falls, and a long frame from 9.2 to 7.6 tells 8 and skips 9.
            const int second = static_cast<int>(std::ceil(length - elapsed));
            if (second >= 1 && second <= FinalSeconds && second < finalSecondTold) {
                finalSecondTold = second;
                OnFinalSecond.Invoke(second);
            }
        },
        this);
}

void TargetHandler::OnNPCKilled(bool good, bool headshot) {
    if (good)
        ++myteamkills;
    else
        ++targetAchived;
    if (headshot) {
        ++headshots;
        Debug::LogDebug("headshots:" + std::to_string(headshots));
    }
    // Only a mission still running can be won: after a death or a lost countdown the
    // outcome the player was shown stands.
    if (mission == Mission::Running && targetAchived >= target) {
        mission = Mission::WonPending;
        // Stopped at once, so the time cannot run out during the two seconds before the
        // announcement, and the time reported is what was left at the deciding kill.
        StopCountdown();
        wonAnnouncement = DelayedCall::Run(
            WonAnnouncementDelay, [this] { AnnounceWon(); }, this);
    }
    ShowKills();
}

void TargetHandler::AnnounceWon() {
    if (mission != Mission::WonPending) return;
    mission = Mission::Won;
    // The counts are read now, so kills made during the delay are in them: a target of 10 may be
    // announced with 12.
    OnPlayerWon.Invoke(targetAchived, headshots, _testTimer.GetTimeRemaining(), true);
}

void TargetHandler::Die() {
    StopCountdown();
    if (mission == Mission::Running) mission = Mission::Stopped;
}

void TargetHandler::StopCountdown() {
    _testTimer.Cancel();
    // Cleared after the cancel; a countdown still running would write the time again on its next
    // update.
    if (TimmerText) TimmerText->text.clear();
}

void TargetHandler::ShowKills() {
    if (PlayerKillsText)
        PlayerKillsText->text = std::to_string(targetAchived) + "/" + std::to_string(target);
    if (EnemyKillsText) EnemyKillsText->text = "Enemy Kills: " + std::to_string(myteamkills);
}

std::string TargetHandler::FloatToTime(float toConvert, std::string_view format) {
    return Utilities::FloatToTime(toConvert, format);
}
