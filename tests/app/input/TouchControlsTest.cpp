#include "app/input/TouchControls.hpp"

#include "app/PlayerInPlayFixture.hpp"
#include "kit/shooter/FPSPlayer.hpp"

#include <gtest/gtest.h>

namespace {
struct TouchControlsTest : AppFixture {
    TouchControls touch;
    void SetUp() override {
        AppFixture::SetUp();
        touch.Layout(1000, 500);
    }
    void Frame() { Engine::Step(1.0f / 60); }
};

TEST_F(TouchControlsTest, TheStickComesToTheThumbAndWalksWhereItIsPushed) {
    touch.FingerDown(1, {200, 300});
    EXPECT_EQ(touch.stickBase().center, Vector2(200, 300));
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
    touch.FingerMove(2, {730, 190});
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Touch X"), 30);
    EXPECT_FLOAT_EQ(Input::GetAxis("Touch Y"), 10); // up the screen looks up
    Frame();
    EXPECT_EQ(Input::GetAxis("Touch X"), 0); // a movement counts once
}

TEST_F(TouchControlsTest, EachRoundButtonHoldsItsInputWhileItsFingerIsDown) {
    using C = TouchControls::Control;
    const std::pair<C, const char*> cases[] = {{C::Fire, "Fire1"},
                                               {C::Aim, "Fire2"},
                                               {C::Reload, "Reload"},
                                               {C::Heal, "Heal"},
                                               {C::Pause, "Pause"}};
    ASSERT_EQ(std::size(cases), TouchControls::Controls.size());
    for (const auto& [control, input] : cases) {
        SCOPED_TRACE(input);
        touch.FingerDown(3, touch.button(control).center);
        Frame();
        EXPECT_TRUE(Input::GetButtonDown(input));
        EXPECT_TRUE(touch.held(control));
        for (C other : TouchControls::Controls) {
            if (other == control) continue;
            EXPECT_FALSE(Input::GetButton(TouchControls::InputButton(other)));
        }
        EXPECT_EQ(Input::GetAxis("Horizontal"), 0) << "no stick came";
        touch.FingerUp(3);
        Frame();
        EXPECT_FALSE(Input::GetButton(input));
    }
}

TEST_F(TouchControlsTest, TheButtonsDoNotOverlapAndStayOnTheScreen) {
    for (const auto& [w, h] : {std::pair{1000, 500}, std::pair{844, 390}, std::pair{2532, 1170}}) {
        touch.Layout(w, h);
        for (auto a : TouchControls::Controls) {
            const auto circle = touch.button(a);
            EXPECT_GE(circle.center.x - circle.radius, 0);
            EXPECT_LE(circle.center.x + circle.radius, w);
            EXPECT_GE(circle.center.y - circle.radius, 0);
            EXPECT_LE(circle.center.y + circle.radius, h);
            for (auto b : TouchControls::Controls) {
                if (a == b) continue;
                EXPECT_GT(Vector2::Distance(circle.center, touch.button(b).center),
                          circle.radius + touch.button(b).radius);
            }
        }
    }
}

TEST_F(TouchControlsTest, FireAndAimAreHeldTogetherAndLetGoWithEverything) {
    using C = TouchControls::Control;
    touch.FingerDown(3, touch.button(C::Fire).center);
    touch.FingerDown(4, touch.button(C::Aim).center);
    Frame();
    EXPECT_TRUE(Input::GetButton("Fire1"));
    EXPECT_TRUE(Input::GetButton("Fire2"));
    touch.FingerUp(3);
    Frame();
    EXPECT_FALSE(Input::GetButton("Fire1"));
    EXPECT_TRUE(Input::GetButton("Fire2"));
    touch.ReleaseAll();
    Frame();
    EXPECT_FALSE(Input::GetButton("Fire2"));
}

TEST_F(TouchControlsTest, AFingerOnAButtonOfTheHudTapsItAndNeitherLooksNorWalks) {
    Screen::width = 1000;
    Screen::height = 500;
    Canvas* hud = MakeCanvas("Hud");
    int taps = 0;
    // Low in the middle, as the weapon bar is: on the stick's half of the screen.
    Button* tile = MakeButton("weaponButtonM4A1", hud->transform, {560, 60}, {100, 70}, taps);
    const Vector2 centre = *EventSystem::ScreenCenterOf(tile->gameObject);
    const Vector2 pixel{centre.x, 500 - centre.y};
    ASSERT_LT(pixel.x, 500);
    touch.FingerDown(5, pixel);
    touch.FingerMove(5, pixel + Vector2{3, 0});
    Frame();
    EXPECT_EQ(taps, 0) << "a tap lands as the finger lifts";
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
    EXPECT_EQ(Input::GetAxis("Touch X"), 0);
    touch.FingerUp(5);
    EXPECT_EQ(taps, 1);
    // Slid off before it lifts: nothing.
    touch.FingerDown(5, pixel);
    touch.FingerMove(5, {900, 100});
    touch.FingerUp(5);
    EXPECT_EQ(taps, 1);
    // Cut short (play left, the window lost focus): nothing either.
    touch.FingerDown(5, pixel);
    touch.ReleaseAll();
    EXPECT_EQ(taps, 1);
    // Off the HUD's buttons the left half is the stick's again.
    touch.FingerDown(6, {100, 300});
    EXPECT_EQ(touch.stickBase().center, Vector2(100, 300));
}

TEST_F(TouchControlsTest, ASecondFingerOnTheLeftLooksInsteadOfTakingTheStick) {
    touch.FingerDown(1, {100, 300});
    touch.FingerDown(2, {300, 300});
    touch.FingerMove(2, {320, 300});
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Touch X"), 20);
    EXPECT_EQ(touch.stickBase().center, Vector2(100, 300));
}
} // namespace

namespace {
// The heal button on the kit's player, as a thumb uses it mid-fight.
struct TouchHealTest : PlayerInPlayFixture {
    TouchControls touch;
};
} // namespace

TEST_F(TouchHealTest, TheHealButtonUsesAHealthKit) {
    touch.Layout(1000, 500);
    auto* player = parts.player->GetComponent<FPSPlayer>();
    Engine::Step(1.0f / 60);
    const int kits = player->healthKits;
    ASSERT_GT(kits, 0);
    player->hitPoints = player->maximumHitPoints * 0.3f;
    touch.FingerDown(7, touch.button(TouchControls::Control::Heal).center);
    Engine::Step(1.0f / 60);
    touch.FingerUp(7);
    Engine::Step(1.0f / 60);
    EXPECT_EQ(player->healthKits, kits - 1);
    EXPECT_GT(player->hitPoints, player->maximumHitPoints * 0.3f);
}
