/*
 * Runs the bot as a state machine driven by Tick, once before each frame: it reads the current
 * screen, checks for a stall, clears an interstitial, then lets the handler for that screen make
 * at most one tap or steer the fight. The campaign cursor, the mission count and the last outcome
 * carry over between screens: the result screen updates them, and the home and map screens act on
 * them. Failed taps are not errors by themselves; their reason is kept and only surfaces if
 * progress stops for too long.
 */
#include "app/autoplay/Autoplayer.hpp"

#include "app/autoplay/AutoplayReport.hpp"
#include "app/autoplay/UiHand.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/mission/TargetHandler.hpp"
#include "game/screens/Map/MapCellComponent.hpp"
#include "game/state/GameManager.hpp"
#include "game/state/Prefs.hpp"

#include <charconv>
#include <vector>

namespace {
constexpr std::string_view InterstitialName = "AdInterstitial";
} // namespace

Autoplayer::Autoplayer(std::ostream& out_, int missions_) : out(out_), missions(missions_) {
    lastProgress = screenSince = Now();
}

double Autoplayer::Now() const {
    return Time::unscaledTimeAsDouble;
}

void Autoplayer::NoteProgress() {
    lastProgress = Now();
}

Autoplayer::Progress Autoplayer::Tick() {
    const AutoplayScreen now = CurrentScreen(objects);
    if (now != screen) {
        // Lets go of the movement axes and the trigger, which would otherwise stay held into the
        // next screen.
        if (screen == AutoplayScreen::Fight) pilot.Release();
        screen = now;
        screenSince = Now();
        // An old failure would mislead if the bot got stuck on this new screen.
        lastFailure.clear();
        NoteProgress();
    }
    // Progress means a new screen, a changed kill count, a printed report or printed counts. A tap
    // alone does not count, so tapping a dead button for a minute still ends here.
    if (Now() - lastProgress > StuckSeconds) {
        problem = std::string("stuck: no progress for ") + std::to_string(int(StuckSeconds)) +
                  " s on the " + NameOf(screen) + " screen of scene " +
                  SceneManager::GetActiveScene().name +
                  (lastFailure.empty() ? "" : " (" + lastFailure + ")");
        return Progress::Stuck;
    }
    // The interstitial lies over every screen while it shows; the finger closes it first.
    if (const GameObject* ad = objects.Active(InterstitialName)) {
        Tap(ad->GetComponent<Button>(), "the interstitial");
        return Progress::Playing;
    }
    Progress progress = Progress::Playing;
    switch (screen) {
    case AutoplayScreen::Home:
        progress = OnHome();
        break;
    case AutoplayScreen::Map:
        OnMap();
        break;
    case AutoplayScreen::Shop:
        Tap(UiHand::FindButton("BackButton", objects.Active("shopWidget")),
            "the shop's back button");
        break;
    case AutoplayScreen::Briefing:
        Tap(UiHand::FindButton("playButton"), "the briefing's play button");
        break;
    case AutoplayScreen::Fight:
        OnFight();
        break;
    case AutoplayScreen::Result:
        progress = OnResult();
        break;
    case AutoplayScreen::Loading:
        break;
    }
    return progress;
}

Autoplayer::Progress Autoplayer::OnHome() {
    // This comes before the mission check so that the counts are also printed after the last
    // mission, ahead of Finished.
    if (countsDue) {
        // Taken at the same moment of every return, once the menu stands.
        if (Now() - screenSince < SettleSeconds) return Progress::Playing;
        out << LiveCounts::Now().Line() << std::endl;
        countsDue = false;
        NoteProgress();
    }
    if (played >= missions) return Progress::Finished;
    Tap(UiHand::FindButton("CompaignButton"), "the campaign button");
    return Progress::Playing;
}

void Autoplayer::OnMap() {
    if (!cursor) {
        const GameManager* manager = GameManager::Instance.get();
        if (!manager) {
            lastFailure = "no game manager holds the campaign";
            return;
        }
        // Built once, on the first visit to the map; from then on only a reported win moves it.
        cursor.emplace(manager->episodes);
    }
    const std::vector<MapCellComponent*> cells = FindObjectsOfType<MapCellComponent>();
    const int episode = cursor->EpisodeIndex();
    if (episode < 0 || episode >= static_cast<int>(cells.size())) {
        lastFailure = "the map has no cell for level " + cursor->Label();
        return;
    }
    // The episode's index picks the cell, so the search must return the cells in campaign order.
    const MapCellComponent* cell = cells[static_cast<std::size_t>(episode)];
    // The cell opens its level list when its picture is tapped.
    if (cell->MapLevelsObject && !cell->MapLevelsObject->activeSelf()) {
        Tap(cell->MapCell, "the episode's picture");
        return;
    }
    // Found by the text it shows, such as "1-1", and only within this cell.
    Tap(UiHand::FindButtonShowing(cursor->Label(), cell->gameObject),
        "the level button of the next level");
}

void Autoplayer::OnFight() {
    pilot.Drive();
    const TargetHandler* mission = TargetHandler::Instance.get();
    const int kills = mission ? mission->targetAchived : 0;
    // Any change counts, so a fight in which no kill is scored for StuckSeconds ends the run.
    if (kills != killsSeen) {
        killsSeen = kills;
        NoteProgress();
    }
}

Autoplayer::Progress Autoplayer::OnResult() {
    const PlayerWonHandler* result = PlayerWonHandler::Instance.get();
    if (!result) {
        lastFailure = "the result screen has no handler";
        return Progress::Playing;
    }
    // The result stays up for several ticks; remembering its handler keeps one mission from being
    // counted and printed twice.
    if (reported != result) {
        Report(*result);
        reported = PlayerWonHandler::Instance;
        // The next mission starts its kills from nothing.
        killsSeen = 0;
        NoteProgress();
    }
    // After a win, and now and then after failures, back to the menu (where the live counts
    // are taken) and on from the map; otherwise a failed level is tried again at once.
    const bool toMenu = lastWon || played >= missions || losingStreak % FailuresBeforeMenu == 0;
    if (toMenu) {
        countsDue = true;
        Tap(result->BackButton, "the result's back button");
    } else {
        Tap(result->NextButton, "the result's retry button");
    }
    return Progress::Playing;
}

void Autoplayer::Report(const PlayerWonHandler& result) {
    MissionReport line = ReportOf(result, LevelOfScene(SceneManager::GetActiveScene().name));
    // Lost missions count toward the requested number too.
    line.number = ++played;
    out << line.Line() << std::endl;
    lastWon = line.won;
    losingStreak = lastWon ? 0 : losingStreak + 1;
    // After a loss the cursor stays, so a trip through the menu leads back to the same level.
    if (lastWon && cursor) cursor->Advance();
}

void Autoplayer::Tap(const Button* button, const char* what) {
    if (Now() < nextTapAt) return;
    // A missing button does not start the pause, so it is looked for again on the next tick.
    if (!button) {
        lastFailure = std::string("no active, interactable ") + what;
        return;
    }
    // Set before the press and whatever its outcome, so a refused press is also retried only after
    // TapPause.
    nextTapAt = Now() + TapPause;
    if (std::string failure = UiHand::Press(*button); !failure.empty()) lastFailure = failure;
}
