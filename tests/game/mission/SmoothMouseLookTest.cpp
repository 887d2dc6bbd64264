/*
 * Checks how look input becomes a view direction: scaling by the stored sensitivity, wrapping and
 * limiting the angles, adding recoil, easing the view, and holding or freeing the cursor. Most
 * tests build a small player rig, feed axis input for a frame and step the engine, then compare
 * the look's own angles with the direction the view really faces. The two differ on purpose, since
 * the angles change at once while the view normally eases after them. Later tests use the full kit
 * player and the settings panels, where the sights logic passes the sensitivity on. Input, time
 * scale, cursor and preferences are global, so the fixture resets them around each test.
 */
#include "game/mission/SmoothMouseLook.hpp"

#include "engine/core/EngineCore.hpp"
#include "engine/core/World.hpp"
#include "engine/platform/Camera.hpp"
#include "engine/platform/Debug.hpp"
#include "engine/platform/Input.hpp"
#include "engine/platform/PlayerPrefs.hpp"
#include "engine/platform/Screen.hpp"
#include "game/screens/Settings/SettingsScreen.hpp"
#include "game/state/LookSensitivity.hpp"
#include "game/state/Prefs.hpp"
#include "kit/shooter/CameraControl.hpp"
#include "kit/shooter/Prefabs.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>

