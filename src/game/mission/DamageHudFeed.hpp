#pragma once
#include "engine/core/Behaviour.hpp"
#include "game/mission/bl_DamageInfo.hpp"
#include "game/mission/bl_IndicatorInfo.hpp"

// Passes the damage hub's entries to the kit's damage display (red screen, hit marks) while
// it is enabled.
class DamageHudFeed : public Behaviour {
  public:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Damaged(bl_DamageInfo info);
    void Indicated(bl_IndicatorInfo info);
};
