/*
 * Checks which sounds the game's events ask for, by name and in order, using the fixture's list of
 * recorded requests. Each test first sets up the player, coins or effects it needs, then builds
 * the SoundCues, and only then causes the event. Kills and enemy shots are heard as the event is
 * raised; for the others the test runs a Frame before looking.
 */
#include "app/audio/SoundCues.hpp"
#include "game/data/WeaponTable.hpp"

#include "app/audio/RecordingAudioFixture.hpp"
#include "engine/platform/Audio.hpp"
#include "game/state/Prefs.hpp"
#include "kit/shooter/CharacterDamage.hpp"
#include "kit/shooter/EnemyAI.hpp"
#include "kit/shooter/Prefabs.hpp"
#include "kit/shooter/WeaponData.hpp"
#include "kit/shooter/WeaponEffects.hpp"

#include <gtest/gtest.h>

namespace {
struct SoundCuesTest : RecordingAudioFixture {
    void Frame(SoundCues& cues) {
        // The engine steps first, so the cues look at the state this frame has produced.
        Engine::Step(1.0f / 60);
        cues.Update();
    }
};

TEST(SoundCuesKinds, EachWayOfShootingHasItsSound) {
    std::vector<std::string> sounds;
    // Slot order decides the order of the names, so the expected list must follow the weapon
    // table.
    for (const WeaponData& w : KitWeaponSlots().slots)
        sounds.push_back(SoundCues::ShotSound(w));
    // Pistol, UZI, MP5, M4A1, Shotgun, AK47, Sniper.
    EXPECT_EQ(sounds,
              (std::vector<std::string>{"ShotPistol", "ShotSubmachine", "ShotSubmachine",
                                        "ShotRifle", "ShotShotgun", "ShotRifle", "ShotSniper"}));
}

TEST_F(SoundCuesTest, KillsAndHeadshotsAreHeard) {
    SoundCues cues;
    GameObject* enemy = GameObject::Create("Enemy");
    auto* damage = enemy->AddComponent<CharacterDamage>();
    // No Frame follows: both sounds must be asked for within this call, the death before the
    // headshot.
    damage->ApplyDamage(1000, true, {});
    EXPECT_EQ(played, (std::vector<std::string>{"EnemyDeath", "Headshot"}));
}

TEST_F(SoundCuesTest, EnemyShotsAreHeardOnceAFrame) {
    SoundCues cues;
    Frame(cues);
    EnemyAI::OnShot.Invoke({0, 1, 10}, {0, 1, 0});
    // A second enemy firing in the same frame adds nothing; after the next Frame a shot is heard
    // again.
    EnemyAI::OnShot.Invoke({4, 1, 10}, {0, 1, 0});
    EXPECT_EQ(played, std::vector<std::string>{"EnemyShot"});
    Frame(cues);
    EnemyAI::OnShot.Invoke({0, 1, 10}, {0, 1, 0});
    EXPECT_EQ(played, (std::vector<std::string>{"EnemyShot", "EnemyShot"}));
}

TEST_F(SoundCuesTest, ThePlayersShotsReloadsAndWoundsAreHeard) {
    PlayerParts parts = MakePlayer();
    SoundCues cues;
    for (int i = 0; i < 60; ++i)
        Frame(cues);             // the weapon comes into the hands
    EXPECT_TRUE(played.empty()); // standing there makes no sound
    Input::SetButton("Fire1", true);
    Frame(cues);
    Input::SetButton("Fire1", false);
    Frame(cues);
    ASSERT_FALSE(played.empty());
    // Only the first sound is compared, which leaves room for others to follow the shot.
    EXPECT_EQ(played[0], SoundCues::ShotSound(parts.weapons->Current()));
    played.clear();
    Input::SetButton("Reload", true);
    // Pressed and released before the frame runs; the press must still be noticed.
    Input::SetButton("Reload", false);
    Frame(cues);
    EXPECT_EQ(played, std::vector<std::string>{"Reload"});
    played.clear();
    parts.fpsPlayer->ApplyDamage(10, {});
    Frame(cues);
    EXPECT_EQ(played, std::vector<std::string>{"PlayerHurt"});
}

TEST_F(SoundCuesTest, CoinsComingInSoundButSpendingDoesNot) {
    // Set before the cues exist, so 100 is the balance they start from: going to 150 sounds,
    // dropping to 20 does not.
    Prefs::Coins.Set(100);
    SoundCues cues;
    Prefs::Coins.Set(150);
    Frame(cues);
    Prefs::Coins.Set(20);
    Frame(cues);
    EXPECT_EQ(played, std::vector<std::string>{"Reward"});
}

TEST_F(SoundCuesTest, EachNewFleshImpactIsAHit) {
    MakeWeaponEffects();
    SoundCues cues;
    Frame(cues);
    WeaponEffects::Instance->ImpactFlesh({0, 1, 5});
    Frame(cues);
    WeaponEffects::Instance->ImpactFlesh({1, 1, 5}); // another hit while the flash still shows
    Frame(cues);
    // A frame with no new impact, which must not repeat the hit.
    Frame(cues);
    EXPECT_EQ(played, (std::vector<std::string>{"Hit", "Hit"}));
}
} // namespace
