/*
 * Fires, reloads, switches and aims the player's weapons through simulated input, and checks the
 * effect on enemies, ammunition, the camera and the weapon models. Order matters in the set-up: a
 * stored slot or aiming setting goes in before MakeArena, and a weapon's numbers are changed
 * before it is selected or fired. Tests that shoot a chosen weapon then wait half a second, turn
 * the view with Face and press Fire1. Listeners and hooks that outlive a test are removed at its
 * end, since they write to local variables.
 */
#include "ShooterFixture.hpp"

#include "engine/platform/Debug.hpp"
#include "kit/KitKeys.hpp"
#include "kit/shooter/HitBox.hpp"
#include "kit/shooter/Ironsights.hpp"
#include "kit/shooter/ShooterHooks.hpp"
#include "kit/shooter/ViewModel.hpp"

#include <vector>

namespace {
struct PlayerWeaponsTest : ShooterFixture {
    // The button is down for a single step, so even an automatic weapon fires once. The wait
    // afterwards gives the shot time to take effect before the caller looks at the target.
    void Fire() {
        Input::SetButton("Fire1", true);
        Engine::Step(1.0f / 60);
        Input::SetButton("Fire1", false);
        StepSeconds(1.5f);
    }
};

struct SlotCase {
    const char* name;
    bool stored;
    int storedSlot;
    int expectedSlot;
    // A slot that was never stored is normal and logs nothing; a stored one that does not exist
    // falls back to the same slot 5 but logs an error.
    std::size_t expectedErrors;
};
class StartingSlot : public PlayerWeaponsTest, public ::testing::WithParamInterface<SlotCase> {};

struct AssistCase {
    const char* name;
    const char* setting; // nullptr: never stored
    float aimOffDegrees;
    bool good;
    bool expectHit;
};
class TargetAssist : public PlayerWeaponsTest, public ::testing::WithParamInterface<AssistCase> {};
} // namespace

TEST_P(StartingSlot, LevelStartsWithTheStoredSlot) {
    const SlotCase& c = GetParam();
    if (c.stored) PlayerPrefs::SetInt(KitKeys::GameGunIndex, c.storedSlot);
    // Has to exist before the arena is built, so that errors logged during start-up are counted.
    CapturingLogSink log;
    MakeArena();
    Engine::Step(1.0f / 60);
    EXPECT_EQ(parts.weapons->CurrentSlot(), c.expectedSlot);
    EXPECT_EQ(log.CountErrors(), c.expectedErrors);
    // Goes through all the models, so a second one left visible beside the chosen one fails too.
    for (std::size_t i = 0; i < parts.weapons->weaponModels.size(); ++i)
        EXPECT_EQ(parts.weapons->weaponModels[i]->activeSelf(),
                  static_cast<int>(i) == c.expectedSlot);
}

INSTANTIATE_TEST_SUITE_P(Cases, StartingSlot,
                         ::testing::Values(SlotCase{"absentGivesFive", false, 0, 5, 0},
                                           SlotCase{"storedPistol", true, 0, 0, 0},
                                           SlotCase{"storedSniper", true, 6, 6, 0},
                                           SlotCase{"unknownGivesFive", true, 42, 5, 1},
                                           SlotCase{"negativeGivesFive", true, -1, 5, 1}),
                         [](const auto& test) { return std::string(test.param.name); });

namespace {
struct HitCase {
    const char* name;
    float pitchDegrees; // up is positive; the NPC stands 8 ahead
    float hitPointsAfter;
    // The second value of a pair is true for a headshot. The list stays empty where the NPC
    // survives.
    std::vector<std::pair<bool, bool>> kills;
};
class WeaponHits : public PlayerWeaponsTest, public ::testing::WithParamInterface<HitCase> {};
} // namespace

