#pragma once
// Every preference key of the game, with its stored type and the default its readers use.
// Read and write through these records; no key text is spelled anywhere else.
#include "game/data/WeaponTable.hpp"
#include "game/state/CheckedPrefKey.hpp"
#include "game/state/Constants.hpp"
#include "game/state/PrefKey.hpp"
#include "kit/KitKeys.hpp"

#include <algorithm>
#include <array>

namespace Prefs {

namespace detail {
// A key text glued together at compile time from shared parts.
template <const std::string_view&... Parts> struct JoinedKey {
    static constexpr auto chars = [] {
        std::array<char, (Parts.size() + ...)> out{};
        auto it = out.begin();
        ((it = std::copy(Parts.begin(), Parts.end(), it)), ...);
        return out;
    }();
    static constexpr std::string_view value{chars.data(), chars.size()};
};
// The campaign map's unread keys are those of its first slot.
inline constexpr std::string_view FirstSlot = "0";
} // namespace detail

// Values of the on/off settings and of the weapon ownership flags.
inline constexpr std::string_view On = KitKeys::On;
inline constexpr std::string_view Off = "off";
inline constexpr std::string_view Owned = "1";
inline constexpr std::string_view NotOwned = "0";

// The saved campaign; the only key whose presence is tested.
inline constexpr PrefKey<std::string> GState{"GState", ""};
// A saved campaign that could not be read, kept under its UTC time before a save replaces it.
inline constexpr PrefKeyFamily<std::string> GStateAside{"GState.corrupt-", ""};

inline constexpr PrefKey<std::int32_t> Coins{"Coins", 0};
inline constexpr PrefKey<std::int32_t> TotalKills{"TotalKills", 0};
inline constexpr PrefKey<std::int32_t> HeadshotKills{"HeadshotKills", 0};

inline constexpr PrefKey<std::string> CurrentWeapon{"CurrentWeapon", StarterWeaponId};
// The shooter kit's weapon slot a level starts with.
inline constexpr PrefKey<std::int32_t> GameGunIndex{KitKeys::GameGunIndex, StarterWeaponSlot};
// Followed by a weapon Id: Owned or NotOwned, despite the name.
inline constexpr PrefKeyFamily<std::string> IsLocked{"IsLocked", NotOwned};
// 0 until the ownership flags have been seeded.
inline constexpr PrefKey<std::int32_t> IsFirstPlay{Constants::ISFIRSTPLAY, 0};

inline constexpr PrefKey<float> Sensitivity{"Sensitivity", 0.75f};
inline constexpr PrefKey<std::string> Music{"Music", On};
inline constexpr PrefKey<std::string> Sound{"Sound", On};
inline constexpr PrefKey<std::string> TargetAssit{KitKeys::TargetAssit, On};
// The player's bindings, a JSON object from action name to place ("Jump": "Space"); absent
// until the first rebind. Actions it does not name keep their defaults.
inline constexpr PrefKey<std::string> KeyBindings{"KeyBindings", ""};
inline constexpr PrefKey<std::string> PadBindings{"PadBindings", ""};
// Which key places the game that wrote KeyBindings knew: absent (0) before the mouse wheel.
inline constexpr PrefKey<std::int32_t> KeyBindingsVersion{"KeyBindingsVersion", 0};

// The player's options beyond the four above. The game reads them through these records only.
// Horizontal, in degrees; the default keeps the view the game had at 16:9.
inline constexpr RangedPrefKey FieldOfView{"FieldOfView", 97, 70, 110};
inline constexpr SwitchPrefKey InvertLook{"InvertLook", false};
// The view follows the mouse 1:1 instead of easing behind it, as desktop players expect;
// touch drags ease either way.
inline constexpr SwitchPrefKey RawMouse{"RawMouse", true};
// Loudness, 0 to 1; music and effects are also scaled by the master volume.
inline constexpr RangedPrefKey MasterVolume{"MasterVolume", 1, 0, 1};
inline constexpr RangedPrefKey MusicVolume{"MusicVolume", 1, 0, 1};
inline constexpr RangedPrefKey EffectsVolume{"EffectsVolume", 1, 0, 1};
// Head-related filters: where a sound comes from, above and behind too, in headphones.
inline constexpr SwitchPrefKey HeadphoneSound{"HeadphoneSound", false};
// Fullscreen on the desktop's own resolution, or a window.
inline constexpr SwitchPrefKey Fullscreen{"Fullscreen", false};
// The part of the window's resolution the 3D view is drawn at.
inline constexpr RangedPrefKey RenderScale{"RenderScale", 1, 0.5f, 1};
inline constexpr SwitchPrefKey Vsync{"Vsync", true};
// Frame time and frames per second in a corner.
inline constexpr SwitchPrefKey ShowFps{"ShowFps", false};
inline constexpr std::string_view CrosshairStyles[] = {"cross", "dot", "circle"};
inline constexpr ChoicePrefKey CrosshairStyle{"CrosshairStyle", CrosshairStyles, 0};
// A scale of the crosshair's usual size.
inline constexpr RangedPrefKey CrosshairSize{"CrosshairSize", 1, 0.5f, 2};
inline constexpr std::string_view CrosshairColours[] = {"white", "green", "yellow", "red", "cyan"};
inline constexpr ChoicePrefKey CrosshairColour{"CrosshairColour", CrosshairColours, 0};

// How hard the enemies fight; "normal" is each level's own tuning.
inline constexpr std::string_view Difficulties[] = {"easy", "normal", "hard"};
inline constexpr ChoicePrefKey Difficulty{"Difficulty", Difficulties, 1};

inline constexpr PrefKey<std::int32_t> CombatLevel{"CombatLevel", 5};
inline constexpr PrefKey<std::int32_t> UpgradedTime{"UpgradedTime", 0};
// Keyed by a talent's save key (its row's saveKey); -1 means locked.
inline constexpr PrefKeyFamily<std::int32_t> TalentLevel{"", -1};

// Written by the campaign map every time it starts; nothing reads them.
inline constexpr PrefKey<std::int32_t> MapCompletedLevel{
    detail::JoinedKey<detail::FirstSlot, Constants::Max_LEVEL_COMPLETED_KEY>::value, 0};
inline constexpr PrefKey<bool> MapLevelLocked{
    detail::JoinedKey<detail::FirstSlot, Constants::IS_LOCKED_LEVEL_KEY, detail::FirstSlot>::value,
    false};

// Running sum of every claimed daily reward's value.
inline constexpr PrefKey<std::int32_t> MyRewardKey{"MY_REWARD_KEY", 0};

// Kept by the shooter kit, the daily-reward package and the minimap kit in the same store:
// listed so that no game key ever takes their texts.
namespace Kit {
inline constexpr PrefKey<std::int32_t> GrenadesKit{"GrenadesKit", 3};
inline constexpr PrefKey<std::int32_t> HealthKit{KitKeys::HealthKit, KitKeys::HealthKitStart};
inline constexpr PrefKey<std::int32_t> GameType{"Game Type", 0};
inline constexpr PrefKey<std::int32_t> LastReward{KitKeys::LastReward, 0};
inline constexpr PrefKey<std::string> LastRewardTime{KitKeys::LastRewardTime, ""};
inline constexpr PrefKey<std::int32_t> DebugTime{KitKeys::DebugTime, 0};
inline constexpr PrefKey<float> MinimapCameraHeight{"MinimapCameraHeight", 0.0f};
} // namespace Kit

namespace detail {
template <std::size_t N> constexpr bool AllDistinct(const std::array<std::string_view, N>& names) {
    for (std::size_t i = 0; i < N; ++i)
        for (std::size_t j = i + 1; j < N; ++j)
            if (names[i] == names[j]) return false;
    return true;
}
} // namespace detail

static_assert(detail::AllDistinct(std::array{GState.name,
                                             Coins.name,
                                             TotalKills.name,
                                             HeadshotKills.name,
                                             CurrentWeapon.name,
                                             GameGunIndex.name,
                                             IsFirstPlay.name,
                                             Sensitivity.name,
                                             Music.name,
                                             Sound.name,
                                             TargetAssit.name,
                                             KeyBindings.name,
                                             PadBindings.name,
                                             KeyBindingsVersion.name,
                                             FieldOfView.name,
                                             InvertLook.name,
                                             RawMouse.name,
                                             MasterVolume.name,
                                             MusicVolume.name,
                                             EffectsVolume.name,
                                             HeadphoneSound.name,
                                             Fullscreen.name,
                                             RenderScale.name,
                                             Vsync.name,
                                             ShowFps.name,
                                             CrosshairStyle.name,
                                             CrosshairSize.name,
                                             CrosshairColour.name,
                                             Difficulty.name,
                                             CombatLevel.name,
                                             UpgradedTime.name,
                                             MapCompletedLevel.name,
                                             MapLevelLocked.name,
                                             MyRewardKey.name,
                                             Kit::GrenadesKit.name,
                                             Kit::HealthKit.name,
                                             Kit::GameType.name,
                                             Kit::LastReward.name,
                                             Kit::LastRewardTime.name,
                                             Kit::DebugTime.name,
                                             Kit::MinimapCameraHeight.name}),
              "two preference keys share a text");

} // namespace Prefs
