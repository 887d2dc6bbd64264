/*
 * Relays damage events to the DamageHud, subscribing on enable and unsubscribing the same two
 * handlers on disable. The handlers unpack the event structs, so the display needs only plain
 * values.
 */
#include "game/mission/DamageHudFeed.hpp"

#include "engine/core/IfPresent.hpp"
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
    // Only the amount is passed on; direction travels with the separate indicator event.
    IfPresent(&DamageHud::OnDamage, info.Damage);
}

void DamageHudFeed::Indicated(bl_IndicatorInfo info) {
    IfPresent(&DamageHud::OnIndicator, info.Direction, info.TimeToShow);
}
