#pragma once
#include "engine/core/Event.hpp"
#include "engine/core/Math.hpp"
#include "kit/shooter/PlayerTalents.hpp"
#include "kit/shooter/WeaponData.hpp"

#include <functional>

// Where the kit calls into the game. The game fills them as it builds the scenes that need
// them (a level, the pause popup); an empty hook is skipped.
struct ShooterHooks {
    // The player started in a level: hide the top bar.
    static inline std::function<void()> hideTopBar;
    // "Pause" was pressed while time runs: show the pause popup.
    static inline std::function<void()> showPausePopup;
    // The resume notification came while time is stopped: hide the pause popup.
    static inline std::function<void()> hidePausePopup;
    // The pause popup's resume notification; the player listens while it is enabled.
    static inline Event<>* resumeNotification = nullptr;
    // A weapon key was pressed: 0 for "1". The game picks the weapon that key stands for,
    // if the player may have it. While empty, the kit switches to that slot itself.
    static inline std::function<void(int key)> weaponKey;
    // The next (+1) or previous (-1) weapon was asked for. The game steps through the weapons
    // the player may have; while empty, the kit steps through its slots.
    static inline std::function<void(int step)> weaponStep;
    // The weapons the player carries: the game's weapon table. While empty, the player has none.
    static inline std::function<WeaponSlots()> weaponSlots;
    // The player's talents, read when a level starts. While empty, the player has none.
    static inline std::function<PlayerTalents()> talents;
    // The player took damage from an attacker at a world position (for the damage hub).
    static inline std::function<void(float damage, Vector3 attackerPosition)> playerDamaged;
};
