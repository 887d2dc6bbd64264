/*
 * Pays out a claimed daily reward. While enabled it listens for the claim event, looks up that
 * day's prize, then either marks a weapon as owned or adds coins, and saves.
 */
#include "game/menus/IntegrationDailyRewards.hpp"

#include "engine/platform/Debug.hpp"
#include "engine/platform/PlayerPrefs.hpp"
#include "game/menus/TopBarWidget.hpp"
#include "game/state/Prefs.hpp"
#include "kit/rewards/DailyRewards.hpp"

#include <string>

namespace {
// A reward of exactly one is a weapon whose Id is the unit; any other amount is coins.
constexpr int WeaponReward = 1;
} // namespace

void IntegrationDailyRewards::OnEnable() {
    DailyRewards::OnClaimPrize.Add(this, &IntegrationDailyRewards::OnClaimPrizeDailyRewards);
}

void IntegrationDailyRewards::OnDisable() {
    // Must name the same object and method as OnEnable, or the subscription would outlive the
    // disabled component.
    DailyRewards::OnClaimPrize.Remove(this, &IntegrationDailyRewards::OnClaimPrizeDailyRewards);
}

void IntegrationDailyRewards::OnClaimPrizeDailyRewards(int day) {
    if (!DailyRewards::Instance) {
        Debug::LogError("IntegrationDailyRewards: no daily-reward package to ask for day " +
                        std::to_string(day));
        return;
    }
    const Reward prize = DailyRewards::Instance->GetReward(day);
    Debug::Log(prize.unit);
    Debug::Log(std::to_string(prize.reward));
    // The amount alone decides, so a coin prize of exactly 1 would be taken for a weapon called
    // "Coins".
    if (prize.reward == WeaponReward) {
        Prefs::IsLocked.Set(prize.unit, Prefs::Owned);
    } else {
        Prefs::Coins.Add(prize.reward);
        if (TopBarWidget::Instance) TopBarWidget::Instance->Refresh();
    }
    // Counts both kinds of prize: 500 coins add 500, a weapon adds 1.
    Prefs::MyRewardKey.Add(prize.reward);
    PlayerPrefs::Save();
}
