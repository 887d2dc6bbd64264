/*
 * Runs NPCSpawner in simulated time and counts what it creates from an inactive enemy template.
 * MakeSpawner sets the quota and timing, StepSeconds moves the clock, and KillOne frees a place
 * under the cap so that a replacement can arrive. The first NPC is due after 0.5 s and later ones
 * at 1 s intervals, and the waiting times in the tests build on that.
 */
#include "kit/shooter/NPCSpawner.hpp"
#include "engine/core/EngineCore.hpp"
#include "engine/platform/Debug.hpp"

#include <algorithm>
#include <gtest/gtest.h>

namespace {
struct NPCSpawnerTest : ::testing::Test {
    GameObject* enemyTemplate = nullptr;
    void SetUp() override {
        Engine::Reset();
        enemyTemplate = GameObject::Create("Enemy");
        enemyTemplate->AddComponent<CharacterDamage>();
        enemyTemplate->SetActive(false);
    }
    void TearDown() override {
        // The hook is static and a test's lambda holds a raw object pointer, so it is cleared
        // before the engine reset.
        NPCSpawner::spawnTransform = nullptr;
        Engine::Reset();
    }
    NPCSpawner* MakeSpawner(int total, int cap) {
        auto* spawner = GameObject::Create("Spawner")->AddComponent<NPCSpawner>();
        spawner->npcTemplate = enemyTemplate;
        spawner->spawnTotal = total;
        spawner->maxAlive = cap;
        spawner->firstSpawnDelay = 0.5f;
        spawner->spawnInterval = 1.0f;
        return spawner;
    }
    static void StepSeconds(float s) {
        // Adding 0.5 before the cast rounds to the nearest whole frame: 1.5 s gives 90 steps.
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i)
            Engine::Step(1.0f / 60);
    }
    static void KillOne(const NPCSpawner& spawner) {
        for (const auto& npc : spawner.Spawned())
            if (npc && !npc->IsDead()) {
                npc->ApplyDamage(1000, false, {});
                return;
            }
    }
};

struct QuotaCase {
    int total;
    int cap;
};
class Quotas : public NPCSpawnerTest, public ::testing::WithParamInterface<QuotaCase> {};
} // namespace

TEST_P(Quotas, CreatesItsTotalNeverMoreThanTheCapAlive) {
    const auto [total, cap] = GetParam();
    auto* spawner = MakeSpawner(total, cap);
    // Longer than it takes to fill the cap: with a cap of 5 the last NPC is due at 4.5 s and the
    // wait is 17 s.
    StepSeconds(3 * cap + 2);
    EXPECT_EQ(spawner->AliveCount(), std::min(total, cap)) << "the cap holds while nobody dies";
    int maxAliveSeen = 0;
    // Each round kills at most one NPC, then waits longer than the 1 s interval so a replacement
    // can come. Three rounds per NPC outlast the quota; a total of 0 skips the loop.
    for (int round = 0; round < 3 * total; ++round) {
        KillOne(*spawner);
        StepSeconds(1.5f);
        maxAliveSeen = std::max(maxAliveSeen, spawner->AliveCount());
    }
    EXPECT_LE(maxAliveSeen, cap);
    EXPECT_EQ(spawner->SpawnedCount(), total);
    EXPECT_EQ(spawner->AliveCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, Quotas,
                         ::testing::Values(QuotaCase{3, 2}, QuotaCase{1, 5}, QuotaCase{5, 1},
                                           QuotaCase{4, 4}, QuotaCase{0, 2}));

TEST_F(NPCSpawnerTest, PlacesEachNpcWhereTheHookSaysAndLogsThatSpawnersName) {
    GameObject* far = GameObject::Create("FarSpawner");
    far->transform->SetPosition({10, 0, 20});
    far->transform->SetRotation(Quaternion::Euler(0, 90, 0));
    NPCSpawner::spawnTransform = [far] { return far->transform; };
    auto* spawner = MakeSpawner(1, 1);
    CapturingLogSink log;
    StepSeconds(1);
    ASSERT_EQ(spawner->SpawnedCount(), 1);
    Transform* npc = spawner->Spawned()[0]->transform;
    EXPECT_EQ(npc->position(), (Vector3{10, 0, 20}));
    EXPECT_NEAR(npc->eulerAngles().y, 90, 1e-3);
    EXPECT_TRUE(npc->gameObject->activeSelf());
    EXPECT_TRUE(log.Contains("FarSpawner"));
    EXPECT_FALSE(enemyTemplate->activeSelf());
}

TEST_F(NPCSpawnerTest, NothingSpawnsWhileTimeStandsStill) {
    auto* spawner = MakeSpawner(3, 3);
    Time::timeScale = 0;
    StepSeconds(10);
    EXPECT_EQ(spawner->SpawnedCount(), 0);
    Time::timeScale = 1;
    // One second covers the 0.5 s delay but not the second spawn due at 1.5 s, so a count of 1
    // also shows that the paused seconds were not saved up.
    StepSeconds(1);
    EXPECT_EQ(spawner->SpawnedCount(), 1);
}

TEST_F(NPCSpawnerTest, MissingTemplateIsAnAuthoringError) {
    CapturingLogSink log;
    auto* spawner = MakeSpawner(2, 2);
    spawner->npcTemplate = nullptr;
    StepSeconds(3);
    EXPECT_EQ(spawner->SpawnedCount(), 0);
    // Several spawn times pass within 3 s, yet the error is logged once.
    EXPECT_EQ(log.CountErrors(), 1u);
}
