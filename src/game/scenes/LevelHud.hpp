#pragma once
#include "engine/core/GameObject.hpp"
#include "game/data/ArenaMap.hpp"
#include "kit/shooter/Prefabs.hpp"

// What every level adds to the kit's player and HUD: the look camera on the player's view and
// the player's options applied to it,
// the damage hub feeding the kit's damage display, the health caption, and the minimap in
// the top left corner turning with the player, the arena's walls and cover under its icons.
namespace LevelHud {
// Below the mission's panels (briefing, result), above the kit's HUD.
inline constexpr int CanvasOrder = -4;
// Map panel units per metre: an arena of 24 m fits the radius with the player anywhere.
inline constexpr float MapScale = 4.0f;
inline constexpr float MapRadius = 96.0f;

// Call once the player and the kit's HUD are laid out.
void Build(const PlayerParts& player, const ArenaMap::Layout& arena);
// Marks an object (or a template, for its copies) with an enemy icon on the minimap.
void MarkEnemy(GameObject* go);
} // namespace LevelHud
