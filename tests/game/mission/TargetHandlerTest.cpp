/*
 * Runs a mission's target handler through scripted kills, waits, pauses and deaths, and checks the
 * counters, the clock and the outcomes it raises. Each table case is a list of beats that Play
 * turns into fixture calls, while a listener on the static OnPlayerWon event collects what is
 * announced. Start must come first, because it sets the level's target and time, subscribes, and
 * only then creates the handler with its labels. The tests after the table cover the final-second
 * event, headshot logging, deactivation and the briefing panel.
 */
#include "game/mission/TargetHandler.hpp"
#include "game/mission/LevelTargetHandler.hpp"

#include "game/support/MissionFixture.hpp"

#include <optional>

namespace {
// The fields follow the order of OnPlayerWon's arguments, since the listener fills them by
// position. A loss is raised through the same event with isWon false.
struct Outcome {
    int kills;
    int headshots;
    float timeRemaining;
    bool isWon;
};

// One thing that happens during a mission.
struct Beat {
    enum Kind { Wait, Kill, GoodKill, HeadshotKill, GoodHeadshotKill, Die, Pause, Resume } kind;
    // Die, Pause and Resume ignore the amount. For kills it is cut down to a whole number, so a
    // fraction has no effect.
    float amount = 1; // seconds to wait, or kills
};

struct MissionCase {
    const char* name;
    int target;
    long long seconds;
    std::vector<Beat> beats;
    std::vector<Outcome> outcomes; // every OnPlayerWon raised, in order
    const char* killsText;
    const char* enemyKillsText;
    const char* timerText;
    int headshots;
};

// Kept free of parameters so that plain TEST_F tests can use it too. MissionCases adds the table
// on top.
struct Mission : MissionTest {
    Text* kills = nullptr;
    Text* enemyKills = nullptr;
    Text* timer = nullptr;
    TargetHandler* handler = nullptr;
    std::vector<Outcome> raised;
    EventToken listening;

    void Start(int target, long long seconds) {
        // The level's target and time are in place before the handler exists, and the listener is
        // added before it too, so no early announcement can be missed.
        PlayLevel({{target, seconds}});
        listening = TargetHandler::OnPlayerWon.Add([this](int k, int h, float t, bool won) {
            raised.push_back({k, h, t, won});
        });
        // The handler is created and given its three labels inside this one scope, which lasts to
        // the end of Start. Further wiring belongs here, before the scope closes.
        DeferMoments scope;
        kills = Label("PlayerKillsText");
        enemyKills = Label("EnemyKillsText");
        timer = Label("TimmerText");
        handler = GameObject::Create("TargetHandler")->AddComponent<TargetHandler>();
        handler->PlayerKillsText = kills;
        handler->EnemyKillsText = enemyKills;
        handler->TimmerText = timer;
    }
    void TearDown() override {
        // The event is static and the listener captures this fixture, so it must be removed before
        // the fixture is destroyed. Otherwise a later test's outcome would be written into a dead
        // object.
        TargetHandler::OnPlayerWon.Remove(listening);
        MissionTest::TearDown();
    }
    void Play(const std::vector<Beat>& beats) {
        for (const Beat& beat : beats) {
            const int count = static_cast<int>(beat.amount);
            switch (beat.kind) {
            case Beat::Wait:
                // Waiting still steps frames while the time scale is 0. That is how the pause
                // cases show that the mission's clock stands still: 10.5 seconds, a paused 60 and
                // 1 more take only 11.5 from 100.
                StepSeconds(beat.amount);
                break;
            case Beat::Kill:
                Kill(count);
                break;
            case Beat::GoodKill:
                Kill(count, true);
                break;
            case Beat::HeadshotKill:
                Kill(count, false, true);
                break;
            case Beat::GoodHeadshotKill:
                Kill(count, true, true);
                break;
            case Beat::Die:
                PlayerDies();
                break;
            case Beat::Pause:
                // A pause is nothing but a zero time scale. It lasts until a Resume beat, so a
                // case may end while still paused.
                Time::timeScale = 0;
                break;
            case Beat::Resume:
                Time::timeScale = 1;
                break;
            }
        }
    }
};

class MissionCases : public Mission, public ::testing::WithParamInterface<MissionCase> {};
} // namespace

TEST_P(MissionCases, CountsShowsAndAnnouncesTheOutcome) {
    const MissionCase& c = GetParam();
    Start(c.target, c.seconds);
    Play(c.beats);
    // Stops here when the counts differ, because the loop indexes both lists together. It also
    // catches an outcome raised twice or one that should not have come.
    ASSERT_EQ(raised.size(), c.outcomes.size());
    for (std::size_t i = 0; i < raised.size(); ++i) {
        EXPECT_EQ(raised[i].kills, c.outcomes[i].kills) << i;
        EXPECT_EQ(raised[i].headshots, c.outcomes[i].headshots) << i;
        // Time advances in whole frames, so the remaining time can only be close to the round
        // figure.
        EXPECT_NEAR(raised[i].timeRemaining, c.outcomes[i].timeRemaining, 0.05f) << i;
        EXPECT_EQ(raised[i].isWon, c.outcomes[i].isWon) << i;
    }
    EXPECT_EQ(kills->text, c.killsText);
    EXPECT_EQ(enemyKills->text, c.enemyKillsText);
    // The clock shows whole seconds rounded down: 120 - 1.5 = 118.5 reads 01:58. It is blank once
    // the target is met or the player has died, but stays at 00:00 after a loss.
    EXPECT_EQ(timer->text, c.timerText);
    EXPECT_EQ(handler->headshots, c.headshots);
}