namespace {
// The frame length that the expected easing share and the forced-move frame counts are worked out
// for.
constexpr float FrameSeconds = 1.0f / 60;
// The kit's input turns this many mouse pixels into a look axis value of 1.
constexpr float PixelsPerAxisUnit = 10.0f;

// The view's turn away from straight ahead, in degrees, with its sign (right and up positive).
float YawOf(const Transform* t) {
    const Vector3 f = t->forward();
    // Straight ahead is (0, 0, 1) and gives 0. Results run from -180 to 180, so a yaw past half a
    // turn would come back with the other sign.
    return std::atan2(f.x, f.z) * Mathf::Rad2Deg;
}
float PitchOf(const Transform* t) {
    const Vector3 f = t->forward();
    // Rounding can leave y a hair above 1 when looking straight up, and asin would then return
    // NaN; the clamp prevents that.
    return std::asin(Mathf::Clamp(f.y, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}
float AngleBetween(Quaternion a, Quaternion b) {
    return Quaternion::Angle(a, b);
}

// Holds the small rig and the helpers that feed it input. The pointers are null until BuildRig
// runs, or a test sets them itself.
class LookTest : public ::testing::Test {
  protected:
    GameObject* player = nullptr;
    GameObject* view = nullptr;
    SmoothMouseLook* look = nullptr;

    void SetUp() override {
        Engine::Reset();
        Input::ResetAll();
        // A fresh store in memory means no sensitivity is stored at the start, so a test gets the
        // default unless it sets one.
        PlayerPrefs::UseStore(std::make_unique<MemoryPreferenceStore>());
        Time::timeScale = 1;
        // A free, visible cursor is the opposite of what the look sets while playing, so a change
        // in either can be put down to the look.
        Cursor::lockState = CursorLockMode::None;
        Cursor::visible = true;
    }
    void TearDown() override {
        Input::ResetAll();
        // Several tests leave time slowed or stopped, which would carry over to whatever runs
        // next.
        Time::timeScale = 1;
        Engine::Reset();
    }

    // The least a level gives the look: a player with the kit's input and player components,
    // its view object, and the main camera naming the player. No sights logic runs, so the
    // sensitivity in effect stays what the look set at start.
    void BuildRig(const std::function<void()>& beforeStart = {}) {
        DeferMoments scope;
        player = GameObject::Create("Player");
        player->AddComponent<InputControl>();
        player->AddComponent<FPSPlayer>();
        view = GameObject::Create("PlayerView", player->transform);
        GameObject* camera = GameObject::Create("Main Camera", view->transform);
        camera->tag = "MainCamera";
        camera->AddComponent<Camera>();
        // The look needs this component to find the player; the test near the end that leaves it
        // out expects an error and a still view.
        camera->AddComponent<CameraControl>()->playerObj = player;
        look = view->AddComponent<SmoothMouseLook>();
        // Runs while the moments are still held back, so a test can change the rig before the look
        // reads its starting orientation.
        if (beforeStart) beforeStart();
    }
    // One frame with this look input (in axis units).
    static void Frame(float lookX, float lookY = 0) {
        // The factor undoes the kit's scaling: a look of 1 is sent as 10 mouse pixels and arrives
        // as an axis value of 1.
        Input::AddAxisDelta("Mouse X", lookX * PixelsPerAxisUnit);
        Input::AddAxisDelta("Mouse Y", lookY * PixelsPerAxisUnit);
        Engine::Step(FrameSeconds);
    }
    static void Frames(int n, float lookX = 0, float lookY = 0) {
        for (int i = 0; i < n; ++i)
            Frame(lookX, lookY);
    }
};

// An empty `stored` leaves the preference unset, which is a different case from storing the
// default.
struct SensitivityCase {
    const char* name;
    std::optional<float> stored;
    float expectedSensitivity; // stored x 4
};

class LookStoredSensitivity : public LookTest,
                              public ::testing::WithParamInterface<SensitivityCase> {};

TEST_P(LookStoredSensitivity, OneAxisUnitTurnsBySensitivityTimesFourDegreesInOneFrame) {
    const SensitivityCase& c = GetParam();
    // Stored before the rig is built because the look takes its sensitivity over at the start.
    if (c.stored) Prefs::Sensitivity.Set(*c.stored);
    BuildRig();
    Frame(1, 1);
    EXPECT_FLOAT_EQ(look->sensitivity, c.expectedSensitivity);
    EXPECT_FLOAT_EQ(look->sensitivityAmt, c.expectedSensitivity);
    EXPECT_NEAR(look->rotationX, c.expectedSensitivity, 1e-4f);
    EXPECT_NEAR(look->rotationY, c.expectedSensitivity, 1e-4f);
    EXPECT_NEAR(look->horizontalDelta, c.expectedSensitivity, 1e-4f);
    // A NaN that slipped through the angles would end up in the view's rotation and show here.
    EXPECT_TRUE(std::isfinite(YawOf(view->transform)));
}

// The default of 0.75 gives 0.75 x 4 = 3 degrees per axis unit. NaN and both infinities count as
// not stored and give the same 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, LookStoredSensitivity,
    ::testing::Values(
        SensitivityCase{"absentIsThreeQuarters", std::nullopt, 3.0f},
        SensitivityCase{"storedHalf", 0.5f, 2.0f}, SensitivityCase{"storedTwo", 2.0f, 8.0f},
        SensitivityCase{"notANumberUsesTheDefault", std::numeric_limits<float>::quiet_NaN(), 3.0f},
        SensitivityCase{"infinityUsesTheDefault", std::numeric_limits<float>::infinity(), 3.0f},
        SensitivityCase{"minusInfinityUsesTheDefault", -std::numeric_limits<float>::infinity(),
                        3.0f}),
    [](const auto& test) { return std::string(test.param.name); });

// `turnPerFrame` is for one axis unit at the default sensitivity, so half speed turns 3 x 0.5 =
// 1.5 degrees.
struct ScaleCase {
    const char* name;
    float timeScale;
    float turnPerFrame;
    CursorLockMode lock;
    bool cursorVisible;
};

class LookTimeScales : public LookTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(LookTimeScales, TurnFollowsTheTimeScaleAndAPauseFreesTheCursor) {
    const ScaleCase& c = GetParam();
    BuildRig();
    Frame(0); // start-up frame at full speed
    // Angle and recoil start away from zero, so the paused case shows that they are kept rather
    // than cleared.
    look->rotationY = 10;
    look->recoilY = 2;
    const Quaternion before = view->transform->rotation();
    Time::timeScale = c.timeScale;
    Frames(4, 1, 1);
    // At half speed four frames give 4 x 1.5 = 6, and the vertical angle goes from 10 to 16.
    EXPECT_NEAR(look->rotationX, 4 * c.turnPerFrame, 1e-4f);
    EXPECT_NEAR(look->rotationY, 10 + 4 * c.turnPerFrame, 1e-4f);
    EXPECT_FLOAT_EQ(look->recoilY, 2);
    EXPECT_EQ(Cursor::lockState, c.lock);
    EXPECT_EQ(Cursor::visible, c.cursorVisible);
    // The aim was moved to 10 just before the pause while the view had not caught up, so even a
    // small step of easing would break this equality.
    if (c.timeScale == 0) {
        EXPECT_EQ(view->transform->rotation(), before);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LookTimeScales,
    ::testing::Values(ScaleCase{"paused", 0.0f, 0.0f, CursorLockMode::None, true},
                      ScaleCase{"halfSpeed", 0.5f, 1.5f, CursorLockMode::Locked, false},
                      ScaleCase{"fullSpeed", 1.0f, 3.0f, CursorLockMode::Locked, false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(LookTest, StartHidesTheCursorAndResumingLocksItAgain) {
    BuildRig();
    Engine::Step(FrameSeconds);
    EXPECT_FALSE(Cursor::visible);
    // The pause is made through the time scale alone; no menu is involved.
    Time::timeScale = 0;
    Frame(1);
    EXPECT_TRUE(Cursor::visible);
    EXPECT_EQ(Cursor::lockState, CursorLockMode::None);
    Time::timeScale = 1;
    Frame(1);
    EXPECT_FALSE(Cursor::visible);
    EXPECT_EQ(Cursor::lockState, CursorLockMode::Locked);
}

TEST_F(LookTest, TheCursorComesBackWhenTheLookGoesAway) {
    BuildRig();
    Frame(1);
    ASSERT_EQ(Cursor::lockState, CursorLockMode::Locked);
    Destroy(view);
    // Gives the destruction a frame to take effect before the cursor is read.
    Engine::Step(FrameSeconds);
    EXPECT_EQ(Cursor::lockState, CursorLockMode::None);
    EXPECT_TRUE(Cursor::visible);
}

TEST_F(LookTest, EasingFollowsRealTimeInSlowMotion) {
    BuildRig();
    Frame(0);
    Time::timeScale = 0.5f;
    Frames(30); // let the smoothed frame time settle on the slow clock
    // Set directly, so the angle jumps by 90 degrees in one go and the next frame shows a single
    // step of easing, 31.5 degrees.
    look->rotationX = 90;
    Frame(0);
    // 0.35 of the way per real 1/60 s, whatever the time scale.
    EXPECT_NEAR(YawOf(view->transform), 90 * 0.35f, 0.05f);
}

struct ClampCase {
    float angle, min, max, expected;
};

class LookClampAngle : public ::testing::TestWithParam<ClampCase> {};

// The remainder keeps the sign and is taken before the limits: 445 becomes 85 and stays there,
// while -280 is less than a full turn and so goes straight to -85.
TEST_P(LookClampAngle, RemainderOfAFullTurnThenTheLimits) {
    const ClampCase& c = GetParam();
    EXPECT_FLOAT_EQ(SmoothMouseLook::ClampAngle(c.angle, c.min, c.max), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LookClampAngle,
    ::testing::Values(ClampCase{365, -360, 360, 5}, ClampCase{-365, -360, 360, -5},
                      ClampCase{725, -360, 360, 5}, ClampCase{360, -360, 360, 0},
                      ClampCase{-360, -360, 360, 0}, ClampCase{359, -360, 360, 359},
                      ClampCase{100, -85, 85, 85}, ClampCase{-100, -85, 85, -85},
                      ClampCase{445, -85, 85, 85}, ClampCase{-280, -85, 85, -85},
                      ClampCase{40, -85, 85, 40}));

TEST_F(LookTest, TheHorizontalAngleWrapsBeforeAFullTurnAndItsDeltaStaysTheTurn) {
    BuildRig();
    Frame(0);
    // Five degrees past a full turn becomes 5. The delta stays 0, because wrapping is not a turn.
    look->rotationX = 365;
    Frame(0);
    EXPECT_FLOAT_EQ(look->rotationX, 5);
    EXPECT_FLOAT_EQ(look->horizontalDelta, 0);
    // Forty frames of 30 degrees make 1200, over three full turns, first one way and then back
    // through zero to the negative side. A delta taken as new angle minus old would jump by 360 at
    // a wrap and fail here.
    for (const float axis : {10.0f, -10.0f}) {
        for (int i = 0; i < 40; ++i) {
            Frame(axis); // 30 degrees a frame
            ASSERT_LT(std::fabs(look->rotationX), 360.0f) << "frame " << i;
            ASSERT_NEAR(look->horizontalDelta, axis * 3, 1e-3f) << "frame " << i;
        }
    }
}

// `rotationY` is the aim without the recoil, and `inputY` is the sum of the two that the view
// follows.
struct LimitCase {
    const char* name;
    float recoilY;
    float lookY; // held for a while
    float rotationY;
    float inputY;
};

class LookVerticalLimits : public LookTest, public ::testing::WithParamInterface<LimitCase> {};

// The limit of 85 applies to aim plus recoil. With a recoil of 5 the aim may therefore run from
// -90 to 80, and the sum from -85 to 85.
TEST_P(LookVerticalLimits, RecoilShiftsTheLimitsSoTheViewAngleStaysInRange) {
    const LimitCase& c = GetParam();
    BuildRig();
    Frame(0);
    look->recoilY = c.recoilY;
    // Asks for 10 x 10 x 3 = 300 degrees, far past either limit, so the aim must end exactly on
    // it.
    Frames(10, 0, c.lookY);
    EXPECT_FLOAT_EQ(look->rotationY, c.rotationY);
    EXPECT_FLOAT_EQ(look->inputY, c.inputY);
    EXPECT_FLOAT_EQ(look->recoilY, c.recoilY);
    // Two seconds without input let the eased view arrive at the angle.
    Frames(120);
    EXPECT_NEAR(PitchOf(view->transform), c.inputY, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Cases, LookVerticalLimits,
                         ::testing::Values(LimitCase{"upNoRecoil", 0, 10, 85, 85},
                                           LimitCase{"downNoRecoil", 0, -10, -85, -85},
                                           LimitCase{"upWithRecoil", 5, 10, 80, 85},
                                           LimitCase{"downWithRecoil", 5, -10, -90, -85}),
                         [](const auto& test) { return std::string(test.param.name); });

// The vertical input is in axis units, at 3 degrees each. The last two fields say whether the kick
// was merged: recoil 0 means it went into the aim.
struct FoldCase {
    const char* name;
    bool dzAiming;
    float lookY;
    float recoilYAfter;
    float rotationYAfter;
};

class LookRecoilFoldIn : public LookTest, public ::testing::WithParamInterface<FoldCase> {};

// When a turn brings the aim so near the top that the kick no longer fits, the kick moves from the
// recoil into the aim.
TEST_P(LookRecoilFoldIn, AKickPastTheTopLimitJoinsTheAimEvenWhileDeadZoneAiming) {
    const FoldCase& c = GetParam();
    BuildRig();
    Frame(0);
    look->dzAiming = c.dzAiming;
    look->recoilY = 5;
    Frame(0, c.lookY);
    EXPECT_FLOAT_EQ(look->recoilY, c.recoilYAfter);
    EXPECT_FLOAT_EQ(look->rotationY, c.rotationYAfter);
}

// The first row gives 0 + 90 + 5 = 95, held at 85. While dead zone aiming, the input does not turn
// the aim, yet it still triggers the merge, so the aim ends on the kick's 5. The small turn ends
// at 9 with its recoil intact.
INSTANTIATE_TEST_SUITE_P(Cases, LookRecoilFoldIn,
                         ::testing::Values(
                             // 85 - 30 x 3 = -5 < 5: folded in, then clamped.
                             FoldCase{"bigUpTurn", false, 30, 0, 85},
                             FoldCase{"bigUpTurnWhileDeadZoneAiming", true, 30, 0, 5},
                             // 85 - 3 x 3 = 76 is not below 5: the kick stays apart.
                             FoldCase{"smallUpTurn", false, 3, 5, 9}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(LookTest, AHorizontalKickPastTheLimitJoinsTheAim) {
    BuildRig();
    Frame(0);
    // The horizontal counterpart: the kick is added to the aim before wrapping, so 358.5 + 2 ends
    // at 0.5 and no part of it is lost.
    look->recoilX = 2;
    Frame(119.5f); // 358.5 degrees: 360 - 358.5 < 2
    EXPECT_FLOAT_EQ(look->recoilX, 0);
    EXPECT_NEAR(look->rotationX, 0.5f, 1e-3f); // 360.5 wraps
}

TEST_F(LookTest, InvertedLookLowersTheViewForPositiveInput) {
    BuildRig();
    look->invertVerticalLook = true;
    Frame(0, 1);
    EXPECT_FLOAT_EQ(look->rotationY, -3);
    EXPECT_FLOAT_EQ(look->inputY, -3);
    Frames(120);
    // Checks the view itself as well, so that the inversion is not undone on the way from the
    // angle to the rotation.
    EXPECT_NEAR(PitchOf(view->transform), -3, 0.01f);
}

TEST_F(LookTest, DeadZoneAimingIgnoresInputButStillClampsAndTurnsTheView) {
    BuildRig();
    Frame(0);
    look->dzAiming = true;
    look->rotationX = 40; // the kit's weapon pivot steers meanwhile
    // Past the limit on purpose: the clamp must still bring it to 85 although input is ignored.
    look->rotationY = 100;
    // With input counted, 120 frames at 3 degrees would move the aim a full turn's worth; it has
    // to stay at 40.
    Frames(120, 1, 1);
    EXPECT_FLOAT_EQ(look->rotationX, 40);
    EXPECT_FLOAT_EQ(look->rotationY, 85);
    EXPECT_FLOAT_EQ(look->horizontalDelta, 0);
    EXPECT_NEAR(YawOf(view->transform), 40, 0.01f);
    EXPECT_NEAR(PitchOf(view->transform), 85, 0.01f);
}

TEST_F(LookTest, ThirdPersonUpdatesTheAnglesButLeavesTheViewAlone) {
    BuildRig();
    Frame(0);
    look->thirdPerson = true;
    const Quaternion before = view->transform->rotation();
    look->recoilY = 1;
    Frame(1, 1);
    EXPECT_FLOAT_EQ(look->rotationX, 3);
    EXPECT_FLOAT_EQ(look->rotationY, 3);
    // The aim of 3 plus the recoil of 1. The vertical rotation below uses this sum, not the aim
    // alone.
    EXPECT_FLOAT_EQ(look->inputY, 4);
    EXPECT_FLOAT_EQ(look->horizontalDelta, 3);
    EXPECT_NEAR(AngleBetween(look->xQuaternion, Quaternion::AngleAxis(3, Vector3::up())), 0, 1e-3f);
    // The axis points left, so a positive angle raises the view.
    EXPECT_NEAR(AngleBetween(look->yQuaternion, Quaternion::AngleAxis(4, {-1, 0, 0})), 0, 1e-3f);
    EXPECT_EQ(view->transform->rotation(), before);
}

// `framesAfterMove` are spent before the angle changes, so the yaw is read one frame later than
// that number.
struct MoveCase {
    const char* name;
    int framesAfterMove; // before the angle changes
    float yawAfterOneFrame;
};

class LookForcedMove : public LookTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(LookForcedMove, TheViewJumpsForATenthOfASecondAfterAForcedMoveThenEases) {
    const MoveCase& c = GetParam();
    BuildRig();
    // Lets the start-up frames and the smoothed frame time settle, so the easing share is exact.
    Frames(30);
    // Stamping the time is all that marks a forced move; the look compares it with the current
    // time.
    look->playerMovedTime = Time::time;
    Frames(c.framesAfterMove);
    look->rotationX = 90;
    Frame(0);
    EXPECT_NEAR(YawOf(view->transform), c.yawAfterOneFrame, 0.01f);
}

// The yaw is read 1, 5 and 8 frames after the stamp: 5/60 s is about 0.083, still within the
// tenth, while 8/60 s is about 0.133 and past it, so the view eases again.
INSTANTIATE_TEST_SUITE_P(Cases, LookForcedMove,
                         ::testing::Values(MoveCase{"firstFrame", 0, 90},
                                           MoveCase{"fifthFrame", 4, 90},
                                           MoveCase{"afterATenth", 7, 90 * 0.35f}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(LookTest, WithoutAForcedMoveTheViewEasesAThirdOfTheWayAFrame) {
    BuildRig();
    Frames(30);
    look->rotationX = 90;
    Frame(0);
    EXPECT_NEAR(YawOf(view->transform), 90 * 0.35f, 0.01f);
    // Easing covers a share of what is left, so the gap shrinks from frame to frame and is far
    // below the tolerance by now.
    Frames(200);
    EXPECT_NEAR(YawOf(view->transform), 90, 0.01f);
}

// `shareAtOnce` is 1 when the view jumps the whole way and 0.35 when it eases.
struct RawCase {
    const char* name;
    bool rawLook;
    const char* axis;
    float pixels;      // on that axis, for one frame
    float shareAtOnce; // of the turn that shows in that frame
};

class LookRaw : public LookTest, public ::testing::WithParamInterface<RawCase> {};

TEST_P(LookRaw, RawLookTurnsAllTheWayForTheMouseAndDragsStillEase) {
    const RawCase& c = GetParam();
    BuildRig();
    look->rawLook = c.rawLook;
    Frames(30);
    Input::AddAxisDelta(c.axis, c.pixels);
    Engine::Step(FrameSeconds);
    // Read back from the look instead of computed, because the same amount on a mouse, touch or
    // pad axis need not give the same turn.
    const float turn = look->rotationX;
    // A turn near zero would satisfy any share, so it has to be large enough to tell 1 from 0.35.
    ASSERT_GT(turn, 1);
    EXPECT_NEAR(YawOf(view->transform), turn * c.shareAtOnce, 0.01f);
}

// Raw look applies to the mouse only. A drag and a stick keep easing even with the setting on.
INSTANTIATE_TEST_SUITE_P(Cases, LookRaw,
                         ::testing::Values(RawCase{"rawMouse", true, "Mouse X", 40, 1},
                                           RawCase{"easedMouse", false, "Mouse X", 40, 0.35f},
                                           RawCase{"rawIgnoredForADrag", true, "Touch X", 40,
                                                   0.35f},
                                           RawCase{"rawIgnoredForAStick", true, "Pad X", 1, 0.35f}),
                         [](const auto& test) { return std::string(test.param.name); });

// The last field is the hand movement for a full turn on a mouse of 800 counts per inch.
struct CountCase {
    float stored;
    float degreesPerCount;
    float centimetresPerTurnAt800;
};

class LookMouseCounts : public LookTest, public ::testing::WithParamInterface<CountCase> {};

// Tests the conversions alone, so no rig is built. For 0.75: 360 / 0.07 is about 5143 counts, or
// 6.43 inches at 800 per inch, and times 2.54 that is 16.33 cm.
TEST_P(LookMouseCounts, ACountTurnsTheDesktopShare) {
    const CountCase& c = GetParam();
    EXPECT_NEAR(LookSensitivity::DegreesPerCount(c.stored), c.degreesPerCount, 1e-4f);
    EXPECT_NEAR(LookSensitivity::CentimetresPerTurn(c.stored, 800), c.centimetresPerTurnAt800,
                0.01f);
}

// The default sits where desktop shooters do; the turn grows with the stored value.
INSTANTIATE_TEST_SUITE_P(Cases, LookMouseCounts,
                         ::testing::Values(CountCase{0.75f, 0.07f, 16.33f},
                                           CountCase{1.5f, 0.14f, 8.16f},
                                           CountCase{0.1f, 0.009333f, 122.47f}));

TEST_F(LookTest, TheViewNeverRollsEvenUnderARolledParent) {
    // The parent is tilted on all three axes before the look starts, because the base orientation
    // is taken then.
    BuildRig([this] { player->transform->localRotation = Quaternion::Euler(10, 30, 25); });
    const float inputs[][2] = {{1, 2}, {-4, 1}, {7, -3}, {-2, -9}, {12, 5}, {0.5f, 0}};
    for (int round = 0; round < 20; ++round) {
        for (const auto& in : inputs) {
            // Sideways recoil is changed along with the input, so the kick is covered by the check
            // as well.
            look->recoilX = in[0] * 0.2f;
            Frame(in[0], in[1]);
            const Vector3 right = view->transform->right();
            // The view's right axis staying level is what no roll means, whatever the yaw and
            // pitch.
            ASSERT_NEAR(right.y, 0, 1e-4f) << "round " << round;
        }
    }
    // The base orientation takes the parent's heading and pitch, never its roll.
    EXPECT_NEAR(AngleBetween(look->originalRotation, Quaternion::Euler(10, 30, 0)), 0, 1e-2f);
}

TEST_F(LookTest, ALevelWithoutTheKitsCameraControlReportsItAndLeavesTheViewStill) {
    CapturingLogSink log;
    {
        DeferMoments scope;
        view = GameObject::Create("PlayerView");
        look = view->AddComponent<SmoothMouseLook>();
    }
    Frames(3, 1, 1);
    // One error over three frames: the problem is reported once, not again on each frame.
    EXPECT_EQ(log.CountErrors(), 1u);
    EXPECT_FLOAT_EQ(look->rotationX, 0);
    EXPECT_EQ(view->transform->rotation(), Quaternion::identity());
}

// The whole kit player: its sights logic carries the sensitivity into the look each frame.
class KitLookTest : public LookTest {
  protected:
    PlayerParts parts;
    // Takes the place of BuildRig in these tests. The look is added to the kit's own view in the
    // same scope, so it starts together with the rest of the player.
    void BuildPlayer() {
        DeferMoments scope;
        parts = MakePlayer();
        look = parts.view->AddComponent<SmoothMouseLook>();
        view = parts.view;
    }
};

TEST_F(KitLookTest, AimingThroughTheSightsSlowsTheTurnByTheZoomFactor) {
    BuildPlayer();
    Frame(0);
    // Held down before the frame, so the sights logic sees it and the slower turn already applies
    // to that frame's input.
    Input::SetButton("Fire2", true);
    Frame(1);
    const float zoom = parts.weapons->Current().zoomFactor;
    EXPECT_NEAR(look->sensitivityAmt, 3 * zoom, 1e-5f);
    EXPECT_NEAR(look->rotationX, 3 * zoom, 1e-4f);
}

// Holds a function rather than a panel because the table is set up before a test's engine state
// exists; the test calls it after SetUp.
struct ScreenCase {
    const char* name;
    std::function<PlayerSettingsPanel*()> build;
};

class LookSensitivityScreens : public KitLookTest,
                               public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(LookSensitivityScreens, MovingTheSliderChangesTheSensitivityAtOnceAndTheTurnNextFrame) {
    PlayerSettingsPanel* screen = nullptr;
    {
        DeferMoments scope;
        screen = GetParam().build();
    }
    BuildPlayer();
    Frame(1);
    // The starting point: one unit at the default sensitivity. It also makes sure the look is live
    // before the slider moves.
    ASSERT_NEAR(look->rotationX, 3, 1e-4f);

    screen->SensitivitySlider->SetValue(0.5f);
    // One slider move must both store the value and reach the look, which takes 0.5 x 4 = 2 at
    // once.
    EXPECT_FLOAT_EQ(Prefs::Sensitivity.Get(), 0.5f);
    EXPECT_FLOAT_EQ(look->sensitivity, 2);
    EXPECT_FLOAT_EQ(look->sensitivityAmt, 3); // until the sights logic runs again
    Frame(1);
    // The first 3 degrees stay as they were; the new sensitivity applies to later input only.
    EXPECT_NEAR(look->rotationX, 3 + 2, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Both, LookSensitivityScreens,
                         ::testing::Values(ScreenCase{"pausePopup",
                                                      [] {
                                                          PlayerSettingsPanel* popup =
                                                              SettingsScreen::BuildPausePopup();
                                                          return popup;
                                                      }},
                                           ScreenCase{"settingsScreen",
                                                      [] {
                                                          PlayerSettingsPanel* settings =
                                                              SettingsScreen::Build();
                                                          return settings;
                                                      }}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(KitLookTest, TheLookStopsListeningWhenDisabled) {
    {
        DeferMoments scope;
        SettingsScreen::BuildPausePopup();
    }
    BuildPlayer();
    Frame(0);
    // While disabled, the look must miss the slider's change and keep 3, although the new value is
    // stored.
    look->SetEnabled(false);
    PausePopupWidget::Instance->SensitivitySlider->SetValue(1.5f);
    EXPECT_FLOAT_EQ(look->sensitivity, 3);
    look->SetEnabled(true);
    // Raised by hand after enabling: the look listens again and picks up the stored 1.5 as 1.5 x 4
    // = 6.
    SettingsWidget::OnSensitivityChanged.Invoke();
    EXPECT_FLOAT_EQ(look->sensitivity, 6);
}

TEST_F(KitLookTest, PausingFromThePopupFreezesTheViewUntilResumed) {
    {
        DeferMoments scope;
        SettingsScreen::BuildPausePopup();
    }
    BuildPlayer();
    Frame(1);
    PausePopupWidget::Instance->Show();
    // Five frames of input during the pause must add nothing, then or later.
    Frames(5, 1);
    EXPECT_NEAR(look->rotationX, 3, 1e-4f);
    EXPECT_TRUE(Cursor::visible);
    PausePopupWidget::Instance->Hide();
    Frame(1);
    // 3 + 3 from the one frame after resuming. Had the paused input been saved up, the angle would
    // be 21.
    EXPECT_NEAR(look->rotationX, 6, 1e-4f);
    EXPECT_FALSE(Cursor::visible);
}
} // namespace
