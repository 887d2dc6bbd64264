// A mission the bot plays is recorded and played back to the very same game: headless, when
// it was played at the window's pace (display frames of any length, as many fixed steps as
// they hold), and with a thumb on the touch controls beside it. One changed input parts from the
// recording at its second, and a replay changes nothing that is saved.
#include "app/replay/ReplayPlayback.hpp"
#include "app/GameSession.hpp"
#include "app/PlayStep.hpp"
#include "app/autoplay/Autoplayer.hpp"
#include "app/input/TouchControls.hpp"
#include "app/replay/ReplayFile.hpp"
#include "app/replay/ReplayViewer.hpp"
#include "engine/core/Engine.hpp"
#include "engine/platform/Input.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/platform/TempFolder.hpp"
#include "engine/ui/EventSystem.hpp"
#include "kit/shooter/FPSPlayer.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <sstream>

namespace {
struct Playback {
    bool ended = false; // every frame played
    bool endMatches = false;
    std::optional<std::size_t> parted;
};

struct ReplayPlaybackTest : ::testing::Test {
    TempFolder data;

    void SetUp() override { Clean(); }
    void TearDown() override { Clean(); }
    static void Clean() {
        Engine::Reset();
        EventSystem::Reset();
        Input::ResetAll();
        Screen::width = 1280;
        Screen::height = 720;
    }

    // The bot's first mission; `displayFrames` gives the real length of each display frame
    // (empty: one fixed step a frame, as headless runs go); `alongside` runs before each frame.
    Replay RecordMission(const std::vector<float>& displayFrames = {},
                         const std::function<void()>& alongside = {}) {
        AppOptions options;
        options.headless = true;
        options.dataDir = data.path.string();
        options.seed = 3;
        std::optional<Replay> recorded;
        {
            GameSession session(options);
            std::ostringstream report;
            Autoplayer bot(report, 1);
            PlayStepClock clock;
            for (std::size_t frame = 0; bot.Tick() == Autoplayer::Progress::Playing; ++frame) {
                if (alongside) alongside();
                const int steps = displayFrames.empty()
                                      ? 1
                                      : clock.StepsFor(displayFrames[frame % displayFrames.size()]);
                for (int s = 0; s < steps; ++s)
                    Engine::Step(PlayStepSeconds);
                if (frame > 200000) break;
            }
            recorded = session.recorder()->Last();
        }
        Clean();
        EXPECT_TRUE(recorded) << "the bot's mission was not recorded";
        return recorded.value_or(Replay{});
    }

    static Playback Play(const Replay& replay) {
        Playback result;
        {
            AppOptions options;
            options.headless = true;
            GameSession session(options, replay);
            ReplayPlayback playback(replay);
            const std::string problem = playback.Begin();
            EXPECT_EQ(problem, "");
            if (problem.empty())
                while (playback.StepFrame()) {
                }
            result = {playback.Done(), playback.EndMatches(), playback.FirstPartedSecond()};
        }
        Clean();
        return result;
    }
};
} // namespace

TEST_F(ReplayPlaybackTest, ABotMissionPlaysBackToTheSameGame) {
    struct Case {
        const char* pace;
        std::vector<float> displayFrames;
    };
    const std::vector<Case> cases = {
        {"headless", {}},
        {"a 144 Hz window", {1.0f / 144}},
        {"an uneven window", {0.004f, 0.031f, 0.017f, 0.0f, 0.052f, 0.009f}},
    };
    for (const Case& c : cases) {
        const Replay replay = RecordMission(c.displayFrames);
        ASSERT_GT(replay.frames.size(), 4u * Replay::FramesPerDigest) << c.pace;
        ASSERT_EQ(replay.digests.size(), replay.frames.size() / Replay::FramesPerDigest);
        const Playback played = Play(replay);
        EXPECT_TRUE(played.ended) << c.pace;
        EXPECT_FALSE(played.parted) << c.pace << ": parted at second " << *played.parted;
        EXPECT_TRUE(played.endMatches) << c.pace;
    }
}

