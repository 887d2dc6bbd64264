#pragma once
#include "engine/core/Behaviour.hpp"

// Pays a claimed daily reward to the player: a weapon becomes owned, coins are added.
class IntegrationDailyRewards : public Behaviour {
  public:
    void OnEnable() override;
    void OnDisable() override;

    // day counts from 1.
    void OnClaimPrizeDailyRewards(int day);
};
