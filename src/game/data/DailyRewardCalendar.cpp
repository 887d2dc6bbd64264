#include "game/data/DailyRewardCalendar.hpp"

#include "game/data/WeaponTable.hpp"

std::vector<Reward> DailyRewardCalendar() {
    return {{"Coins", 100}, {"Coins", 200}, {"Coins", 300},     {WeaponId::MP5, 1},
            {"Coins", 500}, {"Coins", 750}, {WeaponId::M4A1, 1}};
}
