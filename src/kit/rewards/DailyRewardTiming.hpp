#pragma once
#include <cstdint>
#include <functional>

struct DailyRewardStatus {
    bool canClaim = false;
    int nextDay = 1;                   // the day the next claim gives, 1..7
    std::int64_t secondsUntilNext = 0; // 0 while a claim is possible
    bool storedDataBad = false;        // an unreadable entry was taken as absent
};

// The daily reward's timing, kept in the kit's own keys: "LastReward" (last claimed day,
// 0 = none), "LastRewardTime" (UTC text of that claim) and "DebugTime" (seconds added to the
// clock, for testing). One claim per 24 hours of wall-clock time; day 7 wraps to day 1.
class DailyRewardTiming {
  public:
    static constexpr std::int64_t ClaimInterval = 24 * 60 * 60;
    static constexpr int Days = 7;

    // The wall clock, in UTC seconds; tests put their own in.
    static inline std::function<std::int64_t()> clock;

    static std::int64_t Now();
    static DailyRewardStatus Status();
    // Stores the claim and returns its day; 0 (and nothing stored) when none is due.
    static int Claim();
};
