/*
 * Turns the polled state of DailyRewardTiming into events for the menus. Update compares each
 * frame with the one before, so OnRewardAvailable is raised once per change to claimable, not
 * every frame. ClaimPrize stores the claim before raising its events, so listeners already see the
 * next day in Status.
 */
#include "kit/rewards/DailyRewards.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/platform/Debug.hpp"

#include <string>

Reward DailyRewards::GetReward(int day) const {
    if (day < 1 || day > static_cast<int>(rewards.size())) {
        Debug::LogError("DailyRewards: no reward for day " + std::to_string(day));
        return {};
    }
    return rewards[static_cast<std::size_t>(day - 1)];
}

bool DailyRewards::ClaimPrize() {
    const int day = DailyRewardTiming::Claim();
    if (day == 0) return false;
    wasAvailable = false;
    OnClaimPrize.Invoke(day);
    OnRewardClaimed.Invoke();
    return true;
}

void DailyRewards::Awake() {
    // The first package to wake stays the instance while it exists; later ones do not replace it.
    if (!Instance) Instance = this;
    if (rewards.size() != static_cast<std::size_t>(DailyRewardTiming::Days))
        Debug::LogError("DailyRewards on " + gameObject->name + ": the table needs " +
                        std::to_string(DailyRewardTiming::Days) + " days");
}

void DailyRewards::Start() {
    if (Status().storedDataBad)
        Debug::LogError("DailyRewards: unreadable stored entries taken as absent");
}

void DailyRewards::Update() {
    const bool available = Status().canClaim;
    if (available && !wasAvailable) OnRewardAvailable.Invoke();
    wasAvailable = available;
}
