/*
 * Places enemies in small arenas, steps the engine at 60 frames a second and reads back state,
 * position, facing and the player's hit points. Enemies stand on the +z side of a player at the
 * origin, so a yaw of 180 faces him and 0 turns the back. A wall or a hit decides whether an enemy
 * knows of him, and later checks depend on it being idle or alerted by then.
 */
#include "ShooterFixture.hpp"

#include <algorithm>
#include <vector>

namespace {
struct EnemyAITest : ShooterFixture {
    // A sure shot, so a test sees whether it fired at all.
    static EnemyStyle Deadly() {
        EnemyStyle style;
        style.difficulty.hitChance = 1.0f;
        style.difficulty.fireInterval = 0.5f;
        style.difficulty.reactionTime = 0.2f;
        return style;
    }
};
} // namespace

TEST_F(EnemyAITest, StandsStillWhileTimeScaleIsZero) {
    MakeArena();
    GameObject* npc = PlaceEnemy({0, 0, 20}, 180, Deadly());
    // One step comes before the baseline, so whatever the first frame does to the enemy is already
    // in start and facing. The comparisons below are exact and would catch the slightest drift.
    Engine::Step(1.0f / 60);
    const Vector3 start = npc->transform->position();
    const Quaternion facing = npc->transform->rotation();
    Time::timeScale = 0;
    StepSeconds(10);
    EXPECT_EQ(npc->transform->position(), start);
    EXPECT_EQ(npc->transform->rotation(), facing);
    EXPECT_FLOAT_EQ(parts.fpsPlayer->hitPoints, 100);

    // Without this second half an enemy that never does anything would pass. It starts 20 m away,
    // so a distance under 19 means at least a metre walked.
    Time::timeScale = 1;
    StepSeconds(5);
    EXPECT_LT(Vector3::Distance(npc->transform->position(), Vector3::zero()), 19.0f) << "it chases";
    EXPECT_LT(parts.fpsPlayer->hitPoints, 100) << "and shoots";
}

TEST_F(EnemyAITest, IdleUntilThePlayerIsInSight) {
    MakeArena();
    Wall("Cover", {0, 1.5f, 6}, {6, 3, 0.4f});
    GameObject* npc = PlaceEnemy({0, 0, 12}, 180, Deadly());
    StepSeconds(4);
    EXPECT_EQ(npc->GetComponent<EnemyAI>()->CurrentState(), EnemyAI::State::Idle);
    EXPECT_FLOAT_EQ(parts.fpsPlayer->hitPoints, 100);
}

TEST_F(EnemyAITest, TurnsToFaceThePlayerItChases) {
    MakeArena();
    // Standing sideways, but the player is within its view cone.
    GameObject* npc = PlaceEnemy({10, 0, 10}, 180, Deadly());
    StepSeconds(3);
    const Vector3 toPlayer = (Vector3::zero() - npc->transform->position()).normalized();
    // At (10, 0, 10) and facing -z it starts 45 degrees off the line to the player, so an angle
    // under 5 takes a real turn.
    EXPECT_LT(Vector3::Angle(npc->transform->forward(), toPlayer), 5.0f);
}

TEST_F(EnemyAITest, ShotFromBehindItTurnsToTheAttacker) {
    MakeArena();
    GameObject* npc = PlaceEnemy({0, 0, 10}, 0); // back to the player
    StepSeconds(1);
    // Still idle after a second in the open, so the change of state below comes from the hit and
    // not from sight.
    EXPECT_EQ(npc->GetComponent<EnemyAI>()->CurrentState(), EnemyAI::State::Idle);
    npc->GetComponent<CharacterDamage>()->ApplyDamage(10, false, {0, 1.6f, 0});
    StepSeconds(2);
    EXPECT_NE(npc->GetComponent<EnemyAI>()->CurrentState(), EnemyAI::State::Idle);
    const Vector3 toPlayer = (Vector3::zero() - npc->transform->position()).normalized();
    EXPECT_LT(Vector3::Angle(npc->transform->forward(), toPlayer), 20.0f);
}

