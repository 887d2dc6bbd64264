/*
 * Raises game and kit events by hand and checks the sound cues that EventSounds makes of them. The
 * fixture's callback collects cues in a list instead of playing them, so a test raises an event
 * and then reads the list. The cases cover whether a cue exists in the sound bank, where it is
 * placed, how its pitch varies and how repeated shouts are held back. Tests clear the list where
 * they count again.
 */
#include "app/audio/EventSounds.hpp"

#include "app/AppFixture.hpp"
#include "app/audio/SoundBank.hpp"
#include "game/mission/TargetHandler.hpp"
#include "kit/rewards/DailyRewards.hpp"
#include "kit/shooter/Prefabs.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {
struct EventSoundsTest : AppFixture {
    std::vector<Cue> heard;
    // Has to stay below the list: members are built in order and destroyed in reverse, so the list
    // exists for as long as this callback can write to it.
    EventSounds sounds{[this](const Cue& cue) { heard.push_back(cue); }};
};

// Built on the first call and then shared, so looking up many names does not build the bank again.
const SoundBank& Bank() {
    static const SoundBank bank;
    return bank;
}

// Listed by hand, as is the surface list below: a new value is not tested until it is added here.
constexpr GunShape Guns[] = {GunShape::Pistol,       GunShape::MachinePistol, GunShape::Smg,
                             GunShape::AssaultRifle, GunShape::Carbine,       GunShape::Shotgun,
                             GunShape::SniperRifle};
constexpr Surface Surfaces[] = {Surface::Painted, Surface::Concrete, Surface::Brick,
                                Surface::Crate,   Surface::Sand,     Surface::Metal,
                                Surface::Grass,   Surface::Snow,     Surface::Asphalt};

TEST_F(EventSoundsTest, EverythingTheKitAndTheGameTellHasASound) {
    struct Case {
        std::string what;
        std::function<void()> raise;
        bool placed; // comes from somewhere in the world
    };
    const Vector3 there{3, 0, 4};
    // The flag says whether the cue must carry a position. The same event can go either way: an
    // enemy's footstep is placed in the world, the player's own is not.
    std::vector<Case> cases = {
        {"enemy shot",
         [&] {
             ShooterEvents::Shot.Invoke({Fighter::Enemy, {}, there, {}});
         },
         true},
        {"dry fire", [] { ShooterEvents::DryFire.Invoke(GunShape::Pistol); }, false},
        {"switch", [] { ShooterEvents::WeaponSwitched.Invoke(GunShape::Smg); }, false},
        {"body hit", [&] { ShooterEvents::FleshHit.Invoke(there, false); }, true},
        {"enemy step",
         [&] { ShooterEvents::Footstep.Invoke(Fighter::Enemy, there, Surface::Sand); }, true},
        {"player step",
         [&] { ShooterEvents::Footstep.Invoke(Fighter::Player, there, Surface::Snow); }, false},
        {"body fell", [&] { ShooterEvents::BodyFell.Invoke(there); }, true},
        {"player hurt", [&] { ShooterEvents::PlayerHurt.Invoke(5, there); }, false},
        {"spotted", [&] { ShooterEvents::EnemySpotted.Invoke(there); }, true},
        {"won", [] { TargetHandler::OnPlayerWon.Invoke(5, 1, 30, true); }, false},
        {"lost", [] { TargetHandler::OnPlayerWon.Invoke(2, 0, 0, false); }, false},
        {"died", [] { FPSPlayer::OnPlayerDied.Invoke(); }, false},
        {"reward", [] { DailyRewards::OnClaimPrize.Invoke(3); }, false},
        {"last seconds", [] { TargetHandler::OnFinalSecond.Invoke(7); }, false},
    };
    // The gun is captured by value because the callback runs in the later loop, when this loop's
    // variable is gone. The reload and surface loops do the same, while the shared position
    // outlives them and can be held by reference.
    for (GunShape gun : Guns)
        cases.push_back({"player shot " + std::to_string(static_cast<int>(gun)),
                         [gun] {
                             ShooterEvents::Shot.Invoke({Fighter::Player, gun, {}, {}});
                         },
                         false});
    for (ReloadStep step : ReloadSteps)
        cases.push_back({"reload " + std::to_string(static_cast<int>(step)),
                         [step] { ShooterEvents::Reload.Invoke(step, GunShape::Carbine); }, false});
    for (Surface surface : Surfaces) {
        cases.push_back({"impact " + std::to_string(static_cast<int>(surface)),
                         [&, surface] { ShooterEvents::SurfaceHit.Invoke(there, surface); }, true});
        cases.push_back(
            {"step " + std::to_string(static_cast<int>(surface)),
             [&, surface] { ShooterEvents::Footstep.Invoke(Fighter::Enemy, there, surface); },
             true});
    }
    for (const Case& c : cases) {
        // Cleared before the clock moves, so a stray cue made during the step would also break the
        // count of one.
        heard.clear();
        Engine::Step(2.0f); // shouts a moment apart
        c.raise();
        // Must stop the test when it fails, since the next checks read the first cue.
        ASSERT_EQ(heard.size(), 1u) << c.what;
        EXPECT_NE(Bank().Find(heard[0].name), nullptr) << c.what << ": " << heard[0].name;
        EXPECT_EQ(heard[0].at.has_value(), c.placed) << c.what;
    }
}

