#pragma once
#include <string>

// One day of the reward table: an amount of coins ("Coins", reward > 1), or a weapon whose
// Id is the unit with reward 1.
struct Reward {
    std::string unit;
    int reward = 0;
    bool operator==(const Reward&) const = default;
};
