#pragma once
#include "kit/rewards/Reward.hpp"

#include <vector>

// The daily reward's seven days, day 1 first: coins, or one weapon of the weapon table.
std::vector<Reward> DailyRewardCalendar();