using B = Beat;
// A win is announced two seconds after the deciding kill, so waits of 1.9 and 2.1 seconds stand on
// either side of it. It carries the time left at that kill, 120 - 70 = 50, but 0 when less than
// the delay was left, as with 20 - 18.5 = 1.5. Kills made during the delay still raise the
// reported count, giving 6 of 4. Death prevents a win only if it comes before the target is met.
// Good kills do not add to the count, yet with a target of 0 even one of them triggers the win.
INSTANTIATE_TEST_SUITE_P(
    Table, MissionCases,
    ::testing::Values(
        MissionCase{
            "TenthKillEmptiesTheClockAndAnnouncesNothingYet",
            10,
            120,
            {{B::Wait, 30}, {B::HeadshotKill, 2}, {B::Wait, 40}, {B::Kill, 8}, {B::Wait, 1.9f}},
            {},
            "10/10",
            "Enemy Kills: 0",
            "",
            2},
        MissionCase{"WonTwoSecondsAfterTheTargetWithTheTimeLeftThen",
                    10,
                    120,
                    {{B::Wait, 70}, {B::Kill, 10}, {B::Wait, 2.1f}},
                    {{10, 0, 50.0f, true}},
                    "10/10",
                    "Enemy Kills: 0",
                    "",
                    0},
        MissionCase{"ReachedWithOneAndAHalfSecondsLeftCarriesNoTime",
                    3,
                    20,
                    {{B::Wait, 18.5f}, {B::Kill, 3}, {B::Wait, 2.5f}},
                    {{3, 0, 0.0f, true}},
                    "3/3",
                    "Enemy Kills: 0",
                    "",
                    0},
        MissionCase{"GoodKillsCountApartAndTheirHeadshotsStillCount",
                    10,
                    120,
                    {{B::Kill, 2}, {B::GoodKill, 1}, {B::GoodHeadshotKill, 1}, {B::Wait, 1.5f}},
                    {},
                    "2/10",
                    "Enemy Kills: 2",
                    "01:58",
                    1},
        MissionCase{"GoodKillsNeverMeetTheTarget",
                    2,
                    60,
                    {{B::GoodKill, 5}, {B::Wait, 3.5f}},
                    {},
                    "0/2",
                    "Enemy Kills: 5",
                    "00:56",
                    0},
        MissionCase{"TimeRunsOutAtSevenOfTen",
                    10,
                    30,
                    {{B::Kill, 5}, {B::HeadshotKill, 2}, {B::Wait, 30.1f}},
                    {{7, 2, 0.0f, false}},
                    "7/10",
                    "Enemy Kills: 0",
                    "00:00",
                    2},
        MissionCase{"KillsDuringTheDelayCountAndWinOnce",
                    4,
                    60,
                    {{B::Wait, 10},
                     {B::Kill, 4},
                     {B::Wait, 1},
                     {B::Kill, 2},
                     {B::GoodKill, 1},
                     {B::Wait, 5}},
                    {{6, 0, 50.0f, true}},
                    "6/4",
                    "Enemy Kills: 1",
                    "",
                    0},
        MissionCase{"PauseHoldsTheCountdown",
                    10,
                    100,
                    {{B::Wait, 10.5f}, {B::Pause}, {B::Wait, 60}, {B::Resume}, {B::Wait, 1}},
                    {},
                    "0/10",
                    "Enemy Kills: 0",
                    "01:28",
                    0},
        MissionCase{"PauseHoldsTheWonDelay",
                    1,
                    100,
                    {{B::Kill, 1}, {B::Pause}, {B::Wait, 30}},
                    {},
                    "1/1",
                    "Enemy Kills: 0",
                    "",
                    0},
        MissionCase{"DeathStopsTheCountdownWithoutAnOutcome",
                    10,
                    30,
                    {{B::Kill, 3}, {B::Die}, {B::Wait, 40}},
                    {},
                    "3/10",
                    "Enemy Kills: 0",
                    "",
                    0},
        MissionCase{"DeathDuringTheDelayLeavesTheMetTargetStanding",
                    3,
                    60,
                    {{B::Kill, 3}, {B::Wait, 1}, {B::Die}, {B::Wait, 5}},
                    {{3, 0, 60.0f, true}},
                    "3/3",
                    "Enemy Kills: 0",
                    "",
                    0},
        MissionCase{"KillsAfterDeathCountButWinNothing",
                    3,
                    60,
                    {{B::Kill, 1}, {B::Die}, {B::Kill, 4}, {B::Wait, 5}},
                    {},
                    "5/3",
                    "Enemy Kills: 0",
                    "",
                    0},
        MissionCase{"KillsAfterTheLossWinNothing",
                    3,
                    5,
                    {{B::Wait, 6}, {B::Kill, 3}, {B::Wait, 5}},
                    {{0, 0, 0.0f, false}},
                    "3/3",
                    "Enemy Kills: 0",
                    "00:00",
                    0},
        MissionCase{"TargetOfZeroIsMetByAnyFirstKill",
                    0,
                    60,
                    {{B::GoodKill, 1}, {B::Wait, 2.1f}},
                    {{0, 0, 60.0f, true}},
                    "0/0",
                    "Enemy Kills: 1",
                    "",
                    0}),
    [](const auto& test) { return std::string(test.param.name); });

