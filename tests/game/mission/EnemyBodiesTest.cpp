/*
 * Checks what follows damage, death and elapsed time in a mission: the body that replaces a killed
 * enemy, effects copied at a hit, timed removal, walking by input axes and the closing of the
 * loading overlay. The tests share the Bodies fixture, whose templates are inactive, so a copy can
 * be told from its template by being active. Several tests set Time::timeScale to 0 and keep
 * stepping, which shows whether a wait runs on real or on scaled time.
 */
#include "game/mission/DeadEnemy.hpp"
#include "game/mission/EnemyManager.hpp"
#include "game/mission/MyEnemy.hpp"
#include "game/mission/SpawnAtDamage.hpp"
#include "game/mission/TimedDestroy.hpp"
#include "game/mission/unplaced/Walker.hpp"
#include "game/screens/SharedPanels/MyLoading.hpp"
#include "kit/shooter/WeaponEffects.hpp"

#include "game/support/MissionFixture.hpp"

namespace {
struct Bodies : MissionTest {
    // Inactive templates, as the scene data holds them.
    static GameObject* Template(const std::string& name) {
        GameObject* go = GameObject::Create(name);
        go->SetActive(false);
        return go;
    }
    // Counts active root objects only. An inactive template of the same name is left out, and so
    // is a copy that has been switched off or sits under a parent.
    static int CountNamed(const std::string& name) {
        int count = 0;
        World::Get().ForEachRoot([&](GameObject* root) {
            if (root->name == name && root->activeSelf()) ++count;
        });
        return count;
    }
};
} // namespace

TEST_F(Bodies, AKilledEnemyIsSwappedForABodyThatGoesAfterFiveRealSecondsEvenWhilePaused) {
    GameObject* body = Template("DeadEnemy");
    body->AddComponent<DeadEnemy>();
    auto* manager = GameObject::Create("EnemyManager")->AddComponent<EnemyManager>();
    manager->deadEnemy = body;

    GameObject* enemy = GameObject::Create("Enemy");
    enemy->transform->SetPosition({4, 0, 9});
    enemy->transform->SetRotation(Quaternion::Euler(0, 70, 0));
    auto* damage = enemy->AddComponent<CharacterDamage>();
    // The swap is reached through CharacterDamage: MyEnemy stands in its onDeath list, so the
    // fatal hit leads to it without a direct call.
    damage->onDeath = {enemy->AddComponent<MyEnemy>()};
    damage->ApplyDamage(500, false, {});

    EXPECT_FALSE(enemy->activeSelf());
    // A Ref turns false once its object is destroyed, so it can tell a switched-off enemy from a
    // destroyed one at the end of the test.
    Ref<GameObject> kept = enemy;
    GameObject* copy = nullptr;
    World::Get().ForEachRoot([&](GameObject* root) {
        // The template bears the same name as its copy, so it has to be ruled out by pointer.
        if (root != body && root->name == "DeadEnemy") copy = root;
    });
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->activeSelf());
    EXPECT_NEAR(Vector3::Distance(copy->transform->position(), {4, 0, 9}), 0, 1e-4f);
    EXPECT_NEAR(Quaternion::Angle(copy->transform->rotation(), Quaternion::Euler(0, 70, 0)), 0,
                0.01f);

    // With scaled time stopped only real time can remove the body. The two steps bracket the
    // limit: 4.9 s is short of five seconds, 4.9 + 0.2 = 5.1 s is past it.
    Time::timeScale = 0;
    StepSeconds(4.9f);
    EXPECT_TRUE(copy->activeSelf());
    StepSeconds(0.2f);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(CountNamed("DeadEnemy"), 0);
    EXPECT_TRUE(kept); // out of play, not destroyed
}

TEST_F(Bodies, WithoutAnEnemyManagerADeathChangesNothingHere) {
    GameObject* enemy = GameObject::Create("Enemy");
    enemy->AddComponent<MyEnemy>()->Die();
    EXPECT_TRUE(enemy->activeSelf());
}

