#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/core/Event.hpp"
#include "engine/ui/Text.hpp"
#include "game/state/MissionResult.hpp"
#include "kit/timing/CountdownTimer.hpp"

#include <string>
#include <string_view>

// The mission of a level scene: kill the level's target before its countdown runs out.
// Counts the kills the shooter kit reports, shows them and the time left, and announces
// the outcome once through OnPlayerWon.
class TargetHandler : public Behaviour {
  public:
    static inline Ref<TargetHandler> Instance;
    // Kills, headshots, seconds remaining, won.
    static inline Event<int, int, float, bool>& OnPlayerWon = MissionResult::OnPlayerWon;
    // Each of the countdown's last FinalSeconds whole seconds as it begins: 10, 9, ... 1.
    static inline Event<int> OnFinalSecond;
    static constexpr int FinalSeconds = 10;

    // Seconds of scaled time between meeting the target and announcing the win.
    static constexpr float WonAnnouncementDelay = 2.0f;

    enum class Mission { Running, WonPending, Won, Lost, Stopped };

    int targetAchived = 0; // kills of unmarked NPCs: these count toward the target
    int myteamkills = 0;   // kills of NPCs marked good
    int headshots = 0;     // of either kind
    Ref<Text> EnemyKillsText;
    Ref<Text> PlayerKillsText;
    CountdownTimer _testTimer;
    int target = 0;
    Ref<Text> TimmerText;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Reads the current level's target and countdown, resets the count, starts the countdown.
    void SetTartget();
    // The player died: the countdown stops and the result screen shows the failure itself,
    // unless the target was already met: that win is still announced.
    void Die();
    Mission State() const { return mission; }
    // Seconds left on the countdown, or where it stood when it stopped.
    float SecondsLeft() const { return _testTimer.GetTimeRemaining(); }

    static std::string FloatToTime(float toConvert, std::string_view format);

  private:
    void OnNPCKilled(bool good, bool headshot);
    void AnnounceWon();
    void ShowKills();
    void StopCountdown();

    Mission mission = Mission::Running;
    CountdownTimer wonAnnouncement;
    int finalSecondTold = FinalSeconds + 1;
};
