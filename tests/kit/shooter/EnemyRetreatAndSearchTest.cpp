// A hurt enemy falling back, and an enemy that has lost the player searching for him.
#include "ShooterFixture.hpp"

#include <string>

namespace {
// All timed loops here step the engine by this amount, so 60 * 6 steps make six simulated seconds.
constexpr float Frame = 1.0f / 60;
// How bold this file's enemies are where a case does not say.
constexpr float Boldness = 0.4f;

struct EnemyRetreatAndSearchTest : ShooterFixture {
    static float FlatDistance(Vector3 a, Vector3 b) { return Vector3::Distance(Flat(a), Flat(b)); }
};

// The player stands at the origin. The enemy fights from 7 m off, a crate just in front of
// it; the only cover well farther off is behind a crate at 12.5 m.
struct RetreatCase {
    const char* name;
    float damage; // of its 100 hit points
    float aggression;
    bool fallsBack;
};

class Retreat : public EnemyRetreatAndSearchTest,
                public ::testing::WithParamInterface<RetreatCase> {};

TEST_P(Retreat, OnlyABadlyHurtEnemyFallsBackOnceToCoverFartherOff) {
    const RetreatCase& c = GetParam();
    MakeArena();
    // With this many hit points the player outlasts the enemy's fire for the whole case.
    parts.fpsPlayer->hitPoints = 1e6f;
    Wall("NearCrate", {0, 0.55f, 6}, {3, 1.1f, 0.6f});
    Wall("FarCrate", {0, 0.55f, 12.5f}, {3, 1.1f, 0.6f});
    GameObject* npc = PlaceEnemy({0, 0, 7}, 180, Sure(c.aggression));
    Engine::Step(Frame); // it starts with all its hit points
    npc->GetComponent<CharacterDamage>()->ApplyDamage(c.damage, false, {0, 1.6f, 0});
    const float start = FlatDistance(npc->transform->position(), Vector3::zero());

    int fallsBack = 0, retreatFrames = 0, crouchedFrames = 0, coverFrames = 0;
    float retreatPath = 0;
    bool coverAfterRetreat = false;
    float farthest = start;
    // Read after the hit but before the next step, so a change to Retreat on the loop's first
    // frame still counts as an entry.
    EnemyAI::State last = AI(npc)->CurrentState();
    for (int frame = 0; frame < 60 * 6; ++frame) {
        const Vector3 before = npc->transform->position();
        Engine::Step(Frame);
        const EnemyAI::State now = AI(npc)->CurrentState();
        const float distance = FlatDistance(npc->transform->position(), Vector3::zero());
        if (now == EnemyAI::State::Retreat) {
            // Adds 1 on the frame that enters Retreat and 0 while it lasts, so a second retreat
            // later on would bring the count to 2.
            fallsBack += last != EnemyAI::State::Retreat;
            ++retreatFrames;
            retreatPath += FlatDistance(before, npc->transform->position());
            crouchedFrames += AI(npc)->IsCrouching();
            // farthest still holds the maximum up to the previous frame, as it is raised further
            // down. With 9.00 m reached, 8.96 m passes and 8.94 m fails.
            EXPECT_GE(distance, farthest - 0.05f) << "frame " << frame << ": it came back on";
        }
        // The two states must follow each other directly; a frame in some other state between them
        // leaves this false.
        coverAfterRetreat |= last == EnemyAI::State::Retreat && now == EnemyAI::State::Cover;
        coverFrames += now == EnemyAI::State::Cover;
        farthest = std::max(farthest, distance);
        last = now;
    }
    const float end = FlatDistance(npc->transform->position(), Vector3::zero());
    if (c.fallsBack) {
        EXPECT_EQ(fallsBack, 1);
        EXPECT_EQ(crouchedFrames, 0) << "it ducked on the way";
        // Metres walked over seconds spent retreating give the average speed. The path is summed
        // frame by frame, so the detour round the crate counts. Without a retreat this is 0 / 0,
        // and the comparison with NaN fails as it should. Sure(Boldness) fits because the one case
        // that falls back has the same 0.4 aggression.
        EXPECT_GT(retreatPath / (retreatFrames * Frame), Sure(Boldness).difficulty.moveSpeed)
            << "it fell back no faster than it walks";
        EXPECT_TRUE(coverAfterRetreat) << "it never took the cover it fell back to";
        EXPECT_EQ(AI(npc)->CurrentState(), EnemyAI::State::Cover);
        EXPECT_GT(end, start + Sure(Boldness).difficulty.retreat.fartherBy - 0.5f)
            << "the cover it fell back to is no farther off";
    } else {
        EXPECT_EQ(fallsBack, 0) << "it fell back";
        EXPECT_GT(coverFrames, 0) << "it never took the near cover";
        // The near crate is a metre from where it starts, so using that cover keeps it within 8 m
        // of the player.
        EXPECT_LT(end, start + 1.0f);
    }
}

// The second and third cases each change one value of the first: less damage, or full aggression.
// Either change alone must keep the enemy from retreating.
INSTANTIATE_TEST_SUITE_P(Cases, Retreat,
                         ::testing::Values(RetreatCase{"BadlyHurt", 75, 0.4f, true},
                                           RetreatCase{"LightlyHurt", 10, 0.4f, false},
                                           RetreatCase{"BadlyHurtButBold", 75, 1.0f, false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(EnemyRetreatAndSearchTest, ShotFromOutOfSightItSearchesThePlaceThenGivesUpThere) {
    MakeArena();
    // The player is beyond its sight; the shot seems to come from off to its side.
    GameObject* npc = PlaceEnemy({0, 0, 30}, 0, Sure(Boldness));
    // Level with the enemy and 6 m to its side, so walking there cannot be confused with walking
    // towards the player at the origin.
    const Vector3 shotFrom{6, 0, 30};
    StepSeconds(0.5f);
    npc->GetComponent<CharacterDamage>()->ApplyDamage(1, false, shotFrom + Vector3{0, 1.6f, 0});
    const EnemyDifficulty::Search& search = Sure(Boldness).difficulty.search;
    float nearest = 100;
    // Stops half a second before the search is due to end, so the assertion inside never meets the
    // change of state. The StepSeconds(1) after the loop then carries the enemy about half a
    // second past that end.
    for (float t = 0; t < search.seconds - 0.5f; t += Frame) {
        Engine::Step(Frame);
        ASSERT_EQ(AI(npc)->CurrentState(), EnemyAI::State::Search) << t << " s after the shot";
        nearest = std::min(nearest, FlatDistance(npc->transform->position(), shotFrom));
    }
    EXPECT_LT(nearest, 1.0f) << "it never went to where the shot came from";
    StepSeconds(1);
    EXPECT_EQ(AI(npc)->CurrentState(), EnemyAI::State::Idle) << "it searched for ever";
    // Its new home is by the place it searched, not where it came in.
    float widest = 0;
    for (int frame = 0; frame < 60 * 20; ++frame) {
        Engine::Step(Frame);
        widest = std::max(widest, FlatDistance(npc->transform->position(), shotFrom));
    }
    EXPECT_LT(widest, Sure(Boldness).difficulty.idle.strollDistance.max + 0.5f)
        << "it went back to where it came in";
    EXPECT_EQ(AI(npc)->CurrentState(), EnemyAI::State::Idle);
}

TEST_F(EnemyRetreatAndSearchTest, HavingLostSightOfThePlayerItSearchesWhereItLastSawHim) {
    MakeArena();
    parts.fpsPlayer->hitPoints = 1e6f;
    GameObject* npc = PlaceEnemy({0, 0, 10}, 180, Sure(Boldness));
    StepSeconds(2);
    // The rest measures how an enemy in a fight loses its target, so there is no point in going on
    // without one.
    ASSERT_EQ(AI(npc)->CurrentState(), EnemyAI::State::Attack);
    // Taken before the player is moved, since this is the place the enemy should go to.
    const Vector3 seenAt = parts.player->transform->position();
    // Gone, far out of its sight.
    parts.player->transform->SetPosition({0, 0, -60});
    // Declared outside the loop because its final value is the measured delay. The limit of 5 s
    // ends the loop if the search never starts, and the upper bound below then reports it.
    float t = 0;
    for (; AI(npc)->CurrentState() != EnemyAI::State::Search && t < 5; t += Frame)
        Engine::Step(Frame);
    const float loseSight = Sure(Boldness).difficulty.senses.loseSightSeconds;
    EXPECT_GT(t, loseSight - 0.1f) << "it gave up on the player at once";
    EXPECT_LT(t, loseSight + 0.2f) << "it went on as if it saw him";
    float nearest = 100;
    for (int frame = 0; frame < 60 * 5; ++frame) {
        Engine::Step(Frame);
        nearest = std::min(nearest, FlatDistance(npc->transform->position(), seenAt));
    }
    EXPECT_LT(nearest, 1.5f) << "it never went to where it last saw him";
    EXPECT_EQ(AI(npc)->CurrentState(), EnemyAI::State::Search);
}
} // namespace