TEST_F(Bodies, HitEffectIsACopyAtThePointWithNoRotation) {
    GameObject* effect = Template("Spark");
    // The template is turned on purpose: a copy that took over its rotation would fail the
    // identity check below.
    effect->transform->SetRotation(Quaternion::Euler(30, 40, 0));
    auto* enemy = GameObject::Create("Enemy")->AddComponent<MyEnemy>();
    enemy->hitEffect = effect->transform;
    enemy->HitEffect({1, 2, 3});
    GameObject* copy = nullptr;
    World::Get().ForEachRoot([&](GameObject* root) {
        if (root != effect && root->name == "Spark") copy = root;
    });
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->activeSelf());
    EXPECT_NEAR(Vector3::Distance(copy->transform->position(), {1, 2, 3}), 0, 1e-4f);
    EXPECT_NEAR(Quaternion::Angle(copy->transform->rotation(), Quaternion::identity()), 0, 0.01f);
}

// One scaled second passes, the 20 paused seconds add nothing, and 0.6 more make 1.6, just past
// the duration of 1.5.
TEST_F(Bodies, TimedDestroyWaitsOnScaledTime) {
    GameObject* go = GameObject::Create("Shell");
    go->AddComponent<TimedDestroy>()->duration = 1.5f;
    Ref<GameObject> shell = go;
    StepSeconds(1);
    Time::timeScale = 0;
    StepSeconds(20);
    EXPECT_TRUE(shell);
    Time::timeScale = 1;
    StepSeconds(0.6f);
    EXPECT_FALSE(shell);
}

namespace {
// Each inner list holds the changes made before one frame step; an empty one is a frame in which
// nothing happens.
struct Hits {
    const char* name;
    std::vector<std::vector<float>> damagePerFrame; // hit points lost (or, negative, healed)
    int effects;
    float lastHitPoints;
};
class DamageEffects : public Bodies, public ::testing::WithParamInterface<Hits> {};
} // namespace

TEST_P(DamageEffects, OneEffectPerFrameThatLostHitPoints) {
    const Hits& h = GetParam();
    GameObject* effects = GameObject::Create("WeaponEffects");
    auto* weaponEffects = effects->AddComponent<WeaponEffects>();
    // The flesh effect's place is where the copies are expected. The enemy itself is never moved
    // there, so a copy made at the enemy would be noticed.
    GameObject* flesh = GameObject::Create("FleshImpact", effects->transform);
    weaponEffects->fleshImpactEffect = flesh;
    flesh->transform->SetPosition({2, 1.5f, 6});
    GameObject* blood = Template("Blood");

    GameObject* enemy = GameObject::Create("Enemy");
    auto* damage = enemy->AddComponent<CharacterDamage>();
    damage->hitPoints = 100;
    auto* spawn = enemy->AddComponent<SpawnAtDamage>();
    spawn->effectTemplate = blood;
    // One frame before any damage lets SpawnAtDamage take 100 as its mark, against which the
    // table's losses are then measured.
    StepFrames(1);
    EXPECT_FLOAT_EQ(spawn->m_lastHitPoints, 100);
    for (const auto& frame : h.damagePerFrame) {
        for (float amount : frame)
            damage->hitPoints -= amount;
        StepFrames(1);
    }
    EXPECT_EQ(CountNamed("Blood"), h.effects);
    EXPECT_FLOAT_EQ(spawn->m_lastHitPoints, h.lastHitPoints);
    World::Get().ForEachRoot([&](GameObject* root) {
        if (root != blood && root->name == "Blood") {
            EXPECT_NEAR(Vector3::Distance(root->transform->position(), {2, 1.5f, 6}), 0, 1e-4f);
        }
    });
}

