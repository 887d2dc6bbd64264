/*
 * Installs one handler that turns a player hit into a damage event, then an indicator event.
 */
#include "game/mission/bl_DamageDelegate.hpp"

#include "kit/shooter/ShooterHooks.hpp"

void bl_DamageDelegate::ListenToShooter() {
    ShooterHooks::playerDamaged = [](float damage, Vector3 attackerPosition) {
        OnDamage(bl_DamageInfo(damage));
        NewEntry(bl_IndicatorInfo(attackerPosition));
    };
}
