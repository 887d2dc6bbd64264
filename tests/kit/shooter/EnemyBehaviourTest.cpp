// Enemies in small arenas: the way round a wall, keeping apart, hearing, cover and flanking.
#include "ShooterFixture.hpp"

#include "kit/shooter/Crowd.hpp"
#include "kit/shooter/HitscanShot.hpp"
#include "kit/shooter/ShooterEvents.hpp"

#include <cmath>

namespace {
constexpr float BodyRadius = 0.3f; // half the body's width

struct EnemyBehaviourTest : ShooterFixture {
    // Alerted as if shot from where the player stands.
    static void Alert(GameObject* npc) {
        npc->GetComponent<CharacterDamage>()->ApplyDamage(1, false, {0, 1.6f, 0});
    }
};
} // namespace

TEST_F(EnemyBehaviourTest, ReachesThePlayerRoundAWall) {
    MakeArena();
    Wall("Wall", {0, 1.5f, 5}, {8, 3, 0.4f});
    GameObject* npc = PlaceEnemy({0, 0, 10}, 180);
    AI(npc)->SetEnabled(false); // only its walk, toward the player
    EnemyMover mover;
    bool arrived = false;
    for (int frame = 0; frame < 60 * 15 && !arrived; ++frame) {
        Engine::Step(1.0f / 60);
        arrived = mover.MoveTo(*npc->transform, AI(npc)->body.get(), Vector3::zero(), 1.5f, 2.4f,
                               1.0f / 60);
    }
    EXPECT_TRUE(arrived) << "stuck at " << npc->transform->position().x << ", "
                         << npc->transform->position().z;
}

TEST_F(EnemyBehaviourTest, AStandingWalkerStepsAsideOnlyFromAPushWorthAStep) {
    struct Case {
        float apart;
        bool steps;
    };
    for (const Case c :
         {Case{0.8f, true}, Case{0.95f, true}, Case{1.03f, false}, Case{1.2f, false}}) {
        Engine::Reset();
        GameObject* other = GameObject::Create("Other");
        other->transform->SetPosition({c.apart, 0, 0});
        Crowd::Get().Join(other->transform);
        GameObject* self = GameObject::Create("Self");
        Crowd::Get().Join(self->transform);
        EnemyMover mover;
        mover.KeepApart(*self->transform, nullptr, 2.4f, 1.0f / 60);
        EXPECT_EQ(self->transform->position().x < 0, c.steps) << c.apart << " m apart";
        EXPECT_EQ(self->transform->position().z, 0) << "straight away from the other";
    }
}

TEST_F(EnemyBehaviourTest, EnemiesNeverComeCloserThanTheirRadius) {
    MakeArena();
    parts.fpsPlayer->hitPoints = 1e6f;
    std::vector<GameObject*> crowd;
    for (int i = 0; i < 6; ++i) {
        crowd.push_back(PlaceEnemy({-1.5f + 0.6f * static_cast<float>(i), 0, 12}, 180, Sure()));
        Alert(crowd.back());
    }
    float nearest = 100, nearestToPlayer = 100;
    for (int frame = 0; frame < 60 * 8; ++frame) {
        Engine::Step(1.0f / 60);
        for (std::size_t a = 0; a < crowd.size(); ++a) {
            const Vector3 at = Flat(crowd[a]->transform->position());
            nearestToPlayer = std::min(nearestToPlayer, at.magnitude());
            for (std::size_t b = a + 1; b < crowd.size(); ++b)
                nearest =
                    std::min(nearest, Vector3::Distance(at, Flat(crowd[b]->transform->position())));
        }
    }
    EXPECT_GE(nearest, BodyRadius);
    EXPECT_GE(nearestToPlayer, 2 * BodyRadius) << "an enemy walked into the player";
    EXPECT_LT(crowd[0]->transform->position().z, 11.0f) << "they did come on";
}

