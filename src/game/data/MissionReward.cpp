/*
 * Works out a mission's payout. Won and Failed both go through Tally, which fills in each figure
 * and then the total; they differ only in the bonus and in whether time pays. DrawBonus is
 * separate, so the caller draws the points first and hands them to Won.
 */
#include "game/data/MissionReward.hpp"

#include "engine/core/Random.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
using Limits = std::numeric_limits<std::int32_t>;

std::int32_t Clamped(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

// Whole seconds, the fraction dropped; nothing left pays nothing.
std::int32_t WholeSeconds(float seconds) {
    // Written as a negated test so that NaN also ends here and pays 0.
    if (!(seconds > 0)) return 0;
    // A float this large does not fit in 32 bits, and converting it would be undefined.
    if (seconds >= static_cast<float>(Limits::max())) return Limits::max();
    return static_cast<std::int32_t>(std::trunc(seconds));
}

// Sums stop at the largest coin figure instead of wrapping round to a debt.
MissionReward Tally(std::int32_t kills, std::int32_t headshots, std::int32_t bonus,
                    float secondsLeft, bool paysTime, std::int32_t coinsPerKill) {
    MissionReward reward;
    reward.kills = kills;
    reward.headshots = headshots;
    reward.bonus = bonus;
    reward.secondsLeft = secondsLeft > 0 ? secondsLeft : 0;
    // Widened before multiplying: 20,000,000 kills at 200 would overflow 32 bits, and Clamped can
    // only cap a product that is still correct.
    const auto rate = static_cast<std::int64_t>(coinsPerKill);
    reward.killsCoins = Clamped(rate * kills);
    reward.headshotCoins = Clamped(rate * headshots);
    reward.bonusCoins = Clamped(rate * bonus);
    reward.timeCoins = paysTime ? WholeSeconds(secondsLeft) : 0;
    reward.total = Clamped(std::int64_t{reward.killsCoins} + reward.headshotCoins +
                           reward.bonusCoins + reward.timeCoins);
    return reward;
}
} // namespace

// With 10 kills, 3 headshots, 1 bonus point and 45.7 s left at 200 coins: 2000 + 600 + 200 + 45 =
// 2845.
MissionReward MissionReward::Won(std::int32_t kills, std::int32_t headshots, std::int32_t bonus,
                                 float secondsLeft, std::int32_t coinsPerKill) {
    return Tally(kills, headshots, bonus, secondsLeft, true, coinsPerKill);
}

MissionReward MissionReward::Failed(std::int32_t kills, std::int32_t headshots, float secondsLeft,
                                    std::int32_t coinsPerKill) {
    return Tally(kills, headshots, 0, secondsLeft, false, coinsPerKill);
}

std::int32_t MissionReward::DrawBonus() {
    // The end is exclusive, so the draw is 0 or 1, worth 0 or 200 coins at the default rate.
    return Random::Range(0, BonusDrawEnd);
}
