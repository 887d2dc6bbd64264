#pragma once
class GameObject;

// The one place the game fills the shooter kit's hooks (kit/shooter/ShooterHooks.hpp).
namespace KitHooks {
// What a level's player needs before it is made: the top bar it hides as it starts, the
// game's weapons and talents, the damage feed its hits go to, and the pause popup it opens
// and closes.
void FillForLevel();
// The number keys and the shoulder buttons pick along the level's weapon bar.
void FillForWeaponBar(GameObject* bar);
} // namespace KitHooks
