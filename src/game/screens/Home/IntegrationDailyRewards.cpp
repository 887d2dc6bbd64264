/*
 * Turns a claimed daily reward into saved player state. While enabled, the component listens to
 * the rewards package's claim event, looks up that day's prize, then either marks a weapon as
 * owned or adds coins, and saves the preferences.
 */
#include "game/screens/Home/IntegrationDailyRewards.hpp"

#include "engine/core/IfPresent.hpp"
#include "engine/platform/Debug.hpp"
#include "engine/platform/PlayerPrefs.hpp"
#include "game/data/WeaponTable.hpp"
#include "game/screens/SharedPanels/TopBarWidget.hpp"
#include "game/state/Prefs.hpp"
#include "kit/rewards/DailyRewards.hpp"

#include <string>

namespace {
// What a weapon the player already owns pays instead: its price in the shop.
std::int32_t CoinValueOf(const std::string& weaponId) {
    // An id with no row in the table is worth 0 coins.
    for (const WeaponRow& row : WeaponTable())
        if (weaponId == row.id) return row.price;
    return 0;
}
} // namespace

void IntegrationDailyRewards::OnEnable() {
    DailyRewards::OnClaimPrize.Add(this, &IntegrationDailyRewards::OnClaimPrizeDailyRewards);
}

void IntegrationDailyRewards::OnDisable() {
    DailyRewards::OnClaimPrize.Remove(this, &IntegrationDailyRewards::OnClaimPrizeDailyRewards);
}

void IntegrationDailyRewards::OnClaimPrizeDailyRewards(int day) {
    const DailyRewards* package = DailyRewards::Instance.get();
    if (!package) {
        Debug::LogError("IntegrationDailyRewards: no daily-reward package to ask for day " +
                        std::to_string(day));
        return;
    }
    const Reward prize = package->GetReward(day);
    Debug::Log(prize.unit);
    Debug::Log(std::to_string(prize.reward));
    const bool weapon = prize.IsWeapon();
    // A weapon that is already owned falls through to the coin branch and pays its shop price,
    // while a coin prize pays its own amount. Only that branch changes the balance, hence the top
    // bar refresh there.
    if (weapon && Prefs::IsLocked.Get(prize.unit) != Prefs::Owned) {
        Prefs::IsLocked.Set(prize.unit, Prefs::Owned);
    } else {
        Prefs::Coins.Add(weapon ? CoinValueOf(prize.unit) : prize.reward);
        IfPresent(&TopBarWidget::Refresh);
    }
    Prefs::MyRewardKey.Add(prize.reward);
    PlayerPrefs::Save();
}
