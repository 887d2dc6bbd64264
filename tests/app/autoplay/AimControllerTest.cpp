// The bot's aim: the angle still missing, and a hand that settles on the target whether the
// view turns at once or eases toward the asked angle, without swinging past it.
#include "app/autoplay/AimController.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {
Vector3 Direction(float yaw, float pitch) {
    const float y = yaw * Mathf::Deg2Rad, p = pitch * Mathf::Deg2Rad;
    return {std::sin(y) * std::cos(p), std::sin(p), std::cos(y) * std::cos(p)};
}

TEST(AimController, MeasuresTheTurnStillMissing) {
    struct Case {
        const char* what;
        Vector3 forward, direction;
        float yaw, pitch;
    };
    const Case cases[] = {
        {"ahead", {0, 0, 1}, {0, 0, 5}, 0, 0},
        {"to the right", {0, 0, 1}, {3, 0, 0}, 90, 0},
        {"to the left", {0, 0, 1}, {-3, 0, 0}, -90, 0},
        {"behind, a little right: the short way round", {0, 0, 1}, Direction(179, 0), 179, 0},
        {"behind, a little left", {0, 0, 1}, Direction(-179, 0), -179, 0},
        {"across the seam at 180", Direction(170, 0), Direction(-170, 0), 20, 0},
        {"above", {0, 0, 1}, Direction(0, 30), 0, 30},
        {"level while looking down", Direction(40, -25), Direction(40, 0), 0, 25},
        {"straight up keeps the heading", {0, 0, 1}, {0, 2, 0}, 0, 90},
        {"no direction at all", {0, 0, 1}, {0, 0, 0}, 0, 0},
    };
    for (const Case& c : cases) {
        const LookAngles error = AimController::ErrorBetween(c.forward, c.direction);
        EXPECT_NEAR(error.yaw, c.yaw, 0.01f) << c.what;
        EXPECT_NEAR(error.pitch, c.pitch, 0.01f) << c.what;
    }
}

TEST(AimController, AsksForAShareOfTheErrorLessTheViewsOwnTurnAndNoMoreThanAFlick) {
    AimController aim;
    aim.gain = 0.2f;
    aim.damping = 0.5f;
    aim.maxStepDegrees = 5;
    struct Case {
        LookAngles error, turned, asked;
    };
    const Case cases[] = {
        {{10, -4}, {0, 0}, {2, -0.8f}},
        {{10, -4}, {2, -1}, {1, -0.3f}},
        {{-170, 90}, {0, 0}, {-5, 5}},
        {{0, 0}, {3, 0}, {-1.5f, 0}},
    };
    for (const Case& c : cases) {
        const LookAngles asked = aim.Step(c.error, c.turned);
        EXPECT_FLOAT_EQ(asked.yaw, c.asked.yaw);
        EXPECT_FLOAT_EQ(asked.pitch, c.asked.pitch);
    }
}

TEST(AimController, LookInputIsTheTurnInTheViewsUnits) {
    AimController aim;
    const Vector3 forward{0, 0, 1}, direction = Direction(20, -10);
    const LookAngles turn = aim.Step(AimController::ErrorBetween(forward, direction), {});
    const Vector2 counts = aim.LookInput(forward, direction, 0.4f);
    EXPECT_NEAR(counts.x * 0.4f, turn.yaw, 1e-4f);
    EXPECT_NEAR(counts.y * 0.4f, turn.pitch, 1e-4f);
    // The view has since turned by 3 degrees on its own: that much less is asked for.
    const Vector3 turned = Direction(3, 0);
    const Vector2 next = aim.LookInput(turned, direction, 0.4f);
    const LookAngles expected = aim.Step(AimController::ErrorBetween(turned, direction), {3, 0});
    EXPECT_NEAR(next.x * 0.4f, expected.yaw, 1e-3f);
    EXPECT_NEAR(next.y * 0.4f, expected.pitch, 1e-3f);
    // A view that takes no input gets none, rather than an endless number.
    EXPECT_EQ(aim.LookInput(forward, direction, 0), Vector2::zero());
}

// A view that turns by the asked angle, all at once (share 1) or easing a share of the way
// toward it each frame, as a smoothed look camera does.
struct View {
    float share;
    float yaw = 0, pitch = 0;           // where it looks
    float askedYaw = 0, askedPitch = 0; // where it has been told to look
    // Turns the view by one frame; how far it turned.
    LookAngles Frame(LookAngles turn) {
        const float fromYaw = yaw, fromPitch = pitch;
        askedYaw += turn.yaw;
        askedPitch += turn.pitch;
        yaw += (askedYaw - yaw) * share;
        pitch += (askedPitch - pitch) * share;
        return {yaw - fromYaw, pitch - fromPitch};
    }
};

TEST(AimController, SettlesOnTheTargetWhateverTurnsTheView) {
    struct Case {
        float share, targetYaw, targetPitch;
    };
    const Case cases[] = {
        {1.0f, 150, 0}, {1.0f, -40, 20},   {0.6f, 90, -30}, {0.35f, 175, 10},
        {0.35f, -5, 2}, {0.2f, -120, -15}, {0.15f, 160, 5},
    };
    const AimController aim;
    for (const Case& c : cases) {
        const std::string what = "share " + std::to_string(c.share) + ", target " +
                                 std::to_string(c.targetYaw) + "/" + std::to_string(c.targetPitch);
        View view{c.share};
        float worstOvershoot = 0;
        LookAngles turned;
        for (int frame = 0; frame < 90; ++frame) {
            const Vector3 forward = Direction(view.yaw, view.pitch);
            turned = view.Frame(aim.Step(
                AimController::ErrorBetween(forward, Direction(c.targetYaw, c.targetPitch)),
                turned));
            const float past = std::copysign(1.0f, c.targetYaw) * (view.yaw - c.targetYaw);
            worstOvershoot = std::max(worstOvershoot, past);
        }
        // A second and a half, and the sights sit on a head at twenty metres.
        EXPECT_NEAR(view.yaw, c.targetYaw, 0.3f) << what;
        EXPECT_NEAR(view.pitch, c.targetPitch, 0.3f) << what;
        EXPECT_LT(worstOvershoot, 3.0f) << what;
    }
}
} // namespace
