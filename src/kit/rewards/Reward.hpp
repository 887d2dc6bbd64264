#pragma once
#include <string>
#include <utility>

// One day of the reward table: an amount of coins, or a weapon whose Id is the unit (its
// amount 1, counted in the running sum of rewards). The kind is told, never guessed from the
// amount.
struct Reward {
    enum class Kind { Coins, Weapon };

    std::string unit;
    int reward = 0;
    Kind kind = Kind::Coins;

    static Reward Weapon(std::string id) { return {std::move(id), 1, Kind::Weapon}; }
    bool IsWeapon() const { return kind == Kind::Weapon; }
    bool operator==(const Reward&) const = default;
};
