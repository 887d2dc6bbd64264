/*
 * Checks the shooter's on-screen display: the red overlay and direction marks that follow damage,
 * and the texts for ammo, health, weapon, health kits and reload. SetUp resets the engine, makes a
 * player and builds the display for it. The tests then act on the player, the input settings or
 * the display itself, step the engine so the widgets catch up, and read colours, places and texts.
 */
#include "kit/hud/DamageHud.hpp"
#include "engine/core/EngineCore.hpp"
#include "engine/platform/Input.hpp"
#include "engine/platform/InputMap.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/ui/RectTransform.hpp"
#include "kit/hud/HudPrefab.hpp"
#include "kit/hud/PlayerHud.hpp"
#include "kit/support/KitWeapons.hpp"

#include <gtest/gtest.h>

namespace {
struct DamageHudTest : ::testing::Test {
    PlayerParts player;
    DamageHud* hud = nullptr;
    void SetUp() override {
        Engine::Reset();
        player = MakePlayer();
        hud = MakeShooterHud(player)->GetComponent<DamageHud>();
    }
    void TearDown() override { Engine::Reset(); }
    static void StepSeconds(float s) {
        // Adding 0.5 rounds to the nearest whole frame: 2.5 seconds give 150.5, cut to 150.
        // Without it, a product that falls just under a whole number would lose a frame.
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i)
            Engine::Step(1.0f / 60);
    }
};

// The expected angle is in degrees clockwise from the top of the screen, so an attacker on the
// right is at 90 and one on the left at -90.
struct AngleCase {
    const char* name;
    float viewYaw;
    Vector3 attacker;
    float expected;
};
class MarkAngles : public DamageHudTest, public ::testing::WithParamInterface<AngleCase> {};
} // namespace

TEST_F(DamageHudTest, RedScreenFollowsRecentDamageAndFades) {
    Engine::Step(1.0f / 60);
    EXPECT_FLOAT_EQ(hud->overlay->color.a, 0);
    hud->OnDamage(10);
    Engine::Step(1.0f / 60);
    const float light = hud->overlay->color.a;
    // The second hit lands one frame after the first. The overlay must grow stronger, yet stay
    // within maxAlpha.
    hud->OnDamage(20);
    Engine::Step(1.0f / 60);
    const float heavy = hud->overlay->color.a;
    EXPECT_GT(light, 0);
    EXPECT_GT(heavy, light);
    EXPECT_LE(heavy, hud->maxAlpha);
    // With game time stopped, the fade can reach 0 only if it runs on unscaled time.
    Time::timeScale = 0; // fades on the pause screen too
    StepSeconds(2);
    EXPECT_FLOAT_EQ(hud->overlay->color.a, 0);
}

TEST_P(MarkAngles, MarkPointsTowardTheAttacker) {
    player.view->transform->SetRotation(Quaternion::Euler(0, GetParam().viewYaw, 0));
    hud->OnIndicator(GetParam().attacker, 2);
    Engine::Step(1.0f / 60);
    const float angle = hud->ScreenAngleTo(GetParam().attacker);
    // DeltaAngle takes the shorter way round, so an attacker behind passes whether the angle comes
    // out as 180 or -180. A plain subtraction would report 360.
    EXPECT_NEAR(std::fabs(Mathf::DeltaAngle(angle, GetParam().expected)), 0, 0.5f);
    RectTransform* mark = hud->indicators[0]->rectTransform();
    const float rad = GetParam().expected * Mathf::Deg2Rad;
    // Sine goes to x and cosine to y because the angle starts at the top: 90 puts the mark at
    // (radius, 0), and 180 puts it at (0, -radius).
    EXPECT_NEAR(mark->anchoredPosition.x, std::sin(rad) * hud->indicatorRadius, 1.0f);
    EXPECT_NEAR(mark->anchoredPosition.y, std::cos(rad) * hud->indicatorRadius, 1.0f);
    EXPECT_GT(hud->indicators[0]->color.a, 0);
    // Half a second more than the 2 passed to OnIndicator, by which time the mark has to be fully
    // transparent.
    StepSeconds(2.5f);
    EXPECT_FLOAT_EQ(hud->indicators[0]->color.a, 0);
}