TEST_F(ReplayPlaybackTest, AThumbOnTheTouchControlsPlaysBackToo) {
    using C = TouchControls::Control;
    TouchControls touch;
    touch.Layout(Screen::width, Screen::height);
    int inPlay = 0;
    // While the bot fights, a thumb jumps every second and a half, crouches for a while, and
    // pushes the stick on into a sprint now and then.
    const Replay replay = RecordMission({}, [&] {
        if (!FPSPlayer::Instance || FPSPlayer::Instance->IsDead()) return;
        const int frame = inPlay++;
        const auto tap = [&](C control) { touch.FingerDown(1, touch.button(control).center); };
        if (frame % 90 == 10) tap(C::Jump);
        if (frame % 90 == 11) touch.FingerUp(1);
        if (frame == 120 || frame == 300) tap(C::Crouch);
        if (frame == 121 || frame == 301) touch.FingerUp(1);
        const Vector2 stick = touch.stickBase().center;
        if (frame % 200 == 150) touch.FingerDown(2, stick);
        if (frame % 200 == 151)
            touch.FingerMove(2, stick - Vector2{0, 2.5f * touch.stickBase().radius});
        if (frame % 200 == 190) touch.FingerUp(2);
    });
    touch.ReleaseAll();
    std::map<std::string, int> frames;
    for (const ReplayFrame& frame : replay.frames)
        for (const char* button : {"Jump", "Crouch", "Sprint"})
            frames[button] += frame.input.buttons.count(button) > 0;
    for (const char* button : {"Jump", "Crouch", "Sprint"})
        EXPECT_GT(frames[button], 0) << "no " << button << " was recorded";
    const Playback played = Play(replay);
    EXPECT_TRUE(played.ended);
    EXPECT_FALSE(played.parted) << "parted at second " << *played.parted;
    EXPECT_TRUE(played.endMatches);
}

TEST_F(ReplayPlaybackTest, OneChangedInputPartsAtItsSecond) {
    const Replay recorded = RecordMission();
    ASSERT_GT(recorded.frames.size(), 4u * Replay::FramesPerDigest);
    // The player looks aside for one frame, a little into a second.
    for (const std::size_t second : {2u, 4u}) {
        Replay changed = recorded;
        changed.frames[second * Replay::FramesPerDigest + 10].input.axes["Mouse X"] += 40;
        const Playback played = Play(changed);
        ASSERT_TRUE(played.parted) << "a turn of the view went unnoticed";
        EXPECT_EQ(*played.parted, second + 1);
        EXPECT_FALSE(played.endMatches);
    }
}

// A fight's axes change every frame, so its minutes weigh the same whatever their length.
TEST_F(ReplayPlaybackTest, TwoMinutesOfTheBotsFightingWouldTakeUnderATenthOfAMegabyte) {
    const Replay replay = RecordMission();
    ASSERT_GT(replay.Seconds(), 4);
    Replay start = replay;
    start.frames.clear();
    start.digests.clear();
    const double startBytes = static_cast<double>(EncodeReplay(start).size());
    const double playBytes = static_cast<double>(EncodeReplay(replay).size()) - startBytes;
    const double twoMinutes = startBytes + playBytes * 120 / replay.Seconds();
    EXPECT_LT(twoMinutes, 100000) << "of which " << startBytes << " bytes are the start";
}

TEST_F(ReplayPlaybackTest, APlaybackTouchesNoSavedData) {
    const Replay replay = RecordMission();
    // Were it to use a data folder, the default one would be here.
    TempFolder home;
    const char* was = std::getenv("XDG_DATA_HOME");
    const std::string previous = was ? was : "";
    setenv("XDG_DATA_HOME", home.path.c_str(), 1);
    const Playback played = Play(replay);
    if (was)
        setenv("XDG_DATA_HOME", previous.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    EXPECT_TRUE(played.endMatches);
    EXPECT_TRUE(std::filesystem::is_empty(home.path)) << "the playback wrote into a data folder";
}

TEST_F(ReplayPlaybackTest, WatchedAtAnySpeedAndSoughtBackItEndsAsRecorded) {
    const Replay replay = RecordMission();
    AppOptions options;
    ReplayViewer viewer(options, replay);
    ASSERT_EQ(viewer.Problem(), "");
    viewer.Slower();
    viewer.Slower();
    viewer.Slower(); // held at the slowest
    EXPECT_FLOAT_EQ(viewer.Speed(), ReplayViewer::Speeds.front());
    for (int frame = 0; frame < 120; ++frame)
        viewer.Advance(1.0f / 144);
    EXPECT_NEAR(viewer.Seconds(), 120 / 144.0 * 0.25, 2 * PlayStepSeconds);
    viewer.TogglePause();
    const double pausedAt = viewer.Seconds();
    viewer.Advance(1.0f);
    EXPECT_EQ(viewer.Seconds(), pausedAt);
    viewer.TogglePause();
    for (int i = 0; i < 6; ++i)
        viewer.Faster();
    EXPECT_FLOAT_EQ(viewer.Speed(), ReplayViewer::Speeds.back());
    viewer.Seek(3);
    EXPECT_NEAR(viewer.Seconds(), 3, PlayStepSeconds);
    viewer.Seek(1); // back: played again from the start
    EXPECT_NEAR(viewer.Seconds(), 1, PlayStepSeconds);
    EXPECT_TRUE(viewer.InStep());
    while (!viewer.AtEnd())
        viewer.Advance(1.0f / 60);
    EXPECT_TRUE(viewer.InStep());
    EXPECT_EQ(viewer.EndDigest(), replay.endDigest);
    EXPECT_NE(viewer.Status().find("(end)"), std::string::npos) << viewer.Status();
}