TEST_F(EnemyBehaviourTest, AWalkerSentOntoThePlayerStopsShortOfHim) {
    // Its steps pass through other bodies, never through the player's.
    MakeArena();
    GameObject* npc = PlaceEnemy({0, 0, 6}, 180);
    AI(npc)->SetEnabled(false); // only its walk
    EnemyMover mover;
    float nearest = 100;
    for (int frame = 0; frame < 60 * 6; ++frame) {
        Engine::Step(1.0f / 60);
        mover.MoveTo(*npc->transform, AI(npc)->body.get(), Vector3::zero(), 0, 2.4f, 1.0f / 60);
        nearest = std::min(nearest, Flat(npc->transform->position()).magnitude());
    }
    EXPECT_GE(nearest, 2 * BodyRadius) << "it walked into the player";
    EXPECT_LT(nearest, 1.5f) << "it did come on";
}

TEST_F(EnemyBehaviourTest, AShotWithinEarshotTurnsItToTheShooter) {
    struct Case {
        float distance;
        bool heard;
    };
    for (const Case c : {Case{12, true}, Case{45, false}}) {
        Engine::Reset();
        MakeArena();
        // Its back to the player, who shoots away from it.
        GameObject* npc = PlaceEnemy({0, 0, c.distance}, 0, Sure());
        Face(90);
        StepSeconds(0.5f);
        Input::SetButton("Fire1", true);
        StepSeconds(0.2f);
        Input::SetButton("Fire1", false);
        StepSeconds(1.5f);
        const Vector3 toPlayer = Flat(Vector3::zero() - npc->transform->position()).normalized();
        const float angle = Vector3::Angle(npc->transform->forward(), toPlayer);
        if (c.heard) {
            EXPECT_NE(AI(npc)->CurrentState(), EnemyAI::State::Idle) << c.distance;
            EXPECT_LT(angle, 30.0f) << c.distance;
        } else {
            EXPECT_EQ(AI(npc)->CurrentState(), EnemyAI::State::Idle) << c.distance;
            EXPECT_GT(angle, 120.0f) << c.distance;
        }
    }
}

TEST_F(EnemyBehaviourTest, BehindLowCoverItIsNotHitByARayTheCoverStops) {
    MakeArena();
    parts.fpsPlayer->hitPoints = 1e6f;
    Wall("Crate", {0, 0.55f, 7}, {3, 1.1f, 0.6f});
    GameObject* npc = PlaceEnemy({0.5f, 0, 10}, 180, Sure());
    Alert(npc);
    bool hidden = false;
    for (int frame = 0; frame < 60 * 10 && !hidden; ++frame) {
        Engine::Step(1.0f / 60);
        hidden = AI(npc)->CurrentState() == EnemyAI::State::Cover && AI(npc)->IsCrouching();
    }
    ASSERT_TRUE(hidden) << "it never ducked behind the crate";
    const Vector3 eye{0, 1.6f, 0};
    for (const char* part : {"Head", "Body"}) {
        const Vector3 at = npc->transform->Find(part)->position();
        const ShotResult shot =
            HitscanShot::Fire(eye, at - eye, 100, 10, parts.player->transform, 0);
        EXPECT_FALSE(shot.character) << part << " was hit through the crate";
    }
}

TEST_F(EnemyBehaviourTest, APlayerWhoStaysPutIsShotFromTheSide) {
    MakeArena();
    parts.fpsPlayer->hitPoints = 1e6f;
    Face(0); // looking along +z, at the cover the enemy holds
    Wall("Cover", {0, 1.3f, 8}, {2, 2.6f, 0.6f});
    GameObject* npc = PlaceEnemy({0, 0, 11}, 180, Sure(1.0f));
    Alert(npc);
    float widest = 0;
    auto token = ShooterEvents::Shot.Add([&](const ShotFired& shot) {
        if (Vector3::Distance(Flat(shot.to), Vector3::zero()) > 0.8f) return; // not at the player
        widest = std::max(widest, Vector3::Angle(Vector3::forward(), Flat(shot.from)));
    });
    StepSeconds(25);
    ShooterEvents::Shot.Remove(token);
    EXPECT_GT(widest, 60.0f) << "every shot came from ahead";
}

