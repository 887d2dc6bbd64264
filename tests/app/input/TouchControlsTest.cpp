/*
 * Moves fingers over the touch controls by hand and checks what Input reports afterwards. A test
 * sends FingerDown, FingerMove and FingerUp with a finger id and a pixel position, steps the
 * engine, and only then reads the axes and buttons. Finger positions have y growing down the
 * screen, while the axes count up and forwards as positive. The first fixture checks the controls
 * alone, the second uses them on a player and checks movement, healing and sights. Both lay the
 * controls out at 1000 x 500, and the literal positions in the tests depend on that size.
 */
#include "app/input/TouchControls.hpp"

#include "app/PlayerInPlayFixture.hpp"
#include "engine/core/Scene.hpp"
#include "kit/shooter/FPSPlayer.hpp"
#include "kit/shooter/Ironsights.hpp"
#include "kit/shooter/PlayerMotor.hpp"

#include <gtest/gtest.h>

namespace {
struct TouchControlsTest : AppFixture {
    TouchControls touch;
    void SetUp() override {
        AppFixture::SetUp();
        // Button centres and the stick's size come from the layout, so it runs before a test asks
        // for them or puts a finger down. At this width the stick's half is x below 500.
        touch.Layout(1000, 500);
    }
    void Frame() { Engine::Step(1.0f / 60); }
};

TEST_F(TouchControlsTest, TheStickComesToTheThumbAndWalksWhereItIsPushed) {
    touch.FingerDown(1, {200, 300});
    EXPECT_EQ(touch.stickBase().center, Vector2(200, 300));
    // Pushes are given as multiples of the radius, so they stay right for whatever stick size the
    // layout picks.
    float r = touch.stickBase().radius;
    touch.FingerMove(1, {200 + r, 300}); // full right
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0);
    touch.FingerMove(1, {200, 300 - 3 * r}); // far up: held at the rim, walks forwards
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 1);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0, 1e-6f);
    touch.FingerUp(1);
    Frame();
    EXPECT_EQ(Input::GetAxis("Vertical"), 0);
}

TEST_F(TouchControlsTest, ADragOnTheRightLooksAroundByPixels) {
    touch.FingerDown(2, {700, 200});
    // The finger goes from 700 to 730 and from 200 to 190: 30 to the right, and 10 up once the
    // downward y is turned over.
    touch.FingerMove(2, {730, 190});
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Touch X"), 30);
    EXPECT_FLOAT_EQ(Input::GetAxis("Touch Y"), 10); // up the screen looks up
    // No finger moves between the two frames. A movement kept over would go on turning the view
    // under a resting thumb.
    Frame();
    EXPECT_EQ(Input::GetAxis("Touch X"), 0); // a movement counts once
}

TEST_F(TouchControlsTest, AThumbSlidingOnFromFireTurnsTheViewAndGoesOnFiring) {
    using C = TouchControls::Control;
    const Vector2 fire = touch.button(C::Fire).center;
    touch.FingerDown(3, fire);
    // One finger does two jobs here: it keeps Fire1 held and its 40 pixels left and 10 up feed the
    // look axes.
    touch.FingerMove(3, fire + Vector2{-40, -10});
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Touch X"), -40);
    EXPECT_FLOAT_EQ(Input::GetAxis("Touch Y"), 10);
    EXPECT_TRUE(Input::GetButton("Fire1"));
    touch.FingerUp(3);
    // The other buttons stay put under a sliding thumb.
    const Vector2 jump = touch.button(C::Jump).center;
    touch.FingerDown(4, jump);
    // The same slide as on fire, but this finger must keep Jump held without turning the view.
    touch.FingerMove(4, jump + Vector2{-40, -10});
    Frame();
    EXPECT_EQ(Input::GetAxis("Touch X"), 0);
    EXPECT_TRUE(Input::GetButton("Jump"));
    touch.FingerUp(4);
}

