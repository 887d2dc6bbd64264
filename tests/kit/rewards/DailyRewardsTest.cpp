/*
 * Checks when a daily reward can be claimed, what a claim stores, and which events the rewards
 * package raises. The clock is replaced by one that returns now, and the preferences live in
 * memory, so a test sets the time and the stored entries itself. The timing works from the last
 * claimed day and the time of that claim, both kept under KitKeys. Some tests call
 * DailyRewardTiming directly, while others go through a package made from a calendar.
 */
#include "kit/rewards/DailyRewards.hpp"
#include "engine/core/EngineCore.hpp"
#include "engine/platform/Debug.hpp"
#include "engine/platform/PlayerPrefs.hpp"
#include "kit/KitKeys.hpp"
#include "kit/rewards/DailyRewardView.hpp"
#include "kit/rewards/TestCalendar.hpp"

#include <gtest/gtest.h>
#include <string>

namespace {
constexpr std::int64_t Hour = 60 * 60;
constexpr std::int64_t Day = 24 * Hour;
constexpr std::int64_t Start = 1714564800; // 2024-05-01T12:00:00Z

struct DailyRewardsTest : ::testing::Test {
    // Needs 64 bits: the case that jumps 40 * 365 days ahead reaches 1714564800 + 1261440000 =
    // 2976004800, past the top of a signed 32-bit number.
    std::int64_t now = Start;
    void SetUp() override {
        Engine::Reset();
        PlayerPrefs::UseStore(std::make_unique<MemoryPreferenceStore>());
        DailyRewardTiming::clock = [this] { return now; };
    }
    void TearDown() override {
        // The static clock holds this, so it is cleared before the fixture goes.
        DailyRewardTiming::clock = nullptr;
        Engine::Reset();
    }
};

// One step of a player's week: move the wall clock, try to claim, see what happens.
struct Attempt {
    // Seconds added to now before the claim is tried. Negative values turn the clock back.
    std::int64_t clockMove;
    int claimedDay; // 0: refused
    // Seconds left as Status reports them after the attempt: a full Day after a successful claim,
    // and the remainder after a refused one.
    std::int64_t waitAfter;
};

struct TimingCase {
    const char* name;
    std::vector<Attempt> attempts;
};

class ClaimTiming : public DailyRewardsTest, public ::testing::WithParamInterface<TimingCase> {};
} // namespace

TEST_P(ClaimTiming, OneClaimPerDayOfWallClock) {
    int step = 0;
    for (const Attempt& a : GetParam().attempts) {
        now += a.clockMove;
        EXPECT_EQ(DailyRewardTiming::Claim(), a.claimedDay) << "attempt " << step;
        // Read after Claim, so it also shows that a refused attempt does not start the wait again
        // while the clock runs forward.
        EXPECT_EQ(DailyRewardTiming::Status().secondsUntilNext, a.waitAfter) << "attempt " << step;
        ++step;
    }
}

