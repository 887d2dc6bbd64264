#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/core/Event.hpp"
#include "kit/rewards/DailyRewardTiming.hpp"
#include "kit/rewards/Reward.hpp"

#include <vector>

// The daily-reward package: its reward table, the claim and the notifications the menus
// listen to. Its view (DailyRewardView) shows the days and the claim button.
class DailyRewards : public Behaviour {
  public:
    static inline Ref<DailyRewards> Instance;
    // A reward became claimable (also raised on the first frame when one already is).
    static inline Event<> OnRewardAvailable;
    // After a claim, once the prize has been handed out.
    static inline Event<> OnRewardClaimed;
    // The claimed day, counted from 1; raised before OnRewardClaimed.
    static inline Event<int> OnClaimPrize;

    // Seven entries, day 1 first: the game's calendar.
    std::vector<Reward> rewards;

    // The record of day 1..7; an empty record (and an error line) for any other day.
    Reward GetReward(int day) const;
    DailyRewardStatus Status() const { return DailyRewardTiming::Status(); }
    // Claims the due reward; false when none is due.
    bool ClaimPrize();

    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    bool wasAvailable = false;
};