TEST_F(TouchControlsTest, EachRoundButtonHoldsItsInputWhileItsFingerIsDown) {
    using C = TouchControls::Control;
    const std::pair<C, const char*> cases[] = {{C::Fire, "Fire1"},
                                               {C::Reload, "Reload"},
                                               {C::Heal, "Heal"},
                                               {C::Jump, "Jump"},
                                               {C::Pause, "Pause"}};
    // Every button but aim and the crouch, which stay on once let go (below).
    ASSERT_EQ(std::size(cases) + 2, TouchControls::Controls.size());
    for (const auto& [control, input] : cases) {
        SCOPED_TRACE(input);
        touch.FingerDown(3, touch.button(control).center);
        Frame();
        // This is the first frame with the finger on the button, so the press itself must be seen
        // and not just the hold.
        EXPECT_TRUE(Input::GetButtonDown(input));
        EXPECT_TRUE(touch.held(control));
        // Catches a button that sets off another's input; aim and crouch are covered too, since
        // the loop runs over the full list of controls.
        for (C other : TouchControls::Controls) {
            if (other == control) continue;
            EXPECT_FALSE(Input::GetButton(TouchControls::InputButton(other)));
        }
        EXPECT_EQ(Input::GetAxis("Horizontal"), 0) << "no stick came";
        // Lifting frees finger 3 for the next case and lets its checks start with nothing held.
        touch.FingerUp(3);
        Frame();
        EXPECT_FALSE(Input::GetButton(input));
    }
}

TEST_F(TouchControlsTest, TheControlsDoNotOverlapAndStayOnTheScreen) {
    // Phones sideways and upright (CSS and device pixels), tablets, desktops with touch.
    const std::pair<int, int> sizes[] = {{1000, 500},  {844, 390},   {1688, 780}, {2532, 1170},
                                         {390, 844},   {780, 1688},  {1280, 800}, {2560, 1600},
                                         {1920, 1080}, {1280, 1024}, {1280, 720}};
    for (const auto& [w, h] : sizes) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        touch.Layout(w, h);
        // The stick and the sprint's mark above it count as controls too.
        std::vector<TouchControls::Circle> circles = {touch.stickBase(), touch.sprintMark()};
        for (auto control : TouchControls::Controls)
            circles.push_back(touch.button(control));
        for (std::size_t a = 0; a < circles.size(); ++a) {
            const auto circle = circles[a];
            EXPECT_GE(circle.center.x - circle.radius, 0);
            EXPECT_LE(circle.center.x + circle.radius, w);
            EXPECT_GE(circle.center.y - circle.radius, 0);
            EXPECT_LE(circle.center.y + circle.radius, h);
            // Starting at 2 or later leaves out one pair, the stick (0) against the sprint mark
            // (1), while both are still compared with every button. From a = 2 on, b starts at a +
            // 1, so no pair is measured twice.
            for (std::size_t b = std::max<std::size_t>(a + 1, 2); b < circles.size(); ++b)
                EXPECT_GT(Vector2::Distance(circle.center, circles[b].center),
                          circle.radius + circles[b].radius)
                    << a << " and " << b;
        }
    }
}

TEST_F(TouchControlsTest, OnAPhoneHeldSidewaysEveryButtonIsAThumbWide) {
    touch.Layout(844, 390); // CSS pixels
    // The limits are widths across, hence the doubled radius: 42 pixels asks for a radius of at
    // least 21.
    for (auto control : TouchControls::Controls)
        EXPECT_GE(2 * touch.button(control).radius, 42) << TouchControls::InputButton(control);
    EXPECT_GE(2 * touch.stickBase().radius, 90);
}

