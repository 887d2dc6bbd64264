/*
 * Runs the leaderboard's cycle of showing, refreshing and hiding. Show brings the panel to the
 * front and starts a refresh, which swaps the rows for the loading label and, RefreshSeconds
 * later, raises OnRefreshRanks and swaps them back.
 */
#include "game/screens/Ranking/RankingWidget.hpp"

#include "engine/core/IfPresent.hpp"
#include "engine/ui/UiBuilder.hpp"
#include "game/screens/SharedPanels/TopBarWidget.hpp"
#include "kit/timing/DelayedCall.hpp"

void RankingWidget::Awake() {
    RegisterFirst(Instance, this);
}

void RankingWidget::OnEnable() {
    // The tabs have nothing of their own to sort by: each of them only refreshes.
    UiBuilder::Wire(TalentButton, this, &RankingWidget::RefreshButtonClickHandler);
    UiBuilder::Wire(KillsButton, this, &RankingWidget::RefreshButtonClickHandler);
    UiBuilder::Wire(HeadshotButton, this, &RankingWidget::RefreshButtonClickHandler);
    UiBuilder::Wire(refreshButton, this, &RankingWidget::RefreshButtonClickHandler);
    UiBuilder::Wire(BackButton, this, &RankingWidget::Hide);
}

void RankingWidget::OnDisable() {
    if (BackButton) BackButton->onClick.RemoveAllListeners();
}

void RankingWidget::Show() {
    IfPresent(&TopBarWidget::Show);
    BringToFront();
    if (rankingWidget) rankingWidget->SetActive(true);
    RefreshButtonClickHandler();
}

void RankingWidget::Hide() {
    if (rankingWidget) rankingWidget->SetActive(false);
}

// A second tap does not extend the first: with taps at 0 and 0.6 s the rows return at 1.0 s and
// refill at 1.6 s.
void RankingWidget::RefreshButtonClickHandler() {
    if (contentGo) contentGo->SetActive(false);
    if (loadingGo) loadingGo->SetActive(true);
    // Closing the screen does not stop it; leaving the scene does.
    DelayedCall::Run(
        RefreshSeconds,
        [this] {
            // Hidden rows hear this too, as they subscribe in Awake and not in OnEnable.
            OnRefreshRanks.Invoke();
            if (contentGo) contentGo->SetActive(true);
            if (loadingGo) loadingGo->SetActive(false);
        },
        this);
}
