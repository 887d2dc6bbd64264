/*
 * Draws the reward calendar from the DailyRewards instance and passes the button's click on to it.
 * Refresh reads the status anew each time and stores nothing, so cells, button and countdown agree
 * with one another. It runs every frame for the countdown, while the pictures, which need a
 * resource lookup, are set when the view is enabled. Without a package Refresh leaves the widgets
 * as they are.
 */
#include "kit/rewards/DailyRewardView.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/IfPresent.hpp"
#include "engine/platform/Resources.hpp"
#include "kit/rewards/DailyRewards.hpp"

#include <cstdio>
#include <string>

namespace {
std::string Describe(const Reward& reward) {
    return reward.IsWeapon() ? reward.unit : std::to_string(reward.reward) + " " + reward.unit;
}

std::string Clock(std::int64_t seconds) {
    char text[32];
    // Hours are not wrapped into days: a full interval of 86400 seconds prints 24:00:00, and 3661
    // seconds print 01:01:01.
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}
} // namespace

void DailyRewardView::Refresh() {
    DailyRewards* package = DailyRewards::Instance.get();
    if (!package) return;
    const DailyRewardStatus status = package->Status();
    for (std::size_t i = 0; i < dayCells.size(); ++i) {
        const int day = static_cast<int>(i) + 1;
        Color color = Later;
        // After day 7 is claimed nextDay is 1 again, so no cell counts as claimed and the row
        // starts over.
        if (day < status.nextDay)
            color = Claimed;
        else if (day == status.nextDay)
            color = status.canClaim ? Claimable : Upcoming;
        if (dayCells[i]) dayCells[i]->color = color;
        if (i < dayTexts.size() && dayTexts[i]) {
            dayTexts[i]->text =
                "Day " + std::to_string(day) + "\n" + Describe(package->GetReward(day));
            dayTexts[i]->color = color == Claimable ? TextOnClaimable : TextOnDark;
        }
    }
    if (claimButton) claimButton->interactable = status.canClaim;
    if (timerText)
        timerText->text = status.canClaim ? "Your reward is ready!"
                                          : "Next reward in " + Clock(status.secondsUntilNext);
}

void DailyRewardView::ShowPictures() {
    DailyRewards* package = DailyRewards::Instance.get();
    for (std::size_t i = 0; i < dayPictures.size(); ++i) {
        Image* picture = dayPictures[i].get();
        if (!picture) continue;
        // The default Reward is of the coins kind, so without a package every picture is switched
        // off.
        const Reward reward = package ? package->GetReward(static_cast<int>(i) + 1) : Reward{};
        const std::string path = reward.IsWeapon() && !weaponPictureFolder.empty()
                                     ? weaponPictureFolder + reward.unit
                                     : std::string();
        // A picture that cannot be loaded would be a blank plate: the cell shows instead.
        const bool found = !path.empty() && Resources::Exists(path);
        picture->spritePath = found ? path : std::string();
        picture->SetEnabled(found);
    }
}

void DailyRewardView::ClaimClicked() {
    // The claim's result is not needed: Refresh reads the stored state again, whether or not a
    // reward was due.
    IfPresent(&DailyRewards::ClaimPrize);
    Refresh();
}

void DailyRewardView::OnEnable() {
    if (claimButton) claimButton->onClick.AddListener(this, &DailyRewardView::ClaimClicked);
    ShowPictures();
    Refresh();
}

void DailyRewardView::OnDisable() {
    // Undoes the AddListener of OnEnable, so closing and reopening the view does not pile up
    // listeners.
    if (claimButton) claimButton->onClick.RemoveListener(this, &DailyRewardView::ClaimClicked);
}

void DailyRewardView::Update() {
    Refresh();
}
