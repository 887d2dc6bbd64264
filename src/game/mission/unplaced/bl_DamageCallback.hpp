#pragma once
#include "engine/core/Behaviour.hpp"
#include "game/mission/bl_DamageInfo.hpp"

// A plain health value that takes hits, announces each one and dies once.
class bl_DamageCallback : public Behaviour {
  public:
    float Health = 100.0f;
    bool isDie = false;

    void OnDamage(bl_DamageInfo info);
};
