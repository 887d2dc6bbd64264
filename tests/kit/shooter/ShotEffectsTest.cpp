/*
 * Fires shots and calls the effect objects directly to check what the player sees of a shot:
 * tracers, bullet holes, puffs, the muzzle flash's light and the HUD's hit marker. The effects are
 * pools of renderers that stay in their lists and are switched on and off, so the tests look at
 * which entries are enabled. MakeEffects has to run before effects or tracers is read, and the
 * tests then step a frame before using them. The marker tests build the HUD instead, from the
 * player that MakeArena makes.
 */
#include "ShooterFixture.hpp"

#include "kit/hud/HudPrefab.hpp"
#include "kit/hud/PlayerHud.hpp"
#include "kit/shooter/Tracers.hpp"
#include "kit/shooter/WeaponEffects.hpp"

#include <algorithm>

namespace {
struct ShotEffectsTest : ShooterFixture {
    WeaponEffects* effects = nullptr;
    Tracers* tracers = nullptr;

    void MakeEffects() {
        GameObject* root = MakeWeaponEffects();
        effects = root->GetComponent<WeaponEffects>();
        tracers = root->GetComponent<Tracers>();
    }
    // A spent mark stays in the list with its renderer off, so the list's size says nothing about
    // what is on show.
    int MarksShowing() const {
        return static_cast<int>(std::count_if(effects->surfaceMarks.begin(),
                                              effects->surfaceMarks.end(),
                                              [](const auto& m) { return m->IsEnabled(); }));
    }
    // Past the weapon's draw, one shot, and a frame for the HUD to see it.
    void FireOnce() {
        StepSeconds(0.5f);
        Input::SetButton("Fire1", true);
        Engine::Step(1.0f / 60);
        Input::SetButton("Fire1", false);
        Engine::Step(1.0f / 60);
    }
};
} // namespace

TEST_F(ShotEffectsTest, TracerLivesAFewFramesWithItsTailRunningToTheHit) {
    MakeEffects();
    Engine::Step(1.0f / 60);
    Tracers::Show({0, 1, 0}, {0, 1, 10});
    EXPECT_EQ(tracers->Showing(), 1);
    const LineRenderer* line = tracers->lines.front().get();
    EXPECT_EQ(line->end, (Vector3{0, 1, 10}));
    const float firstTail = line->start.z;
    Engine::Step(1.0f / 60);
    // One frame on, the tail has moved towards the hit at z 10 but has not reached it.
    EXPECT_GT(line->start.z, firstTail);
    EXPECT_LT(line->start.z, 10.0f);
    // A frame of the tracer's life has already gone by, so a full life more is sure to pass its
    // end.
    StepSeconds(tracers->lifeSeconds);
    EXPECT_EQ(tracers->Showing(), 0);
}

TEST_F(ShotEffectsTest, TracersBeyondThePoolReuseTheOldest) {
    MakeEffects();
    Engine::Step(1.0f / 60);
    const int pool = static_cast<int>(tracers->lines.size());
    for (int i = 0; i < pool + 3; ++i)
        Tracers::Show({0, 1, 0}, {static_cast<float>(i), 1, 10});
    EXPECT_EQ(tracers->Showing(), pool);
    // The first three were taken over by the last three.
    EXPECT_EQ(tracers->lines[0]->end.x, static_cast<float>(pool));
    // The first line not taken over still holds its own tracer.
    EXPECT_EQ(tracers->lines[3]->end.x, 3.0f);
}

TEST_F(ShotEffectsTest, TracerInASceneWithoutEffectsDoesNothing) {
    Engine::Step(1.0f / 60);
    // Show is static and can be called with no Tracers in the scene. It must then return quietly
    // and create none.
    Tracers::Show({0, 0, 0}, {0, 0, 1});
    EXPECT_FALSE(Tracers::Instance);
}

TEST_F(ShotEffectsTest, SurfaceHitLeavesAHoleFacingOutAndAPuffThatGrowsAndGoes) {
    MakeEffects();
    Engine::Step(1.0f / 60);
    // The second argument is the way the wall faces, here back along x, and the hole has to look
    // the same way.
    effects->ImpactSurface({3, 1, 5}, {-1, 0, 0});
    const DecalRenderer* mark = effects->surfaceMarks.front().get();
    ASSERT_TRUE(mark->IsEnabled());
    const Vector3 facing = mark->transform->forward();
    EXPECT_NEAR(facing.x, -1, 1e-4f);
    EXPECT_LT(mark->transform->position().x, 3.0f); // off the wall, on the shooter's side
    BillboardRenderer* puff = effects->puffs.front().get();
    ASSERT_TRUE(puff->IsEnabled());
    const float first = puff->size.x;
    StepSeconds(effects->puffSeconds / 2);
    EXPECT_GT(puff->size.x, first);
    // One and a half puff lifetimes have now passed: the puff is gone while the hole stays.
    StepSeconds(effects->puffSeconds);
    EXPECT_FALSE(puff->IsEnabled());
    EXPECT_TRUE(mark->IsEnabled());
}