TEST_P(WeaponHits, HeadHitIsAHeadshotAndBodyHitIsNot) {
    // With the assist on, a shot could be drawn to the body and would no longer test the exact
    // line of aim.
    PlayerPrefs::SetString(KitKeys::TargetAssit, "off");
    MakeArena();
    std::vector<std::pair<bool, bool>> kills;
    // The notification is static and the lambda refers to the local kills, so it must be removed
    // before the test returns.
    auto token =
        CharacterDamage::OnNPCKilled.Add([&](bool g, bool h) { kills.emplace_back(g, h); });
    GameObject* npc = PlaceEnemy({0, 0, 8}, 180);
    Engine::Step(1.0f / 60);
    // A fixed damage makes the expected hit points computable, and no spread makes the shot go
    // exactly where the view points.
    parts.weapons->weapons[0].damage = 30;
    parts.weapons->weapons[0].spread = 0;
    parts.weapons->SelectWeapon(0);
    StepSeconds(0.5f);
    Face(0, GetParam().pitchDegrees);
    Fire();
    EXPECT_FLOAT_EQ(npc->GetComponent<CharacterDamage>()->hitPoints, GetParam().hitPointsAfter);
    EXPECT_EQ(kills, GetParam().kills);
    CharacterDamage::OnNPCKilled.Remove(token);
}

