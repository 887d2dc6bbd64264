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
    // A claim stamped in the future (the clock was set forward, or is now set back) is taken
    // as made now, and stored so: the wait is one interval from here, never centuries, and a
    // clock set back gives no claim before a whole interval has passed.
    const std::int64_t now = Now();
    std::int64_t claimed = *last;
    if (claimed > now) {
        claimed = now;
        PlayerPrefs::SetString(KitKeys::LastRewardTime, UtcTime::Format(now));
    }
    status.secondsUntilNext = std::max<std::int64_t>(0, claimed + ClaimInterval - now);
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
