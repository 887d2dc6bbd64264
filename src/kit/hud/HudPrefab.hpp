#pragma once
#include "kit/shooter/Prefabs.hpp"

// The player's HUD canvas "ShooterHud": DamageHud (red screen, hit marks) and PlayerHud
// (crosshair, ammunition, health).
GameObject* MakeShooterHud(const PlayerParts& player, Transform* parent = nullptr);
