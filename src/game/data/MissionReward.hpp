#pragma once
#include <cstdint>

// What a mission pays: every figure of the result screen's tally, worked out from the
// mission's kills, headshots, bonus draw and the seconds left on the countdown.
struct MissionReward {
    // Coins per kill, per headshot and per bonus point.
    static constexpr std::int32_t CoinsPerKill = 200;
    // A won mission draws its bonus points from 0 up to, not including, this.
    static constexpr std::int32_t BonusDrawEnd = 2;

    std::int32_t kills = 0;
    std::int32_t killsCoins = 0;
    std::int32_t headshots = 0;
    std::int32_t headshotCoins = 0; // a headshot kill is paid again here
    std::int32_t bonus = 0;
    std::int32_t bonusCoins = 0;
    float secondsLeft = 0;
    std::int32_t timeCoins = 0; // one per whole second left
    std::int32_t total = 0;

    // A won mission pays its kills, headshots, bonus and every whole second left.
    static MissionReward Won(std::int32_t kills, std::int32_t headshots, std::int32_t bonus,
                             float secondsLeft, std::int32_t coinsPerKill = CoinsPerKill);
    // The bonus points of a won mission, drawn from the game's random generator.
    static std::int32_t DrawBonus();
    // A failed one pays its kills and headshots; the seconds left are shown, not paid.
    static MissionReward Failed(std::int32_t kills, std::int32_t headshots, float secondsLeft,
                                std::int32_t coinsPerKill = CoinsPerKill);

    bool operator==(const MissionReward&) const = default;
};
