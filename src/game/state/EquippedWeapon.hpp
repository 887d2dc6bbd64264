#pragma once

// The kit starts a level with the slot stored as "GameGunIndex"; older saves could leave it
// on another weapon than the equipped one ("CurrentWeapon"). Points it at the equipped weapon
// when the player owns it.
void StartWithEquippedWeapon();