// In the row with a rise, 100 falls to 80: first effect, mark 80. Healing gives 95 but the mark
// stays, so the drop to 90 makes nothing. The drop to 75 goes below 80: second effect, mark 75.
// Had the mark followed the rise, there would be three effects.
INSTANTIATE_TEST_SUITE_P(Table, DamageEffects,
                         ::testing::Values(Hits{"TwoHitsInOneFrame", {{10, 15}}, 1, 75},
                                           Hits{"HitsInTwoFrames", {{10}, {}, {5}}, 2, 85},
                                           Hits{"ARiseCreatesNothingAndTheOldMarkStands",
                                                {{20}, {-15}, {5}, {15}},
                                                2,
                                                75},
                                           Hits{"NoHits", {{}, {}}, 0, 100}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(Bodies, WithoutWeaponEffectsNoHitEffectIsMade) {
    GameObject* blood = Template("Blood");
    GameObject* enemy = GameObject::Create("Enemy");
    auto* damage = enemy->AddComponent<CharacterDamage>();
    enemy->AddComponent<SpawnAtDamage>()->effectTemplate = blood;
    StepFrames(1);
    damage->hitPoints -= 30;
    StepFrames(2);
    EXPECT_EQ(CountNamed("Blood"), 0);
}

namespace {
// A speed or rotationspeed of 0 means that the Walker keeps its own default; the test body sets
// only values above 0.
struct Walk {
    const char* name;
    float vertical, horizontal;
    float speed, rotationspeed;
    float startYaw;
    Vector3 position; // after one second
    float yaw;
};
class Walking : public Bodies, public ::testing::WithParamInterface<Walk> {};
} // namespace

TEST_P(Walking, MovesAlongItsOwnForwardAndTurnsAboutItsUp) {
    const Walk& w = GetParam();
    GameObject* go = GameObject::Create("Walker");
    go->transform->SetRotation(Quaternion::Euler(0, w.startYaw, 0));
    auto* walker = go->AddComponent<Walker>();
    if (w.speed > 0) walker->speed = w.speed;
    if (w.rotationspeed > 0) walker->rotationspeed = w.rotationspeed;
    Input::SetAxis("Vertical", w.vertical);
    Input::SetAxis("Horizontal", w.horizontal);
    StepSeconds(1);
    const Vector3 at = go->transform->position();
    EXPECT_NEAR(at.x, w.position.x, 0.05f);
    EXPECT_NEAR(at.y, w.position.y, 0.05f);
    EXPECT_NEAR(at.z, w.position.z, 0.05f);
    EXPECT_NEAR(go->transform->eulerAngles().y, w.yaw, 0.1f);
}

// The defaults come out as 2 units and 100 degrees a second. OwnSpeed covers 0.5 * 4 = 2 units. At
// yaw 90 forward is +x, so walking backward ends at x = -2. A turn of -30 degrees is read back as
// 330, since the angle is reported from 0 up to 360.
INSTANTIATE_TEST_SUITE_P(
    Table, Walking,
    ::testing::Values(Walk{"DefaultsForward", 1, 0, 0, 0, 0, {0, 0, 2}, 0},
                      Walk{"DefaultsTurn", 0, 1, 0, 0, 0, {0, 0, 0}, 100},
                      Walk{"BackwardWhenFacingRight", -1, 0, 0, 0, 90, {-2, 0, 0}, 90},
                      Walk{"OwnSpeed", 0.5f, 0, 4, 0, 0, {0, 0, 2}, 0},
                      Walk{"OwnTurnSpeed", 0, -1, 0, 30, 0, {0, 0, 0}, 330}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(Bodies, TheEnemyManagerTakesTheLoadingOverlayDown) {
    GameObject* overlay = GameObject::Create(MyLoading::ObjectName);
    GameObject* panel = GameObject::Create("loadingPanel", overlay->transform);
    // Time starts out stopped so that the manager's setting it back to 1 can be seen.
    Time::timeScale = 0;
    GameObject::Create("EnemyManager")->AddComponent<EnemyManager>();
    StepFrames(1);
    EXPECT_EQ(Time::timeScale, 1.0f);
    // Stopping time again shows that the overlay waits on real time: the panel is still up after
    // 1.9 s more and gone after another 0.2 s.
    Time::timeScale = 0;
    StepSeconds(1.9f);
    EXPECT_TRUE(panel->activeSelf());
    StepSeconds(0.2f);
    EXPECT_FALSE(panel->activeSelf());
}