TEST_F(EnemyAITest, FriendlyNpcNeverShoots) {
    MakeArena();
    EnemyStyle style = Deadly();
    // Everything else favours a hit: 6 m away, facing the player, nothing between them, a hit
    // chance of 1. Only this flag keeps him unhurt.
    style.good = true;
    PlaceEnemy({0, 0, 6}, 180, style);
    StepSeconds(5);
    EXPECT_FLOAT_EQ(parts.fpsPlayer->hitPoints, 100);
}

TEST_F(EnemyAITest, WallsStopItsWalk) {
    MakeArena();
    Wall("Wall", {0, 1.5f, 5}, {1.0f, 3, 0.4f}); // a pillar between them; it slides around or stops
    GameObject* npc = PlaceEnemy({0, 0, 20}, 180, Deadly());
    npc->GetComponent<CharacterDamage>()->ApplyDamage(1, false, {0, 1.6f, 0});
    for (int i = 0; i < 600; ++i) {
        Engine::Step(1.0f / 60);
        const Vector3 p = npc->transform->position();
        // The pillar's half sizes plus the body's, less 1 cm so that touching is allowed: the
        // centre may not be within 0.79 m in x and 0.37 m in z at once.
        const bool insidePillar =
            std::fabs(p.x) < 0.5f + 0.3f - 0.01f && std::fabs(p.z - 5) < 0.2f + 0.18f - 0.01f;
        ASSERT_FALSE(insidePillar) << "frame " << i;
    }
}

TEST_F(EnemyAITest, AFarEnemyNoticesThePlayerWithinItsLookFramesNearOnesAtOnce) {
    const EnemyDifficulty::Senses senses = EnemyStyle{}.difficulty.senses;
    struct Case {
        float distance;
        int withinFrames;
    };
    // The near row stands 4 m inside the range where enemies look every frame, the far row 8 m
    // beyond it, where a look may take up to farLookFrames.
    for (const Case c : {Case{senses.everyFrameWithin - 4, 1},
                         Case{senses.everyFrameWithin + 8, senses.farLookFrames}}) {
        Engine::Reset();
        MakeArena();
        GameObject* wall = Wall("Cover", {0, 1.5f, 2}, {12, 3, 0.4f});
        // Side by side, facing the player: each takes its own turn at looking.
        std::vector<GameObject*> npcs;
        // As many enemies as there are frames in the look cycle, so that each can have a frame to
        // itself.
        for (int i = 0; i < senses.farLookFrames; ++i)
            npcs.push_back(
                PlaceEnemy({static_cast<float>(2 * i - 3), 0, c.distance}, 180, Deadly()));
        StepSeconds(1);
        for (GameObject* npc : npcs)
            ASSERT_EQ(npc->GetComponent<EnemyAI>()->CurrentState(), EnemyAI::State::Idle)
                << "the wall hides the player";
        wall->SetActive(false);
        std::vector<int> noticedAfter(npcs.size(), -1);
        // Frames count from 1, the first step without the wall. Two full cycles are watched, so a
        // late enemy shows its frame number, while one that never notices stays at -1 and fails
        // the lower bound.
        for (int frame = 1; frame <= 2 * senses.farLookFrames; ++frame) {
            Engine::Step(1.0f / 60);
            for (std::size_t n = 0; n < npcs.size(); ++n)
                if (noticedAfter[n] < 0 &&
                    npcs[n]->GetComponent<EnemyAI>()->CurrentState() != EnemyAI::State::Idle)
                    noticedAfter[n] = frame;
        }
        for (std::size_t n = 0; n < npcs.size(); ++n) {
            EXPECT_GE(noticedAfter[n], 1) << c.distance << " m, enemy " << n;
            EXPECT_LE(noticedAfter[n], c.withinFrames) << c.distance << " m, enemy " << n;
        }
        if (c.withinFrames > 1) {
            // Sorting loses which enemy each number belongs to, so it follows the checks per
            // enemy. unique returns end only if no two are equal: 1, 2, 3 passes, 1, 2, 2 does
            // not.
            std::sort(noticedAfter.begin(), noticedAfter.end());
            EXPECT_EQ(std::unique(noticedAfter.begin(), noticedAfter.end()), noticedAfter.end())
                << "the far ones look on frames of their own";
        }
    }
}
