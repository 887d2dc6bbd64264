// The weapon in hand as the player sees it: where its muzzle and back end sit in the view
// through a shot, a reload, a swap, a turn and a walk, and that none of it reaches play.
#include "ShooterFixture.hpp"

#include "kit/shooter/GunModels.hpp"
#include "kit/shooter/ViewModel.hpp"

#include <cmath>

namespace {
constexpr float Frame = 1.0f / 60;

// The muzzle and the back end of the weapon on show, in the eye's frame.
struct GunPlace {
    Vector3 muzzle, back;
    // The larger of the two shifts, so a small distance means that both ends are in place. A gun
    // that tips about its muzzle still shows through its back end.
    float Distance(const GunPlace& o) const {
        return std::max((muzzle - o.muzzle).magnitude(), (back - o.back).magnitude());
    }
};

struct ViewModelTest : ShooterFixture {
    ViewModel* hands = nullptr;

    // The base set-up resets the engine, so it must come before the arena is built, and the
    // ViewModel can be found only once there is a player.
    void SetUp() override {
        ShooterFixture::SetUp();
        MakeArena();
        hands = parts.player->GetComponent<ViewModel>();
        StepSeconds(1); // drawn and settled
    }
    // Null when no model is active, which is what a scoped weapon in the sights gives.
    GameObject* Shown() const {
        for (const Ref<GameObject>& model : parts.weapons->weaponModels)
            if (model && model->activeSelf()) return model.get();
        return nullptr;
    }
    // Takes the points half a model length ahead of and behind the model's centre and puts them
    // into the camera's frame, so walking and turning drop out and only the gun's movement in the
    // view is left.
    GunPlace Place() const {
        const GameObject* model = Shown();
        EXPECT_NE(model, nullptr) << "no weapon on show";
        // The failure is already recorded above. Returning zeros lets the test run on without
        // touching a null model.
        if (!model) return {};
        const float half = parts.weapons->Current().modelSize.z / 2;
        const Transform* eye = parts.camera->transform;
        return {eye->InverseTransformPoint(model->transform->TransformPoint({0, 0, half})),
                eye->InverseTransformPoint(model->transform->TransformPoint({0, 0, -half}))};
    }
    // The full second outlasts the draw, so Place gives the settled pose afterwards.
    void Select(int slot) {
        parts.weapons->SelectWeapon(slot);
        StepSeconds(1);
    }
    // Releases the button without stepping again, so a Place straight after sees the very frame of
    // the shot.
    void Shoot() {
        Input::SetButton("Fire1", true);
        Engine::Step(Frame);
        Input::SetButton("Fire1", false);
    }
    int Slots() const { return static_cast<int>(parts.weapons->weapons.size()); }
};

TEST_F(ViewModelTest, EveryWeaponKicksBackAndUpAtOnceAndIsStillAgainWithinItsRecoveryTime) {
    ASSERT_GT(Slots(), 0);
    for (int slot = 0; slot < Slots(); ++slot) {
        Select(slot);
        const WeaponData& weapon = parts.weapons->Current();
        SCOPED_TRACE(weapon.name);
        const GunPlace idle = Place();
        Shoot();
        const GunPlace kicked = Place();
        // Compares the muzzle's height over the back end before and after, which shows a tilt even
        // if the whole gun has moved.
        EXPECT_GT(kicked.muzzle.y - kicked.back.y, idle.muzzle.y - idle.back.y + 0.005f)
            << "the muzzle rises";
        EXPECT_LT(kicked.back.z, idle.back.z - 0.005f) << "the gun comes back";
        // The flash goes with the muzzle.
        const Transform* model = Shown()->transform;
        const Vector3 muzzle = model->TransformPoint({0, 0, weapon.modelSize.z / 2});
        EXPECT_LT((parts.weapons->muzzleFlash->transform->position() - muzzle).magnitude(), 0.2f);
        EXPECT_TRUE(parts.weapons->muzzleFlash->IsEnabled());
        const float recovery = ViewModel::RecoverySeconds(weapon);
        // fireRate is in shots a second, so at 10 the kick has to be over within 0.1 seconds and a
        // frame.
        EXPECT_LT(recovery, 1 / weapon.fireRate + Frame) << "still before the next shot";
        StepSeconds(recovery);
        EXPECT_LT(Place().Distance(idle), 1e-4f);
    }
}

TEST_F(ViewModelTest, TheKickFollowsTheWeaponsRecoilSoSteadyAimCalmsIt) {
    Select(0);
    // Sets the recoil in the weapon's own data, waits for any earlier kick to die away, then
    // returns how much one shot tips the muzzle up.
    auto rise = [&](float recoil) {
        parts.weapons->weapons[0].recoil = recoil;
        StepSeconds(1);
        const GunPlace idle = Place();
        Shoot();
        const GunPlace kicked = Place();
        return (kicked.muzzle.y - kicked.back.y) - (idle.muzzle.y - idle.back.y);
    };
    // Half the recoil must give half the rise, which shows that the kick scales with recoil.
    const float full = rise(2), calmed = rise(1);
    EXPECT_GT(calmed, 0);
    EXPECT_NEAR(calmed / full, 0.5f, 0.05f);
}

TEST_F(ViewModelTest, TheReloadMovesTheGunAndItsMagazineForExactlyTheReloadTime) {
    for (int slot = 0; slot < Slots(); ++slot) {
        Select(slot);
        const WeaponData& weapon = parts.weapons->Current();
        SCOPED_TRACE(weapon.name);
        // Takes a round out of the clip, since a reload may not start on a full one. The second
        // after it lets the kick settle before the idle pose is taken.
        Shoot();
        StepSeconds(1);
        const GunPlace idle = Place();
        std::vector<std::pair<Transform*, Vector3>> magazines;
        // Remembers where each magazine part sits at rest. A model without such parts leaves the
        // list empty, and the later check then expects no magazine to move.
        for (int i = 0; i < Shown()->transform->childCount(); ++i) {
            Transform* part = Shown()->transform->GetChild(i);
            if (GunModels::IsMagazine(part->gameObject->name))
                magazines.emplace_back(part, part->localPosition);
        }
        ASSERT_TRUE(parts.weapons->Reload());
        const int frames = static_cast<int>(std::lround(weapon.reloadTime / Frame));
        bool magazineOut = false;
        int f = 0;
        // The two spare frames bound the loop if the reload never ends. A 2 second reload is 120
        // frames, and f is 119 if it ends on the last of them, hence the margin of one.
        for (; f < frames + 2; ++f) {
            Engine::Step(Frame);
            if (!parts.weapons->IsReloading()) break;
            // Settled only as it ends.
            if (f < frames - 1) {
                EXPECT_GT(Place().Distance(idle), 1e-4f) << "frame " << f << " of " << frames;
            }
            // Once set the flag stays set, so one frame with a magazine more than 0.1 from its
            // place is enough.
            for (const auto& [part, home] : magazines)
                magazineOut |= (part->localPosition - home).magnitude() > 0.1f;
        }
        EXPECT_NEAR(f, frames, 1) << "the reload's own length";
        EXPECT_EQ(magazineOut, !magazines.empty()) << "the magazine comes out";
        EXPECT_LT(Place().Distance(idle), 1e-4f) << "back the frame the reload ends";
        // The magazine must be home and switched on again, or the next reload would start from a
        // wrong place or with a part hidden.
        for (const auto& [part, home] : magazines) {
            EXPECT_LT((part->localPosition - home).magnitude(), 1e-5f);
            EXPECT_TRUE(part->gameObject->activeSelf());
        }
    }
}

TEST_F(ViewModelTest, ASwapLowersTheOldWeaponThenRaisesTheNewOne) {
    ASSERT_GE(Slots(), 2);
    Select(0);
    const GameObject* first = Shown();
    const GameObject* second = parts.weapons->weaponModels[1].get();
    const GunPlace raised = Place();
    // Brings up the second weapon once just to learn its settled pose, then goes back so that the
    // swap under test starts from the first.
    Select(1);
    const GunPlace raisedSecond = Place();
    Select(0);
    // Swapped inside a frame, as a key press does.
    Input::SetButton("Weapon2", true);
    const int frames = static_cast<int>(std::lround(parts.weapons->drawSeconds / Frame));
    // Minus one stands for not seen yet. The last frame of the old model and the first of the new
    // one are what the checks below compare.
    int lastOfFirst = -1, firstOfSecond = -1;
    float lowest = raised.muzzle.y;
    for (int f = 0; f < frames + 2; ++f) {
        Engine::Step(Frame);
        // Lets the key go after one frame, so it counts as a single press.
        Input::SetButton("Weapon2", false);
        const GameObject* shown = Shown();
        if (shown == first) lastOfFirst = f;
        if (shown == second && firstOfSecond < 0) firstOfSecond = f;
        // Place also fails on any frame without a weapon, so the change of models may leave no
        // gap.
        lowest = std::min(lowest, Place().muzzle.y);
    }
    ASSERT_EQ(parts.weapons->CurrentSlot(), 1);
    // Neighbouring frames mean that the models neither overlap nor leave a frame between them.
    EXPECT_EQ(firstOfSecond, lastOfFirst + 1) << "one weapon at a time";
    EXPECT_NEAR(firstOfSecond, frames / 2, 1) << "halfway through the draw";
    EXPECT_LT(lowest, raised.muzzle.y - 0.1f) << "lowered out of the way";
    EXPECT_LT(Place().Distance(raisedSecond), 1e-4f) << "raised all the way by the draw's end";
}

TEST_F(ViewModelTest, TheGunTrailsATurnAndCatchesUpWhenTheViewStops) {
    Select(0);
    const GunPlace still = Place();
    for (int f = 0; f < 6; ++f) {
        Face(static_cast<float>(f + 1) * 3); // 180 degrees a second to the right
        Engine::Step(Frame);
    }
    const GunPlace turning = Place();
    // How far the muzzle has swung sideways against the back end, compared with rest. Negative is
    // to the left, behind a turn to the right.
    const float muzzleAside = (turning.muzzle.x - turning.back.x) - (still.muzzle.x - still.back.x);
    EXPECT_LT(muzzleAside, -0.005f) << "the muzzle lags to the left";
    StepSeconds(1);
    EXPECT_LT(Place().Distance(still), 1e-3f);
}

TEST_F(ViewModelTest, WalkingBobsTheGunAndSprintingLowersItUntilThePlayerStops) {
    Select(0);
    const GunPlace still = Place();
    Input::SetAxis("Vertical", 1);
    // Both start beyond any height the muzzle is expected to have in the view, so the first frame
    // replaces them.
    float least = 1, most = -1;
    for (int f = 0; f < 60; ++f) {
        Engine::Step(Frame);
        least = std::min(least, Place().muzzle.y);
        most = std::max(most, Place().muzzle.y);
    }
    EXPECT_GT(most - least, 0.006f) << "the walk bobs the gun";
    // The walk axis is still held, so this is a run and not a sprint button pressed while
    // standing.
    Input::SetButton("Sprint", true);
    StepSeconds(0.6f);
    EXPECT_LT(Place().muzzle.y, still.muzzle.y - 0.05f) << "the run carries it low";
    Input::SetButton("Sprint", false);
    Input::SetAxis("Vertical", 0);
    StepSeconds(1);
    EXPECT_LT(Place().Distance(still), 1e-3f);
}

TEST_F(ViewModelTest, APauseHoldsTheGunWhereTheWalkAndTheKickLeftIt) {
    Select(0);
    Input::SetAxis("Vertical", 1);
    StepSeconds(0.3f);
    // Fired in mid walk and read in the same frame, so both the bob and the kick are under way
    // when time stops.
    Shoot();
    const GunPlace before = Place();
    Time::timeScale = 0;
    // Frames still run during the pause but the game clock stands, so a pose driven by anything
    // else would drift here.
    StepSeconds(0.5f);
    EXPECT_LT(Place().Distance(before), 1e-5f);
    // The time scale is shared by the whole program, so it is put back before the test ends.
    Time::timeScale = 1;
    Input::SetAxis("Vertical", 0);
}

TEST_F(ViewModelTest, TheSightsBringTheWeaponsSightsOntoTheEyesLine) {
    for (int slot = 0; slot < Slots(); ++slot) {
        Select(slot);
        const WeaponData& weapon = parts.weapons->Current();
        // A scoped weapon is hidden in the sights and has no pose to measure. Skipping comes
        // before the button is pressed, so it is not left held.
        if (HasScope(weapon)) continue;
        SCOPED_TRACE(weapon.name);
        Input::SetButton("Fire2", true);
        StepSeconds(1);
        // sightHeight is a fraction of the model's length: 0.1 on a gun 0.8 long puts the sights
        // 0.08 above the barrel's line, so the muzzle must sit 0.08 below the eye's line.
        const float sights = GunModels::HoldOf(weapon.shape).sightHeight * weapon.modelSize.z;
        const GunPlace aimed = Place();
        EXPECT_NEAR(aimed.muzzle.x, 0, 1e-3f);
        EXPECT_NEAR(aimed.muzzle.y + sights, 0, 1e-3f);
        Input::SetButton("Fire2", false);
    }
}

TEST_F(ViewModelTest, AScopedWeaponAndItsShotsGiveWayToTheScopesViewInTheSights) {
    int scoped = -1;
    // Keeps the last scoped slot if there are several. The check below fails if there is none.
    for (int slot = 0; slot < Slots(); ++slot)
        if (HasScope(parts.weapons->weapons[static_cast<std::size_t>(slot)])) scoped = slot;
    ASSERT_GE(scoped, 0);
    Select(scoped);
    auto* sights = parts.player->GetComponent<Ironsights>();
    Input::SetButton("Fire2", true);
    StepSeconds(1);
    EXPECT_TRUE(sights->InScope());
    EXPECT_EQ(Shown(), nullptr);
    // Nor do its flash and its case cross the scope's picture.
    Shoot();
    // Proves that the shot was fired, so the missing flash and case are not just a trigger that
    // did nothing.
    EXPECT_EQ(parts.weapons->AmmoInClip(), parts.weapons->Current().clipSize - 1);
    EXPECT_FALSE(parts.weapons->muzzleFlash->IsEnabled());
    EXPECT_EQ(FindObjectOfType<ShellCasings>()->Flying(), 0);
    Input::SetButton("Fire2", false);
    StepSeconds(1);
    EXPECT_FALSE(sights->InScope());
    EXPECT_EQ(Shown(), parts.weapons->weaponModels[static_cast<std::size_t>(scoped)].get());
}

TEST_F(ViewModelTest, EachShotThrowsACaseThatFallsToTheGroundAndGoes) {
    Select(0);
    auto* casings = FindObjectOfType<ShellCasings>();
    ASSERT_NE(casings, nullptr);
    Shoot();
    EXPECT_EQ(casings->Flying(), 1);
    const Transform* eye = parts.camera->transform;
    // The first child is taken as the case just thrown. The later checks on its path rest on that.
    const Transform* casing = casings->transform->GetChild(0);
    StepSeconds(0.15f);
    EXPECT_GT(eye->InverseTransformPoint(casing->position()).x, 0.3f) << "thrown to the right";
    float lowest = casing->position().y;
    // Gives the case two seconds at most to vanish, and stops as soon as it has, so lowest covers
    // its flight only.
    for (int f = 0; f < 120 && casings->Flying() > 0; ++f) {
        Engine::Step(Frame);
        lowest = std::min(lowest, casing->position().y);
    }
    // The arena's floor is 1 thick and centred at -0.5, so its top is at 0.
    EXPECT_NEAR(lowest, 0, 0.01f) << "on the ground, not through it";
    EXPECT_EQ(casings->Flying(), 0);
}

TEST_F(ViewModelTest, NoneOfItTakesTheGamesRandomNumbers) {
    // The same shots with the weapon's look still or moving leave the generator where it was.
    auto play = [&](bool animate) {
        // Both runs start from the same seed, so they can differ only in how many numbers are
        // drawn.
        Random::InitState(11);
        hands->SetEnabled(animate);
        Input::SetAxis("Vertical", 1);
        for (int i = 0; i < 4; ++i) {
            Shoot();
            StepSeconds(0.3f);
        }
        Input::SetAxis("Vertical", 0);
        // The next number shows where the generator stands. One extra draw by the animation would
        // give another value.
        return Random::value();
    };
    const float still = play(false);
    // Puts the player back where the first run began, so the second walks and shoots over the same
    // ground.
    parts.player->transform->SetPosition({0, 0, 0});
    EXPECT_EQ(play(true), still);
}
} // namespace
