// Many missions in a row through the real menus, left every way a player leaves them: at each
// return to the home screen the game holds as many live objects and subscriptions as at the
// first return, so nothing piles up over a long session.
#include "LaunchedGame.hpp"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct Held {
    std::size_t objects = 0;
    std::size_t subscriptions = 0;
    bool operator==(const Held&) const = default;
};

void PrintTo(const Held& level, std::ostream* os) {
    *os << level.objects << " objects, " << level.subscriptions << " subscriptions";
}

class MenuReturnSoak : public LaunchedGame {
  protected:
    static Held Now() { return {LiveObjectCount(), LiveSubscriptionCount()}; }

    // The pause input for a frame; the popup's interstitial closes by itself.
    static bool Pause() {
        Input::SetButton("Pause", true);
        Step();
        Input::SetButton("Pause", false);
        Step();
        const bool shown = IsShown("PausePopupWidgetRoot");
        StepSeconds(2.5f);
        return shown;
    }
    static bool Die() {
        FPSPlayer::Instance->ApplyDamage(1e6f, FPSPlayer::Instance->transform->position());
        StepSeconds(0.5f);
        const bool shown = IsShown("PlayerWonWidgit");
        StepSeconds(2.5f); // the interstitial closes by itself
        return shown;
    }
};

struct Move {
    const char* what;
    std::function<bool()> take; // false when it did not take
};

// From the home screen back to it.
struct Round {
    const char* name;
    std::vector<Move> moves;
};

TEST_F(MenuReturnSoak, EveryReturnToTheMenuHoldsWhatTheFirstHeld) {
    const Move enter{"enter level 1-1", [] { return static_cast<bool>(EnterFirstLevel()); }};
    const Move win{"win", [] { return WinTheMission(); }};
    const Move die{"die", [] { return Die(); }};
    const auto tap = [](const char* name, float seconds) {
        return Move{name, [=] { return TapShown(name, seconds); }};
    };
    const std::vector<Round> rounds{
        {"won, then Back", {enter, win, tap("BackButton", 2.5f)}},
        {"died, then the result's Shop button, which opens the shop, and the shop's Back",
         {enter, die, tap("BackButton", 2.5f), tap("BackButton", 0.5f)}},
        {"won, Next, then the pause popup's main menu",
         {enter,
          win,
          tap("NextButton", 2.5f),
          tap("playButton", 0.1f),
          {"pause", [] { return Pause(); }},
          tap("PrivacyButton", 2.5f)}},
        {"died, Retry, won, then Back",
         {enter, die, tap("NextButton", 2.5f), tap("playButton", 0.1f), win,
          tap("BackButton", 2.5f)}},
    };
    Launch();
    std::vector<Held> returns;
    for (int pass = 0; pass < 3; ++pass)
        for (const Round& round : rounds) {
            SCOPED_TRACE(std::string(round.name) + ", pass " + std::to_string(pass));
            for (const Move& move : round.moves)
                ASSERT_TRUE(move.take()) << move.what;
            Step(); // the end of the frame frees what the last scene left
            ASSERT_TRUE(IsShown("HomeScreenWidgetRoot"));
            returns.push_back(Now());
            EXPECT_EQ(returns.back(), returns.front());
        }
}
} // namespace