TEST_F(ShotEffectsTest, HolesAreBoundedAndFadeBeforeTheyGo) {
    MakeEffects();
    Engine::Step(1.0f / 60);
    const int pool = static_cast<int>(effects->surfaceMarks.size());
    // Asks for twice as many holes as there are, all in one frame, so the ones left showing are of
    // the same age and fade together.
    for (int i = 0; i < pool * 2; ++i)
        effects->ImpactSurface({static_cast<float>(i), 0, 0}, {0, 1, 0});
    EXPECT_EQ(MarksShowing(), pool);
    // Half a second before the end the hole must be partly faded. The further second below carries
    // it half a second past the end.
    StepSeconds(effects->markSeconds - 0.5f);
    const float alpha = effects->surfaceMarks.front()->color.a;
    EXPECT_GT(alpha, 0.0f);
    EXPECT_LT(alpha, 1.0f);
    StepSeconds(1);
    EXPECT_EQ(MarksShowing(), 0);
}

TEST_F(ShotEffectsTest, PlayerShotDrawsATracerFromTheMuzzleAndLightsTheFlash) {
    MakeArena();
    MakeEffects();
    // Centred at z 12 and 1 deep, so the tracer must end on the near face at 11.5.
    Wall("Target", {0, 1.5f, 12}, {6, 3, 1});
    Engine::Step(1.0f / 60);
    FireOnce();
    ASSERT_EQ(tracers->Showing(), 1);
    const LineRenderer* line = tracers->lines.front().get();
    EXPECT_NEAR(line->end.z, 11.5f, 0.01f);
    const Vector3 muzzle = parts.weapons->muzzleFlash->transform->position();
    // The tail is expected about 15 percent of the way from muzzle to hit, with a loose margin.
    EXPECT_NEAR(line->start.x, muzzle.x + (line->end.x - muzzle.x) * 0.15f, 0.2f);
    EXPECT_TRUE(parts.weapons->muzzleFlash->IsEnabled());
    EXPECT_TRUE(parts.weapons->muzzleFlash->GetComponent<PointLight>()->IsEnabled());
    StepSeconds(0.2f);
    EXPECT_FALSE(parts.weapons->muzzleFlash->GetComponent<PointLight>()->IsEnabled());
}

struct MarkerCase {
    const char* name;
    float aimHeight; // of the NPC's point the player aims at
    bool head;
};
class HitMarker : public ShotEffectsTest, public ::testing::WithParamInterface<MarkerCase> {};

TEST_P(HitMarker, ShowsAMomentWhenAShotLandsLargerForTheHead) {
    const MarkerCase& c = GetParam();
    PlayerPrefs::SetString("TargetAssit", "off");
    MakeArena();
    auto* hud = MakeShooterHud(parts)->GetComponent<PlayerHud>();
    EnemyStyle tough;
    // Enough health to outlive the shot, so the marker shown is for a hit and not for a kill.
    tough.hitPoints = 10000;
    PlaceEnemy({0, 0, 8}, 180, tough);
    const float distance = 8;
    // The angle from an eye 1.6 up to the aimed height 8 metres off: for the body atan2(-0.6, 8),
    // about 4.3 degrees down, and for the head 0, straight ahead.
    Face(0, std::atan2(c.aimHeight - 1.6f, distance) * Mathf::Rad2Deg);
    Engine::Step(1.0f / 60);
    EXPECT_FALSE(hud->hitMarker->gameObject->activeSelf());
    FireOnce();
    ASSERT_TRUE(hud->hitMarker->gameObject->activeSelf());
    EXPECT_EQ(parts.weapons->LastHitWasHeadshot(), c.head);
    const float size = hud->hitMarker->rectTransform()->sizeDelta.x;
    // One check for both cases: above 40 for the head, and 40 or less for the body.
    EXPECT_EQ(size > 40, c.head);
    StepSeconds(hud->hitMarkerSeconds + 0.05f);
    EXPECT_FALSE(hud->hitMarker->gameObject->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Cases, HitMarker,
                         ::testing::Values(MarkerCase{"body", 1.0f, false},
                                           MarkerCase{"head", 1.6f, true}),
                         [](const auto& test) { return std::string(test.param.name); });

// The arena holds no enemy, so a marker here would mean that it answers to firing and not to
// hitting.
TEST_F(ShotEffectsTest, MissDrawsNoHitMarker) {
    MakeArena();
    auto* hud = MakeShooterHud(parts)->GetComponent<PlayerHud>();
    Engine::Step(1.0f / 60);
    FireOnce();
    EXPECT_FALSE(hud->hitMarker->gameObject->activeSelf());
}
