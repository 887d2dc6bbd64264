#pragma once
// A bot that plays missions through the real menus: home, map, briefing, the fight (with
// the player's own input axes and buttons), the result, and round again. Before every
// frame it looks at what the game shows and does what a player would do there. It prints a
// line per mission, and the live counts each time it is back on the home screen. It ends on
// the home screen after the last mission.
#include "app/autoplay/AutoplayScreen.hpp"
#include "app/autoplay/CampaignCursor.hpp"
#include "app/autoplay/FightPilot.hpp"
#include "app/autoplay/NamedObjects.hpp"
#include "engine/core/Object.hpp"
#include "game/mission/PlayerWonHandler.hpp"

#include <optional>
#include <ostream>
#include <string>

class Button;

class Autoplayer {
  public:
    // Game seconds (unscaled) without progress after which the bot gives up.
    static constexpr double StuckSeconds = 60.0;
    // Real seconds between two taps, so one tap has its effect before the next.
    static constexpr double TapPause = 0.25;
    // Seconds the home screen stands before its counts are taken.
    static constexpr double SettleSeconds = 1.0;
    // Every this many failures of a level in a row the bot goes back through the menu; the
    // others are retried from the result screen.
    static constexpr int FailuresBeforeMenu = 3;

    enum class Progress { Playing, Finished, Stuck };

    Autoplayer(std::ostream& out, int missions);

    // Looks at the game and sets the input for the next frame.
    Progress Tick();
    // Why the bot is stuck.
    const std::string& Problem() const { return problem; }

  private:
    Progress OnHome();
    void OnMap();
    void OnFight();
    Progress OnResult();
    // Taps the button unless a tap was made a moment ago; remembers what went wrong.
    void Tap(const Button* button, const char* what);
    void Report(const PlayerWonHandler& result);
    void NoteProgress();
    double Now() const;

    std::ostream& out;
    int missions;
    int played = 0;
    FightPilot pilot;
    NamedObjects objects;
    std::optional<CampaignCursor> cursor;
    Ref<PlayerWonHandler> reported; // the result screen whose line is printed
    bool lastWon = false;
    int losingStreak = 0;
    bool countsDue = false; // on the way back to the menu, which is still to be counted
    AutoplayScreen screen = AutoplayScreen::Loading;
    double screenSince = 0;
    double lastProgress = 0;
    double nextTapAt = 0;
    int killsSeen = 0;
    std::string lastFailure;
    std::string problem;
};
