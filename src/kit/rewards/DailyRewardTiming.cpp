#include "kit/rewards/DailyRewardTiming.hpp"

#include "engine/platform/PlayerPrefs.hpp"
#include "kit/KitKeys.hpp"
#include "kit/timing/UtcTime.hpp"

#include <algorithm>

std::int64_t DailyRewardTiming::Now() {
    const std::int64_t wall = clock ? clock() : UtcTime::Now();
    return wall + PlayerPrefs::GetInt(KitKeys::DebugTime, 0);
}

DailyRewardStatus DailyRewardTiming::Status() {
    DailyRewardStatus status;
    int lastDay = PlayerPrefs::GetInt(KitKeys::LastReward, 0);
    if (lastDay < 0 || lastDay > Days) {
        status.storedDataBad = true;
        lastDay = 0;
    }
    status.nextDay = lastDay % Days + 1;

    if (!PlayerPrefs::HasKey(KitKeys::LastRewardTime)) {
        status.canClaim = true;
        return status;
    }
    const auto last = UtcTime::Parse(PlayerPrefs::GetString(KitKeys::LastRewardTime, ""));
    if (!last) {
        status.storedDataBad = true;
        status.canClaim = true;
        return status;
    }
    // A clock set back before the last claim only lengthens the wait: the next claim is due
    // 24 hours after the stored claim, never earlier.
    const std::int64_t due = *last + ClaimInterval;
    status.secondsUntilNext = std::max<std::int64_t>(0, due - Now());
    status.canClaim = status.secondsUntilNext == 0;
    return status;
}

int DailyRewardTiming::Claim() {
    const DailyRewardStatus status = Status();
    if (!status.canClaim) return 0;
    PlayerPrefs::SetInt(KitKeys::LastReward, status.nextDay);
    PlayerPrefs::SetString(KitKeys::LastRewardTime, UtcTime::Format(Now()));
    PlayerPrefs::Save();
    return status.nextDay;
}
