/*
 * Lists the prizes in day order; days 4 and 7 give weapons by their table ids, the rest coins.
 */
#include "game/data/DailyRewardCalendar.hpp"

#include "game/data/WeaponTable.hpp"

std::vector<Reward> DailyRewardCalendar() {
    return {{"Coins", 100},
            {"Coins", 200},
            {"Coins", 300},
            Reward::Weapon(WeaponId::MP5),
            {"Coins", 500},
            {"Coins", 750},
            Reward::Weapon(WeaponId::M4A1)};
}