TEST_F(TouchControlsTest, TheTogglesTurnOnAndOffAndEndWithTheSceneOrARun) {
    using C = TouchControls::Control;
    const std::pair<C, const char*> cases[] = {{C::Crouch, "Crouch"}, {C::Aim, "Fire2"}};
    for (const auto& [control, input] : cases) {
        SCOPED_TRACE(input);
        // Down and up both come before the frame, so a tap shorter than a frame must still flip
        // the toggle. The init-capture makes an ordinary copy of the structured binding, which
        // some compilers do not let a lambda capture directly.
        const auto tap = [&, control = control] {
            touch.FingerDown(3, touch.button(control).center);
            touch.FingerUp(3);
            Frame();
        };
        tap();
        EXPECT_TRUE(touch.toggledOn(control));
        Frame();
        EXPECT_TRUE(Input::GetButton(input)) << "held on with no finger on it";
        // Lets go of fingers but must leave toggles alone, unlike the scene event further down.
        touch.ReleaseAll(); // a pause, say
        Frame();
        EXPECT_TRUE(Input::GetButton(input)) << "a pause ended it";
        tap();
        EXPECT_FALSE(touch.toggledOn(control));
        EXPECT_FALSE(Input::GetButton(input));
        tap();
        // Asserted because the checks after the scene event would pass for nothing if the toggle
        // were already off.
        ASSERT_TRUE(Input::GetButton(input));
        // Raised by hand instead of loading a scene: the event alone has to clear the toggle.
        SceneManager::sceneBuilding.Invoke(SceneInfo{4, "Level 1-2"});
        Frame();
        EXPECT_FALSE(touch.toggledOn(control));
        EXPECT_FALSE(Input::GetButton(input)) << "it carried into the next scene";
        // A push on into a sprint ends it; a walk does not.
        tap();
        touch.FingerDown(1, {200, 350});
        const float r = touch.stickBase().radius;
        // One radius up is the rim, a full walk, so the toggle has to survive it. The next move,
        // to two radii, is far enough to sprint.
        touch.FingerMove(1, {200, 350 - r});
        Frame();
        EXPECT_TRUE(Input::GetButton(input));
        touch.FingerMove(1, {200, 350 - 2 * r});
        Frame();
        EXPECT_FALSE(touch.toggledOn(control));
        EXPECT_FALSE(Input::GetButton(input));
        EXPECT_TRUE(Input::GetButton("Sprint"));
        // The stick is let go so that the next toggle does not begin in a sprint, which would end
        // it.
        touch.FingerUp(1);
        Frame();
    }
    // Each toggle is its own: aiming does not crouch, nor the other way.
    touch.FingerDown(3, touch.button(C::Aim).center);
    touch.FingerUp(3);
    Frame();
    EXPECT_FALSE(Input::GetButton("Crouch"));
    touch.FingerDown(3, touch.button(C::Crouch).center);
    touch.FingerUp(3);
    // Aim went on with its first tap, so this second one turns it off, while the crouch tapped in
    // between stays on.
    touch.FingerDown(3, touch.button(C::Aim).center);
    touch.FingerUp(3);
    Frame();
    EXPECT_TRUE(Input::GetButton("Crouch"));
    EXPECT_FALSE(Input::GetButton("Fire2"));
}