TEST_F(EnemyBehaviourTest, ItHoldsFireWhileAFriendStandsInTheLineOfFire) {
    MakeArena();
    GameObject* friendInFront = PlaceEnemy({0, 0, 2.75f}, 180);
    AI(friendInFront)->SetEnabled(false); // it only stands there
    GameObject* npc = PlaceEnemy({0, 0, 5.5f}, 180, Sure());
    Alert(npc);
    int shots = 0;
    auto token =
        ShooterEvents::Shot.Add([&](const ShotFired& shot) { shots += shot.by == Fighter::Enemy; });
    StepSeconds(6);
    EXPECT_EQ(shots, 0) << "it fired through its friend";
    EXPECT_FLOAT_EQ(parts.fpsPlayer->hitPoints, 100);
    friendInFront->transform->SetPosition({3, 0, 2.75f});
    StepSeconds(6);
    ShooterEvents::Shot.Remove(token);
    EXPECT_GT(shots, 0) << "a clear line, and still it held fire";
}

TEST_F(EnemyBehaviourTest, AShotMeantToMissNeverHurtsThePlayerAtAnyRange) {
    for (const float distance : {2.5f, 6.0f, 15.0f}) {
        Engine::Reset();
        MakeArena();
        EnemyStyle style = Sure();
        style.difficulty.hitChance = 0;
        GameObject* npc = PlaceEnemy({0, 0, distance}, 180, style);
        Alert(npc);
        int shots = 0;
        auto token = ShooterEvents::Shot.Add(
            [&](const ShotFired& shot) { shots += shot.by == Fighter::Enemy; });
        StepSeconds(12);
        ShooterEvents::Shot.Remove(token);
        EXPECT_GT(shots, 2) << distance << " m: it never fired";
        EXPECT_FLOAT_EQ(parts.fpsPlayer->hitPoints, 100) << distance << " m";
    }
}

TEST_F(EnemyBehaviourTest, ItsRateOfFireHoldsThroughCoverAndFlanking) {
    // A player who stays put behind the cover the enemy holds draws it round, back to the
    // open and to cover again: none of that may speed up its shooting.
    MakeArena();
    parts.fpsPlayer->hitPoints = 1e6f;
    Face(0);
    // The cover is off to the player's side already: going round takes it a step or two.
    Wall("Cover", {8, 1.3f, 0}, {0.6f, 2.6f, 2});
    EnemyStyle style = Sure(1.0f);
    style.difficulty.fireInterval = 1.0f;
    GameObject* npc = PlaceEnemy({11, 0, 0}, -90, style);
    Alert(npc);
    int shots = 0;
    auto token =
        ShooterEvents::Shot.Add([&](const ShotFired& shot) { shots += shot.by == Fighter::Enemy; });
    constexpr float Seconds = 30;
    StepSeconds(Seconds);
    ShooterEvents::Shot.Remove(token);
    EXPECT_GT(shots, 0);
    // Bursts average one shot a fireInterval; a little slack for the burst under way.
    EXPECT_LE(shots, static_cast<int>(Seconds / style.difficulty.fireInterval * 1.25f) + 5);
}

