#pragma once
// Preference keys the kit reads or keeps. "HealthKit" and the daily-reward keys are the
// kit's own, so the game must not reuse them; the game's shop and settings write
// "GameGunIndex" and "TargetAssit".
namespace KitKeys {
// Shooter.
inline constexpr const char* HealthKit = "HealthKit";
inline constexpr int HealthKitStart = 3; // health kits of a player the store knows nothing of
inline constexpr const char* GameGunIndex = "GameGunIndex";
inline constexpr const char* TargetAssit = "TargetAssit";
// The value of an on setting; anything else is off. Target assist is on while absent.
inline constexpr const char* On = "on";
// Daily reward.
inline constexpr const char* LastReward = "LastReward";
inline constexpr const char* LastRewardTime = "LastRewardTime";
inline constexpr const char* DebugTime = "DebugTime";
} // namespace KitKeys