// In tooEarly, a try after Day - 60 is refused with 60 left, and 60 seconds later day 2 is given.
// When the clock goes back 3 days, the wait is one Day and not four, because the claim then counts
// as made at the new time; after Day - Hour an Hour is left, and then day 2 comes. The jump of 40
// years follows the same rule. A long absence skips no days, and day 7 is followed by day 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClaimTiming,
    ::testing::Values(
        TimingCase{"firstClaimIsDayOne", {{0, 1, Day}}},
        TimingCase{"tooEarly", {{0, 1, Day}, {Day - 60, 0, 60}, {60, 2, Day}}},
        TimingCase{"longAbsenceStillGivesTheNextDay", {{0, 1, Day}, {10 * Day, 2, Day}}},
        TimingCase{"daySevenWrapsToDayOne",
                   {{0, 1, Day},
                    {Day, 2, Day},
                    {Day, 3, Day},
                    {Day, 4, Day},
                    {Day, 5, Day},
                    {Day, 6, Day},
                    {Day, 7, Day},
                    {Day, 1, Day},
                    {Day, 2, Day}}},
        TimingCase{"clockMovedBackGivesNoFreeClaim",
                   {{0, 1, Day}, {-3 * Day, 0, Day}, {Day - Hour, 0, Hour}, {Hour, 2, Day}}},
        TimingCase{"clockSetForwardOnceWaitsADayNotDecades",
                   {{0, 1, Day},
                    {40 * 365 * Day, 2, Day},
                    {-40 * 365 * Day, 0, Day},
                    {Day - Hour, 0, Hour},
                    {Hour, 3, Day}}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(DailyRewardsTest, AClaimStampedCenturiesAheadCountsAsMadeNow) {
    PlayerPrefs::SetInt(KitKeys::LastReward, 2);
    PlayerPrefs::SetString(KitKeys::LastRewardTime, "2999-01-01T00:00:00Z");
    // Asking for the status is enough to correct the stamp: the next line finds the stored time
    // already replaced by the present one, although nothing has been claimed.
    EXPECT_EQ(DailyRewardTiming::Status().secondsUntilNext, Day);
    EXPECT_EQ(PlayerPrefs::GetString(KitKeys::LastRewardTime, ""), "2024-05-01T12:00:00Z");
    now += Day;
    // Only the time was corrected. The stored day 2 is kept, so the next claim gives 3.
    EXPECT_EQ(DailyRewardTiming::Claim(), 3);
}

TEST_F(DailyRewardsTest, DebugTimeShiftsTheClock) {
    ASSERT_EQ(DailyRewardTiming::Claim(), 1);
    // The stored offset is in seconds and is added to the clock. now itself stays put, so the
    // offset alone makes up the day's wait.
    PlayerPrefs::SetInt(KitKeys::DebugTime, static_cast<std::int32_t>(Day));
    EXPECT_TRUE(DailyRewardTiming::Status().canClaim);
    EXPECT_EQ(DailyRewardTiming::Claim(), 2);
}

TEST_F(DailyRewardsTest, ClaimStoresTheDayAndTheUtcTime) {
    ASSERT_EQ(DailyRewardTiming::Claim(), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(KitKeys::LastReward, 0), 1);
    EXPECT_EQ(PlayerPrefs::GetString(KitKeys::LastRewardTime, ""), "2024-05-01T12:00:00Z");
}

TEST_F(DailyRewardsTest, UnreadableStoredEntriesAreTakenAsAbsentAndLogged) {
    // The sink has to exist before the package is made, or an error logged during its start would
    // be missed.
    CapturingLogSink log;
    PlayerPrefs::SetInt(KitKeys::LastReward, 42);
    PlayerPrefs::SetString(KitKeys::LastRewardTime, "tomorrow");
    MakeDailyRewards(TestCalendar());
    Engine::Step(1.0f / 60);
    // The two bad entries, a day outside 1 to 7 and a text that is no time, lead to one error in
    // total. The claim below then gives day 1, as with an empty store.
    EXPECT_EQ(log.CountErrors(), 1u);
    EXPECT_EQ(DailyRewardTiming::Claim(), 1);
}

TEST_F(DailyRewardsTest, PackageRaisesAvailableThenPrizeThenClaimed) {
    std::vector<std::string> heard;
    auto available = DailyRewards::OnRewardAvailable.Add([&] { heard.push_back("available"); });
    auto prize = DailyRewards::OnClaimPrize.Add(
        [&](int day) { heard.push_back("prize " + std::to_string(day)); });
    auto claimed = DailyRewards::OnRewardClaimed.Add([&] { heard.push_back("claimed"); });
    auto* package = MakeDailyRewards(TestCalendar())->GetComponent<DailyRewards>();
    EXPECT_EQ(DailyRewards::Instance.get(), package);

    // Two steps in a row show that "available" is raised once when a reward becomes ready, not on
    // each frame. The pair after the next day checks the same.
    Engine::Step(1.0f / 60);
    Engine::Step(1.0f / 60);
    EXPECT_TRUE(package->ClaimPrize());
    // A second claim on the same day is refused and adds nothing to heard.
    EXPECT_FALSE(package->ClaimPrize());
    Engine::Step(1.0f / 60);
    now += Day;
    Engine::Step(1.0f / 60);
    Engine::Step(1.0f / 60);
    EXPECT_EQ(heard, (std::vector<std::string>{"available", "prize 1", "claimed", "available"}));

    // The handlers refer to the local heard, so they are removed before it goes out of scope.
    DailyRewards::OnRewardAvailable.Remove(available);
    DailyRewards::OnClaimPrize.Remove(prize);
    DailyRewards::OnRewardClaimed.Remove(claimed);
}

TEST_F(DailyRewardsTest, GetRewardGivesTheDaysRecord) {
    auto* package = MakeDailyRewards({{"Coins", 100},
                                      {"Coins", 200},
                                      {"Coins", 300},
                                      Reward::Weapon("UZI"),
                                      {"Coins", 500},
                                      {"Coins", 600},
                                      Reward::Weapon("M4")})
                        ->GetComponent<DailyRewards>();
    EXPECT_EQ(package->GetReward(1), (Reward{"Coins", 100}));
    EXPECT_EQ(package->GetReward(4), (Reward::Weapon("UZI")));
    EXPECT_EQ(package->GetReward(7), (Reward::Weapon("M4")));
    // Created after the good lookups, so the count covers just the two days outside 1 to 7. Each
    // of those gives an empty Reward and one error.
    CapturingLogSink log;
    EXPECT_EQ(package->GetReward(0), Reward{});
    EXPECT_EQ(package->GetReward(8), Reward{});
    EXPECT_EQ(log.CountErrors(), 2u);
}