// Level aim meets the head, where damage counts four times: 100 - 120 leaves -20, a kill. Aiming
// 0.9 m lower at 8 m, about 6.4 degrees down, meets the body and leaves 70. Ten degrees up passes
// about 1.4 m above eye level.
INSTANTIATE_TEST_SUITE_P(
    Cases, WeaponHits,
    ::testing::Values(HitCase{"head", 0, 100 - 30 * 4, {{false, true}}},
                      HitCase{"body", -std::atan2(0.9f, 8.0f) * Mathf::Rad2Deg, 70, {}},
                      HitCase{"over", 10, 100, {}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_P(TargetAssist, NearMissHitsTheBodyOnlyWithAssistOn) {
    const AssistCase& c = GetParam();
    if (c.setting) PlayerPrefs::SetString(KitKeys::TargetAssit, c.setting);
    MakeArena();
    EnemyStyle style;
    style.good = c.good;
    GameObject* npc = PlaceEnemy({0, 0, 10}, 180, style);
    Engine::Step(1.0f / 60);
    parts.weapons->weapons[0].spread = 0;
    parts.weapons->SelectWeapon(0);
    StepSeconds(0.5f);
    // Aim at body height, to the side of the body by the given angle.
    Face(c.aimOffDegrees, -std::atan2(0.9f, 10.0f) * Mathf::Rad2Deg);
    Fire();
    const bool hit = npc->GetComponent<CharacterDamage>()->hitPoints < 100;
    EXPECT_EQ(hit, c.expectHit);
}

// At 10 m an angle of 2.2 degrees is a miss by about 0.38 m from the middle of the body, which the
// assist makes up for; 5 degrees is about 0.87 m and too far. A missing setting counts as on, but
// any stored text other than "on" counts as off.
INSTANTIATE_TEST_SUITE_P(Cases, TargetAssist,
                         ::testing::Values(AssistCase{"onByDefault", nullptr, 2.2f, false, true},
                                           AssistCase{"on", "on", 2.2f, false, true},
                                           AssistCase{"off", "off", 2.2f, false, false},
                                           AssistCase{"otherTextIsOff", "yes", 2.2f, false, false},
                                           AssistCase{"tooFarOff", "on", 5.0f, false, false},
                                           AssistCase{"noHelpAgainstFriends", "on", 2.2f, true,
                                                      false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(PlayerWeaponsTest, AssistDoesNotShootThroughWalls) {
    MakeArena();
    // The cover is 2 m high and stands halfway to the NPC, so it blocks the line to the body while
    // the shot itself passes over it. No setting is stored, which leaves the assist on.
    Wall("Cover", {0, 1, 5}, {4, 2, 0.3f});
    GameObject* npc = PlaceEnemy({0, 0, 10}, 180);
    Engine::Step(1.0f / 60);
    parts.weapons->weapons[0].spread = 0;
    parts.weapons->SelectWeapon(0);
    StepSeconds(0.5f);
    Face(2.2f, 10.0f); // over the cover, off the NPC
    Fire();
    EXPECT_FLOAT_EQ(npc->GetComponent<CharacterDamage>()->hitPoints, 100);
}

TEST_F(PlayerWeaponsTest, ClipEmptiesAtTheFireRateThenReloads) {
    MakeArena();
    // Slot 5 is the one in hand when no slot is stored, so these numbers apply without selecting a
    // weapon.
    parts.weapons->weapons[5].clipSize = 10;
    parts.weapons->weapons[5].fireRate = 10;
    parts.weapons->weapons[5].reloadTime = 2;
    StepSeconds(0.5f);
    Face(0, 45); // at the sky
    Input::SetButton("Fire1", true);
    // At 10 shots a second, 0.55 s has room for five or six shots, depending on the frame each
    // falls in, which leaves 5 or 4 of the 10 rounds.
    StepSeconds(0.55f);
    const int afterHalfSecond = parts.weapons->AmmoInClip();
    EXPECT_GE(afterHalfSecond, 4);
    EXPECT_LE(afterHalfSecond, 5);
    StepSeconds(0.6f);
    EXPECT_EQ(parts.weapons->AmmoInClip(), 0);
    EXPECT_TRUE(parts.weapons->IsReloading());
    // The clip runs dry about 0.9 s after the button goes down, so the 2 s reload ends at about
    // 2.9 s. This point is 2.65 s in, still before it.
    StepSeconds(1.5f);
    EXPECT_EQ(parts.weapons->AmmoInClip(), 0) << "still reloading";
    // Let go before the reload ends, or the new clip would be fired from at once and not be full
    // below.
    Input::SetButton("Fire1", false);
    StepSeconds(0.7f);
    EXPECT_FALSE(parts.weapons->IsReloading());
    EXPECT_EQ(parts.weapons->AmmoInClip(), 10);
}

TEST_F(PlayerWeaponsTest, EachShotKicksTheLookCameraAndTheKickSettles) {
    MakeArena();
    Engine::Step(1.0f / 60);
    StepSeconds(0.5f);
    Face(0, 45);
    Input::SetButton("Fire1", true);
    Engine::Step(1.0f / 60);
    Input::SetButton("Fire1", false);
    // Compared with the weapon's own recoil, so the test holds for whatever weapon is in hand;
    // half of it leaves room for the kick to start settling within the same frame.
    EXPECT_GT(look->recoilY, 0.5f * parts.weapons->Current().recoil);
    StepSeconds(2);
    EXPECT_LT(std::fabs(look->recoilY), 0.01f);
    EXPECT_LT(std::fabs(look->recoilX), 0.01f);
}

TEST_F(PlayerWeaponsTest, SemiAutomaticNeedsAPressPerShot) {
    MakeArena();
    Engine::Step(1.0f / 60);
    parts.weapons->weapons[0].automatic = false;
    parts.weapons->SelectWeapon(0);
    StepSeconds(0.5f);
    Face(0, 45);
    Input::SetButton("Fire1", true);
    // The button stays down for two seconds, yet one round is gone: holding it does not count as a
    // new press.
    StepSeconds(2);
    EXPECT_EQ(parts.weapons->AmmoInClip(), parts.weapons->Current().clipSize - 1);
}

TEST_F(PlayerWeaponsTest, SelectWeaponSwitchesTheModelAndRefusesUnknownSlots) {
    MakeArena();
    Engine::Step(1.0f / 60);
    parts.weapons->SelectWeapon(2);
    EXPECT_EQ(parts.weapons->CurrentSlot(), 2);
    EXPECT_TRUE(parts.weapons->weaponModels[2]->activeSelf());
    EXPECT_FALSE(parts.weapons->weaponModels[5]->activeSelf());
    // Created after the valid switch, so the one error counted comes from the unknown slot.
    CapturingLogSink log;
    parts.weapons->SelectWeapon(99);
    EXPECT_EQ(parts.weapons->CurrentSlot(), 2);
    EXPECT_EQ(log.CountErrors(), 1u);
}

struct KeyCase {
    const char* name;
    const char* key;
    bool gameMapsKeys;
    int expectedSlot;
    // The slots passed to the game's hook, counted from 0, so key "3" arrives as 2.
    std::vector<int> keysForTheGame;
};
class NumberKey : public PlayerWeaponsTest, public ::testing::WithParamInterface<KeyCase> {
  protected:
    // The hooks are static and weaponKey refers to a variable of the finished test, so they are
    // cleared before the base fixture takes the arena down.
    void TearDown() override {
        ShooterHooks::weaponKey = nullptr;
        ShooterHooks::weaponStep = nullptr;
        PlayerWeaponsTest::TearDown();
    }
};

TEST_P(NumberKey, SwitchesItsSlotUnlessTheGameMapsTheKeys) {
    const KeyCase& c = GetParam();
    std::vector<int> heard;
    // Setting the hook is all it takes to hand the keys over to the game; the kit then leaves the
    // weapon alone.
    if (c.gameMapsKeys) ShooterHooks::weaponKey = [&](int key) { heard.push_back(key); };
    MakeArena();
    Engine::Step(1.0f / 60);
    // Starts from a slot that is neither the default 5 nor the tested key's 2, so both a switch
    // and its absence can be seen.
    parts.weapons->SelectWeapon(0);
    Input::SetButton(std::string("Weapon") + c.key, true);
    Engine::Step(1.0f / 60);
    Input::SetButton(std::string("Weapon") + c.key, false);
    Engine::Step(1.0f / 60);
    EXPECT_EQ(parts.weapons->CurrentSlot(), c.expectedSlot);
    EXPECT_EQ(heard, c.keysForTheGame);
}

// Key "9" has no slot in the kit and is ignored there, but the game still hears it as 8 and may
// give it a meaning of its own.
INSTANTIATE_TEST_SUITE_P(Cases, NumberKey,
                         ::testing::Values(KeyCase{"KitSwitchesToTheKeysSlot", "3", false, 2, {}},
                                           KeyCase{
                                               "KitIgnoresAKeyBeyondItsSlots", "9", false, 0, {}},
                                           KeyCase{"GameDecides", "3", true, 0, {2}},
                                           KeyCase{"GameHearsEveryKey", "9", true, 0, {8}}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(PlayerWeaponsTest, EveryWeaponInHandStaysAheadOfTheCameraAtTheHipAndInTheSights) {
    MakeArena();
    auto* hands = parts.player->GetComponent<ViewModel>();
    ASSERT_NE(hands, nullptr);
    Transform* holder = parts.weapons->weaponModels.front()->transform->parent();
    Transform* eye = parts.camera->transform;
    for (bool aimed : {false, true}) {
        for (std::size_t i = 0; i < parts.weapons->weapons.size(); ++i) {
            const WeaponData& weapon = parts.weapons->weapons[i];
            // The models' common parent is moved straight to the pose, and no engine step follows,
            // so nothing eases it or moves it back before the measurements.
            holder->localPosition =
                aimed ? hands->SightsPosition(weapon) : hands->HipPosition(weapon);
            const Transform* model = parts.weapons->weaponModels[i]->transform;
            // The back end is half the model's length behind its centre. It goes from model to
            // world to camera space, where z is the distance ahead of the camera.
            const Vector3 backEnd =
                eye->InverseTransformPoint(model->TransformPoint({0, 0, -weapon.modelSize.z / 2}));
            // Closer, and its back end fills the corner of the view.
            EXPECT_GE(backEnd.z, 0.12f) << weapon.name;
            // Selecting the weapon puts the flash at its muzzle at once, so its position can be
            // read without a step.
            parts.weapons->SelectWeapon(static_cast<int>(i));
            const float muzzle = parts.weapons->muzzleFlash->transform->localPosition.z;
            const float front = model->localPosition.z + weapon.modelSize.z / 2;
            EXPECT_GT(muzzle, front) << weapon.name << ": the flash is inside the barrel";
            EXPECT_LT(muzzle, front + 0.2f) << weapon.name << ": the flash is off the barrel";
        }
    }
}

TEST_F(PlayerWeaponsTest, SightsSetTheSensitivityInEffectEveryFrame) {
    MakeArena();
    Engine::Step(1.0f / 60);
    look->sensitivity = 3;
    Engine::Step(1.0f / 60);
    EXPECT_FLOAT_EQ(look->sensitivityAmt, 3);
    Input::SetButton("Fire2", true);
    Engine::Step(1.0f / 60);
    // While aiming, the sensitivity is scaled by the same factor that narrows the view, and it
    // applies from the first frame.
    EXPECT_FLOAT_EQ(look->sensitivityAmt, 3 * parts.weapons->Current().zoomFactor);
    StepSeconds(1);
    // 65 degrees is the height of the unaimed view. The zoom is given a second to settle, unlike
    // the sensitivity, which is checked after one step.
    EXPECT_NEAR(parts.camera->GetComponent<Camera>()->fieldOfView,
                65 * parts.weapons->Current().zoomFactor, 0.5f);
    Input::SetButton("Fire2", false);
    // Changed in the same step as the sights are let go, so the value in effect must come from the
    // new base and keep nothing of the old 3 or the zoom.
    look->sensitivity = 2;
    Engine::Step(1.0f / 60);
    EXPECT_FLOAT_EQ(look->sensitivityAmt, 2);
}
