#pragma once
#include "kit/rewards/Reward.hpp"

#include <vector>

// A week for the kit's tests: coins on five days, a picture-bearing prize on days 4 and 7. The
// prizes are named after pictures every build has (the minimap's marks), so the view can show
// them from the folder "Minimap/".
inline std::vector<Reward> TestCalendar() {
    return {{"Coins", 100}, {"Coins", 200}, {"Coins", 300},          Reward::Weapon("Enemy"),
            {"Coins", 500}, {"Coins", 750}, Reward::Weapon("Player")};
}
