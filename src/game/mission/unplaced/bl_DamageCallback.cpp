/*
 * Subtracts damage from health, passes each accepted hit to the shared delegate and reports death
 * a single time.
 */
#include "game/mission/unplaced/bl_DamageCallback.hpp"

#include "game/mission/bl_DamageDelegate.hpp"

void bl_DamageCallback::OnDamage(bl_DamageInfo info) {
    if (isDie) return;
    Health -= info.Damage;
    bl_DamageDelegate::OnDamage(info);
    if (Health <= 0.0f) {
        Health = 0.0f;
        // Set before OnDie, so a hit raised from inside that call returns at once.
        isDie = true;
        bl_DamageDelegate::OnDie();
    }
}