TEST_F(EventSoundsTest, EachWeaponSoundsItsOwnAndOnlyThePlayersShotIsHisOwn) {
    std::set<std::string> names;
    for (GunShape gun : Guns) {
        ShooterEvents::Shot.Invoke({Fighter::Player, gun, {}, {}});
        names.insert(heard.back().name);
        EXPECT_TRUE(heard.back().own);
    }
    // A set drops duplicates, so the sizes match only if no two guns share a sound name.
    EXPECT_EQ(names.size(), std::size(Guns));
    ShooterEvents::Shot.Invoke({Fighter::Enemy, GunShape::Pistol, {1, 2, 3}, {}});
    EXPECT_FALSE(heard.back().own);
    EXPECT_EQ(heard.back().at, (Vector3{1, 2, 3}));
}

TEST_F(EventSoundsTest, RepeatedStepsAndStrikesEachSoundALittleDifferent) {
    std::set<float> pitches;
    for (int i = 0; i < 8; ++i) {
        ShooterEvents::Footstep.Invoke(Fighter::Enemy, {}, Surface::Sand);
        ShooterEvents::SurfaceHit.Invoke({}, Surface::Crate);
    }
    for (const Cue& cue : heard) {
        pitches.insert(cue.pitch);
        EXPECT_NEAR(cue.pitch, 1.0f, 0.1f);
    }
    // Eight rounds of two events give 16 cues, and at least 13 different pitches are required.
    // That leaves room for a few chance repeats but fails if the pitch is fixed or picked from a
    // handful of values.
    EXPECT_GT(pitches.size(), 12u);
    // The player's own shot is his gun's, every time.
    ShooterEvents::Shot.Invoke({Fighter::Player, GunShape::Pistol, {}, {}});
    // Exact equality is meant: the variation allowed above, up to 0.1 either way, must not touch
    // this shot.
    EXPECT_EQ(heard.back().pitch, 1.0f);
}

TEST_F(EventSoundsTest, AKillIsHeardWhereTheEnemyFellAndAHeadshotRingsOut) {
    ShooterEvents::Killed.Invoke({4, 0, 2}, true);
    // A headshot gives two cues in a fixed order, the death first; the same kill without one gives
    // a single cue.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].name, "EnemyDeath");
    ASSERT_TRUE(heard[0].at);
    // Flattened so that just the ground position is compared and the cue's height is left open.
    EXPECT_EQ(Flat(*heard[0].at), (Vector3{4, 0, 2}));
    EXPECT_EQ(heard[1].name, "Headshot");
    heard.clear();
    ShooterEvents::Killed.Invoke({4, 0, 2}, false);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(EventSoundsTest, ThePlayerIsHurtFromTheAttackersSideAndASquadShoutsOnce) {
    // A player has to exist here, since the expected position is measured from him.
    PlayerParts parts = MakePlayer();
    parts.player->transform->SetPosition({10, 0, 0});
    ShooterEvents::PlayerHurt.Invoke(5, {0, 1, 0}); // from the west
    ASSERT_EQ(heard.size(), 1u);
    ASSERT_TRUE(heard[0].at);
    // The player stands at x = 10 and the attacker at x = 0, so 9 is one unit from the player
    // towards the attacker. A cue placed at the attacker himself would give 0.
    EXPECT_NEAR(heard[0].at->x, 9.0f, 0.01f);
    EXPECT_NEAR(heard[0].at->z, 0.0f, 0.01f);
    heard.clear();
    Engine::Step(2.0f);
    // Four sightings with no clock step between them, from different places, must give a single
    // shout.
    for (int i = 0; i < 4; ++i)
        ShooterEvents::EnemySpotted.Invoke({static_cast<float>(i), 0, 9});
    EXPECT_EQ(heard.size(), 1u);
}
} // namespace
