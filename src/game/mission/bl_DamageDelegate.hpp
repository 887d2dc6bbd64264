#pragma once
#include "engine/core/Event.hpp"
#include "game/mission/bl_DamageInfo.hpp"
#include "game/mission/bl_IndicatorInfo.hpp"

// Where damage, death and hit directions are announced to the HUD's damage display.
class bl_DamageDelegate {
  public:
    bl_DamageDelegate() = delete;

    static inline Event<bl_IndicatorInfo> OnIndicator;
    static inline Event<bl_DamageInfo> OnDamageEvent;
    static inline Event<> OnDieEvent;

    static void NewEntry(bl_IndicatorInfo _info) { OnIndicator.Invoke(_info); }
    static void OnDamage(bl_DamageInfo info) { OnDamageEvent.Invoke(info); }
    static void OnDie() { OnDieEvent.Invoke(); }
};
