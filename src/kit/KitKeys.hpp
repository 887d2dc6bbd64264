#pragma once
// Preference keys the kit keeps for itself. They share the game's store, so the game
// must not reuse them.
namespace KitKeys {
// Shooter.
inline constexpr const char* GrenadesKit = "GrenadesKit";
inline constexpr const char* HealthKit = "HealthKit";
inline constexpr const char* GameType = "Game Type";
inline constexpr const char* GameGunIndex = "GameGunIndex";
inline constexpr const char* TargetAssit = "TargetAssit";
// Daily reward.
inline constexpr const char* LastReward = "LastReward";
inline constexpr const char* LastRewardTime = "LastRewardTime";
inline constexpr const char* DebugTime = "DebugTime";
} // namespace KitKeys