TEST_F(EnemyBehaviourTest, EnemiesComingInAtOneSpotFanOutToSpotsOfTheirOwn) {
    MakeArena();
    Face(180);
    // Out of sight behind a wall, they never learn of the player and only stand about.
    Wall("Wall", {0, 1.5f, 6}, {20, 3, 0.4f});
    std::vector<GameObject*> crowd;
    for (int i = 0; i < 12; ++i) {
        crowd.push_back(PlaceEnemy({0, 0, 14}, 0));
        Engine::Step(1.0f / 60);
    }
    StepSeconds(5);
    // Then, however they stroll, they keep out of one another's way.
    int close = 0, samples = 0;
    for (int frame = 0; frame < 60 * 20; ++frame) {
        Engine::Step(1.0f / 60);
        for (std::size_t a = 0; a < crowd.size(); ++a)
            for (std::size_t b = a + 1; b < crowd.size(); ++b) {
                ++samples;
                if (Vector3::Distance(Flat(crowd[a]->transform->position()),
                                      Flat(crowd[b]->transform->position())) < 0.8f)
                    ++close;
            }
    }
    for (GameObject* npc : crowd)
        EXPECT_EQ(AI(npc)->CurrentState(), EnemyAI::State::Idle);
    // Passing by, two may brush for a moment; crowding round one spot they would all the time.
    EXPECT_LT(close, samples / 400) << close << " of " << samples << " looks had two touching";
}

TEST_F(EnemyBehaviourTest, AStrollerWhoseSpotIsOutOfReachPicksAnother) {
    MakeArena();
    Face(180);
    Wall("Wall", {0, 1.5f, 6}, {20, 3, 0.4f}); // it never learns of the player
    // A closed pen just east of its home: a spot drawn in there, or tight against its walls,
    // is free but cannot be reached.
    Wall("PenWest", {0.8f, 1.5f, 14}, {0.4f, 3, 4.4f});
    Wall("PenEast", {4.8f, 1.5f, 14}, {0.4f, 3, 4.4f});
    Wall("PenNorth", {2.8f, 1.5f, 16}, {4.4f, 3, 0.4f});
    Wall("PenSouth", {2.8f, 1.5f, 12}, {4.4f, 3, 0.4f});
    GameObject* npc = PlaceEnemy({-0.3f, 0, 14}, 0);
    StepSeconds(60);
    // Strolls end in pauses of a few seconds; a minute later it must still be strolling.
    float walked = 0;
    Vector3 was = npc->transform->position();
    for (int frame = 0; frame < 60 * 40; ++frame) {
        Engine::Step(1.0f / 60);
        walked += Vector3::Distance(Flat(was), Flat(npc->transform->position()));
        was = npc->transform->position();
    }
    EXPECT_EQ(AI(npc)->CurrentState(), EnemyAI::State::Idle);
    EXPECT_GT(walked, 2.0f) << "it stood still for 40 s";
}

TEST_F(EnemyBehaviourTest, AWalkerSentToASpotFindsItselfThereWhateverTheRounding) {
    // Its last step ends on the stop distance; a rounding past it must not keep it walking.
    MakeArena();
    parts.player->transform->SetPosition({0, 0, -20}); // out of the way
    int stuck = 0, cases = 0;
    for (const float stop : {0.25f, 0.3f, 0.4f, 0.5f}) {
        for (int step = 0; step < 24; ++step) {
            const float angle = static_cast<float>(step) * 15.0f * Mathf::Deg2Rad;
            const Vector3 goal{1.3f, 0, 7.7f};
            GameObject* npc =
                PlaceEnemy(goal + Vector3{std::sin(angle), 0, std::cos(angle)} * 3.7f, 0);
            AI(npc)->SetEnabled(false); // only its walk
            EnemyMover mover;
            bool there = false;
            for (int frame = 0; frame < 60 * 3 && !there; ++frame) {
                Engine::Step(1.0f / 60);
                there =
                    mover.MoveTo(*npc->transform, AI(npc)->body.get(), goal, stop, 2.4f, 1.0f / 60);
            }
            ++cases;
            stuck += !there;
            Destroy(npc);
            Engine::Step(1.0f / 60);
        }
    }
    EXPECT_EQ(stuck, 0) << stuck << " of " << cases << " walkers never found themselves there";
}