// The first frame already takes the clock below 90, and rounding down shows 01:29. Half a second
// later about 89.5 is left, so the text has not changed.
TEST_F(Mission, StartShowsNoKillsOfTheLevelTargetAndRunsTheClock) {
    Start(12, 90);
    EXPECT_EQ(handler->target, 12);
    EXPECT_EQ(kills->text, "0/12");
    StepFrames(1);
    EXPECT_EQ(timer->text, "01:29");
    StepSeconds(0.5f);
    EXPECT_EQ(timer->text, "01:29");
    EXPECT_EQ(TargetHandler::Instance.get(), handler);
    EXPECT_EQ(handler->State(), TargetHandler::Mission::Running);
}

TEST_F(Mission, TheLastTenSecondsAreToldOnceEachAndNotWhilePaused) {
    Start(5, 15);
    std::vector<std::pair<int, float>> told; // the second, and the time left when told
    // The listener refers to the local list, so it is removed before the assertions, any of which
    // may leave the test early.
    EventToken token = TargetHandler::OnFinalSecond.Add([&](int second) {
        told.push_back({second, handler->SecondsLeft()});
    });
    // Eight seconds leave 7 on the clock, so the pause falls in the middle of the final ten. A
    // second told again during the pause would push the count above ten.
    StepSeconds(8);
    Time::timeScale = 0;
    StepSeconds(5);
    Time::timeScale = 1;
    StepSeconds(10);
    TargetHandler::OnFinalSecond.Remove(token);
    ASSERT_EQ(told.size(), 10u);
    for (std::size_t i = 0; i < told.size(); ++i) {
        // The seconds run from 10 down to 1, with index 0 giving 10 and index 9 giving 1. Zero is
        // not told.
        EXPECT_EQ(told[i].first, 10 - static_cast<int>(i));
        EXPECT_NEAR(told[i].second, static_cast<float>(told[i].first), 0.05f) << i;
    }
}

TEST_F(Mission, EachHeadshotIsLoggedWithTheNewCount) {
    Start(10, 60);
    // Capturing begins after Start, so only lines logged by the kills are compared. The plain kill
    // in the middle must add no line, and the good kill's headshot must add one.
    CapturingLogSink log;
    Kill(1, false, true);
    Kill(1);
    Kill(1, true, true);
    const std::vector<std::string> lines = log.Take();
    EXPECT_EQ(lines, (std::vector<std::string>{"headshots:1", "headshots:2"}));
}

TEST_F(Mission, LeavingTheSceneEndsTheSubscriptions) {
    Start(1, 60);
    // Deactivating the object is enough to end its listening. With a target of 1, the three kills
    // would otherwise win within the three seconds stepped below.
    handler->gameObject->SetActive(false);
    Kill(3);
    PlayerDies();
    StepSeconds(3);
    EXPECT_EQ(handler->targetAchived, 0);
    EXPECT_TRUE(raised.empty());
}

// Builds its own handler without labels, so only the briefing and the timer are in play here.
TEST_F(MissionTest, PlayOnTheBriefingOnlyClosesIt) {
    PlayLevel({{5, 60}});
    Button* play = nullptr;
    GameObject* briefing = nullptr;
    TargetHandler* mission = nullptr;
    {
        DeferMoments scope;
        mission = GameObject::Create("TargetHandler")->AddComponent<TargetHandler>();
        briefing = GameObject::Create("PlayerTargetWidgit");
        play = GameObject::Create("playButton", briefing->transform)->AddComponent<Button>();
        auto* panel = GameObject::Create("LevelTargetHandler")->AddComponent<LevelTargetHandler>();
        panel->PlayerTargetWidgit = briefing;
        panel->playButton = play;
    }
    StepSeconds(3);
    const float remaining = mission->_testTimer.GetTimeRemaining();
    // Half speed differs from both paused and normal, so a press that set the time scale to either
    // would be noticed.
    Time::timeScale = 0.5f;
    play->Press();
    EXPECT_FALSE(briefing->activeSelf());
    EXPECT_EQ(Time::timeScale, 0.5f);
    // No frame is stepped between the two readings, so any difference would come from the press
    // itself restarting or moving the timer.
    EXPECT_FLOAT_EQ(mission->_testTimer.GetTimeRemaining(), remaining);
    EXPECT_EQ(play->onClick.GetListenerCount(), 1u);
}