// The turnedRight case uses the same attacker as right. With the view itself turned by 90, the
// mark moves from 90 to 0, so the angle is relative to the view and not to the world.
INSTANTIATE_TEST_SUITE_P(Cases, MarkAngles,
                         ::testing::Values(AngleCase{"ahead", 0, {0, 1, 10}, 0},
                                           AngleCase{"right", 0, {10, 1, 0}, 90},
                                           AngleCase{"behind", 0, {0, 1, -10}, 180},
                                           AngleCase{"left", 0, {-10, 1, 0}, -90},
                                           AngleCase{"turnedRight", 90, {10, 1, 0}, 0}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(DamageHudTest, PlayerHudShowsAmmoAndHealth) {
    auto* playerHud = hud->gameObject->GetComponent<PlayerHud>();
    Engine::Step(1.0f / 60);
    player.fpsPlayer->ApplyDamage(40, {});
    Engine::Step(1.0f / 60);
    EXPECT_EQ(playerHud->healthText->text, "60");
    // 40 damage leaves 60 of 100, hence a fill of 0.6.
    EXPECT_FLOAT_EQ(playerHud->healthFill->fillAmount(), 0.6f);
    EXPECT_EQ(playerHud->ammoText->text, "30 / 30");
    // The expected name comes from the weapon table, so renaming the default weapon does not break
    // the test.
    const WeaponSlots weapons = KitWeapons::Slots();
    EXPECT_EQ(playerHud->weaponText->text, weapons.slots.at(KitWeapons::DefaultSlot).displayName)
        << "its display name, not its key";
}

TEST_F(DamageHudTest, TheHealthKitCountNamesTheKeyThatHealsWhereThereAreKeys) {
    auto* playerHud = hud->gameObject->GetComponent<PlayerHud>();
    InputAction heal;
    heal.name = "Heal";
    heal.key = "H";
    InputMap::SetDefaults({heal});
    Engine::Step(1.0f / 60);
    // Read from the player, so the test does not depend on how many kits a player starts with.
    const std::string kits = std::to_string(player.fpsPlayer->healthKits);
    EXPECT_EQ(playerHud->healthKitText->text, "+ " + kits + "  [H]");
    // The new binding replaces the default H in the text, and the key's stored name is turned into
    // a readable one.
    InputMap::Bind(BindingSlot::Key, "Heal", "MouseMiddle");
    Engine::Step(1.0f / 60);
    EXPECT_EQ(playerHud->healthKitText->text, "+ " + kits + "  [Middle mouse]");
    // A phone has no keys: its heal button is on the screen.
    Input::touchScreen = true;
    Engine::Step(1.0f / 60);
    EXPECT_EQ(playerHud->healthKitText->text, "+ " + kits);
    // Touch mode and the input map are static, so both are put back here. The checks above are
    // EXPECTs, which do not return early, so these lines run even after a failure.
    Input::touchScreen = false;
    InputMap::SetDefaults({});
}

TEST_F(DamageHudTest, TheReloadTextStandsByTheAmmoCountClearOfTheCrosshair) {
    auto* playerHud = hud->gameObject->GetComponent<PlayerHud>();
    Engine::Step(1.0f / 60);
    const Rect reload = playerHud->reloadText->rectTransform()->GetScreenRect();
    const Rect ammo = playerHud->ammoText->rectTransform()->GetScreenRect();
    const Vector2 centre{Screen::width / 2.0f, Screen::height / 2.0f};
    // A target a fifth of the screen tall around the crosshair stays in view.
    const Rect aimed{centre.x - Screen::height * 0.1f, centre.y - Screen::height * 0.1f,
                     Screen::height * 0.2f, Screen::height * 0.2f};
    // On a screen 720 tall the kept-clear square is 144 pixels wide and reaches 72 pixels from the
    // centre each way. The next check uses the same 144 as the farthest the two texts' centres may
    // be apart.
    EXPECT_FALSE(reload.Overlaps(aimed));
    EXPECT_LT(Vector2::Distance(reload.center(), ammo.center()), Screen::height * 0.2f);
}