TEST_F(TouchControlsTest, TheStickPushedWellOnForwardsSprints) {
    struct Case {
        const char* way;
        Vector2 push; // in stick radii, screen y down
        bool sprints;
    };
    // Forwards, 1.3 radii must not run and 1.7 must, so the reach may lie anywhere between them.
    // Sideways and backwards even 1.8 radii stays a walk.
    const Case cases[] = {
        {"at the rim forwards", {0, -1}, false},
        {"past the rim but short of the reach", {0, -1.3f}, false},
        {"well past forwards", {0, -1.7f}, true},
        {"well past forwards and to the right", {1.2f, -1.7f}, true},
        {"well past to the side", {1.8f, 0}, false},
        {"well past backwards", {0, 1.8f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        const Vector2 home{200, 350};
        touch.FingerDown(1, home);
        const float r = touch.stickBase().radius;
        touch.FingerMove(1, home + c.push * r);
        Frame();
        EXPECT_EQ(Input::GetButton("Sprint"), c.sprints);
        EXPECT_EQ(touch.sprinting(), c.sprints);
        // The walk's direction is the push's, held at the rim.
        EXPECT_NEAR(Input::GetAxis("Horizontal"), c.push.normalized().x, 1e-5f);
        // The sign turns over because screen y grows downwards. A push of {1.2, -1.7} is about
        // 2.08 long, so the axes read about 0.58 and 0.82.
        EXPECT_NEAR(Input::GetAxis("Vertical"), -c.push.normalized().y, 1e-5f);
        touch.FingerMove(1, home + Vector2{0, -0.5f} * r); // eased back in
        Frame();
        EXPECT_FALSE(Input::GetButton("Sprint"));
        // Pushed out again so that, in the sprinting cases, the lift is tested from a run and not
        // from the eased-back walk.
        touch.FingerMove(1, home + c.push * r);
        Frame();
        touch.FingerUp(1);
        Frame();
        EXPECT_FALSE(Input::GetButton("Sprint")) << "lifted";
        EXPECT_EQ(Input::GetAxis("Vertical"), 0);
    }
    // The arrows drawn over the stick are where the run starts.
    touch.FingerDown(1, {200, 350});
    // The mark is asked for after the finger is down, when the stick has already moved to the
    // thumb.
    touch.FingerMove(1, touch.sprintMark().center);
    Frame();
    EXPECT_TRUE(Input::GetButton("Sprint"));
}

TEST_F(TouchControlsTest, FireIsHeldWhileAimStaysOnAndOnlyFireIsLetGoWithEverything) {
    using C = TouchControls::Control;
    touch.FingerDown(4, touch.button(C::Aim).center);
    touch.FingerDown(3, touch.button(C::Fire).center);
    Frame();
    EXPECT_TRUE(Input::GetButton("Fire1"));
    EXPECT_TRUE(Input::GetButton("Fire2"));
    // Aim is a toggle and outlives its finger; fire still has finger 3 on it.
    touch.FingerUp(4);
    Frame();
    EXPECT_TRUE(Input::GetButton("Fire1"));
    EXPECT_TRUE(Input::GetButton("Fire2"));
    // Finger 3 was never lifted, so Fire1 has to end through this call alone.
    touch.ReleaseAll();
    Frame();
    EXPECT_FALSE(Input::GetButton("Fire1"));
    EXPECT_TRUE(Input::GetButton("Fire2"));
}

TEST_F(TouchControlsTest, AFingerOnAButtonOfTheHudTapsItAndNeitherLooksNorWalks) {
    // The same size as the controls' layout, so that a place on the HUD and a finger's position
    // mean the same pixel.
    Screen::width = 1000;
    Screen::height = 500;
    Canvas* hud = MakeCanvas("Hud");
    int taps = 0;
    // Low in the middle, as the weapon bar is: on the stick's half of the screen.
    Button* tile = MakeButton("weaponButtonM4A1", hud->transform, {560, 60}, {100, 70}, taps);
    const Vector2 centre = *EventSystem::ScreenCenterOf(tile->gameObject);
    // The HUD's y counts from the bottom and the finger's from the top, so it is turned over
    // within the height: 60 up becomes 440 down.
    const Vector2 pixel{centre.x, 500 - centre.y};
    // On the right half no stick would come anyway, and the check that the finger does not walk
    // would prove nothing.
    ASSERT_LT(pixel.x, 500);
    touch.FingerDown(5, pixel);
    // A slip of three pixels stays on the tile, but would show in an axis if the stick or the look
    // had taken the finger.
    touch.FingerMove(5, pixel + Vector2{3, 0});
    Frame();
    EXPECT_EQ(taps, 0) << "a tap lands as the finger lifts";
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
    EXPECT_EQ(Input::GetAxis("Touch X"), 0);
    // No frame follows before the count is read: the tap has to land within FingerUp itself.
    touch.FingerUp(5);
    EXPECT_EQ(taps, 1);
    // Slid off before it lifts: nothing.
    touch.FingerDown(5, pixel);
    touch.FingerMove(5, {900, 100});
    touch.FingerUp(5);
    EXPECT_EQ(taps, 1);
    // Cut short (play left, the window lost focus): nothing either.
    touch.FingerDown(5, pixel);
    // Ends the touch while the finger is still on the tile, which must not count as lifting it
    // there.
    touch.ReleaseAll();
    EXPECT_EQ(taps, 1);
    // Off the HUD's buttons the left half is the stick's again.
    touch.FingerDown(6, {100, 300});
    EXPECT_EQ(touch.stickBase().center, Vector2(100, 300));
}

TEST_F(TouchControlsTest, ASecondFingerOnTheLeftLooksInsteadOfTakingTheStick) {
    touch.FingerDown(1, {100, 300});
    // Also on the stick's half, but finger 1 already has the stick. This one's 20 pixels go to the
    // look axis and the stick's base stays where it was.
    touch.FingerDown(2, {300, 300});
    touch.FingerMove(2, {320, 300});
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Touch X"), 20);
    EXPECT_EQ(touch.stickBase().center, Vector2(100, 300));
}
} // namespace

namespace {
// The thumbs' controls on the kit's player, as they are used mid-fight.
struct TouchPlayTest : PlayerInPlayFixture {
    TouchControls touch;
    void SetUp() override {
        PlayerInPlayFixture::SetUp();
        touch.Layout(1000, 500);
    }
    PlayerMotor& motor() { return *parts.player->GetComponent<PlayerMotor>(); }
    // At 60 frames a second, 60 steps are one second of play.
    void Steps(int n) {
        for (int i = 0; i < n; ++i)
            Engine::Step(1.0f / 60);
    }
    // Gives the press and the release a frame each, so the game sees both. It uses finger 7, which
    // leaves finger 1 free to hold the stick during a tap.
    void Tap(TouchControls::Control control) {
        touch.FingerDown(7, touch.button(control).center);
        Steps(1);
        touch.FingerUp(7);
        Steps(1);
    }
};
} // namespace

TEST_F(TouchPlayTest, TheJumpButtonLiftsThePlayerOffTheFloor) {
    // Half a second to settle, so the standing height is taken on the floor and not during a fall.
    Steps(30);
    ASSERT_TRUE(motor().IsGrounded());
    const float standing = parts.player->transform->position().y;
    Tap(TouchControls::Control::Jump);
    // With the two frames of the tap this is a sixth of a second, early enough to find the player
    // still in the air.
    Steps(8);
    EXPECT_FALSE(motor().IsGrounded());
    EXPECT_GT(parts.player->transform->position().y, standing + 0.3f);
    Steps(90);
    EXPECT_TRUE(motor().IsGrounded()) << "came down again";
}

TEST_F(TouchPlayTest, TheCrouchSinksTheViewAndSlowsTheWalkUntilTappedAgain) {
    Steps(10);
    const float eye = parts.view->transform->localPosition.y;
    Tap(TouchControls::Control::Crouch);
    touch.FingerDown(1, {200, 350});
    touch.FingerMove(1, {200, 350 - touch.stickBase().radius});
    Steps(60);
    EXPECT_TRUE(motor().IsCrouching());
    EXPECT_LT(parts.view->transform->localPosition.y, eye - 0.3f);
    EXPECT_NEAR(motor().Speed(), motor().walkSpeed * motor().crouchSpeedFactor, 0.1f);
    // Finger 1 still pushes the stick to the rim, so the speed must return to the full walk and
    // not to zero.
    Tap(TouchControls::Control::Crouch);
    Steps(60);
    EXPECT_FALSE(motor().IsCrouching());
    EXPECT_NEAR(parts.view->transform->localPosition.y, eye, 1e-4f);
    EXPECT_NEAR(motor().Speed(), motor().walkSpeed, 0.1f);
}

TEST_F(TouchPlayTest, AThumbPushedPastTheStickRunsAndEasedBackWalks) {
    touch.FingerDown(1, {200, 350});
    const float r = touch.stickBase().radius;
    touch.FingerMove(1, {200, 350 - 2 * r});
    Steps(30);
    EXPECT_TRUE(motor().IsSprinting());
    EXPECT_NEAR(motor().Speed(), motor().walkSpeed * motor().sprintSpeedFactor, 0.1f);
    touch.FingerMove(1, {200, 350 - r});
    Steps(30);
    EXPECT_FALSE(motor().IsSprinting());
    EXPECT_NEAR(motor().Speed(), motor().walkSpeed, 0.1f);
}

TEST_F(TouchPlayTest, TheHealButtonUsesAHealthKit) {
    auto* player = parts.player->GetComponent<FPSPlayer>();
    Engine::Step(1.0f / 60);
    const int kits = player->healthKits;
    ASSERT_GT(kits, 0);
    // Hurt first, so that there is room for the kit to heal.
    player->hitPoints = player->maximumHitPoints * 0.3f;
    touch.FingerDown(7, touch.button(TouchControls::Control::Heal).center);
    Engine::Step(1.0f / 60);
    touch.FingerUp(7);
    Engine::Step(1.0f / 60);
    // The finger was down for a whole frame, yet one tap may use just one kit.
    EXPECT_EQ(player->healthKits, kits - 1);
    EXPECT_GT(player->hitPoints, player->maximumHitPoints * 0.3f);
}

// As with the mouse's held aim, a reload lowers the sights only while it lasts and a switch of
// weapon keeps them up.
TEST_F(TouchPlayTest, TheAimButtonKeepsTheSightsUpThroughAReloadAndASwitch) {
    using C = TouchControls::Control;
    auto* sights = parts.player->GetComponent<Ironsights>();
    ASSERT_GT(parts.weapons->weapons.size(), 1u);
    Steps(60);    // the weapon drawn
    Tap(C::Fire); // a round spent, so there is one to reload
    Tap(C::Aim);
    Steps(5);
    EXPECT_TRUE(sights->IsAiming());
    // Reload has to report that it started, or the lowered sights checked next would have no
    // cause.
    ASSERT_TRUE(parts.weapons->Reload());
    Steps(1);
    EXPECT_FALSE(sights->IsAiming());
    // The reload time in frames, cut to a whole number, with five to spare: 2.5 seconds would give
    // 150 + 5 steps.
    Steps(static_cast<int>(parts.weapons->Current().reloadTime * 60) + 5);
    EXPECT_TRUE(sights->IsAiming()) << "not up again after the reload";
    parts.weapons->SelectWeapon(1);
    Steps(5);
    EXPECT_TRUE(sights->IsAiming()) << "lowered by the switch";
    Tap(C::Aim);
    Steps(5);
    EXPECT_FALSE(sights->IsAiming());
}
