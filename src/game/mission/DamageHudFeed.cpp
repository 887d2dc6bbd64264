/*
 * Subscribes to both damage events while enabled and hands on just the figures the display takes.
 * Each Add has its matching Remove, so a disabled feed gets no calls.
 */
#include "game/mission/DamageHudFeed.hpp"

#include "game/mission/bl_DamageDelegate.hpp"
#include "kit/hud/DamageHud.hpp"

void DamageHudFeed::OnEnable() {
    bl_DamageDelegate::OnDamageEvent.Add(this, &DamageHudFeed::Damaged);
    bl_DamageDelegate::OnIndicator.Add(this, &DamageHudFeed::Indicated);
}

void DamageHudFeed::OnDisable() {
    bl_DamageDelegate::OnDamageEvent.Remove(this, &DamageHudFeed::Damaged);
    bl_DamageDelegate::OnIndicator.Remove(this, &DamageHudFeed::Indicated);
}

void DamageHudFeed::Damaged(bl_DamageInfo info) {
    // The display is looked up per event; with none present the entry is dropped.
    if (DamageHud::Instance) DamageHud::Instance->OnDamage(info.Damage);
}

void DamageHudFeed::Indicated(bl_IndicatorInfo info) {
    if (DamageHud::Instance) DamageHud::Instance->OnIndicator(info.Direction, info.TimeToShow);
}
