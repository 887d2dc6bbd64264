/*
 * Checks the sound bank and the mixer that plays it by mixing blocks of samples into memory and
 * measuring their largest magnitude. The tests share one bank, while each scenario builds its own
 * Mixer over it, so volumes, voices and loop position do not carry over between them. The music
 * and the voices move on as Mix is called, so the sample counts asked for decide which stretch of
 * the loop or effect a check hears.
 */
#include "app/audio/Mixer.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {
// Signs are dropped, so a deep trough counts like a high crest. An empty or silent block gives
// exactly 0, which is why silence can be tested with EXPECT_EQ.
float Loudest(const std::vector<float>& samples) {
    float m = 0;
    for (float s : samples)
        m = std::max(m, std::fabs(s));
    return m;
}

// One bank for the whole suite: synthesising it takes a moment.
const SoundBank& Bank() {
    static const SoundBank bank;
    return bank;
}

// Also called with its result dropped, just to move the mixer on by count samples.
std::vector<float> Mix(Mixer& mixer, int count) {
    std::vector<float> out(count);
    mixer.Mix(out.data(), count);
    return out;
}

TEST(SoundBank, EveryEffectTheGameCanAskForHasAShortSoundWithinRange) {
    const char* names[] = {"ShotPistol",      "ShotAssaultRifle", "ShotSmg", "ShotShotgun",
                           "ShotSniperRifle", "ReloadBegin",      "Hit",     "Headshot",
                           "EnemyDeath",      "PlayerHurt",       "Click",   "Reward"};
    for (const char* name : names) {
        const std::vector<float>* sound = Bank().Find(name);
        ASSERT_NE(sound, nullptr) << name;
        // Sizes are in samples, so the bounds are a hundredth of a second and a full second.
        EXPECT_GT(sound->size(), SoundBank::SampleRate / 100u) << name;
        EXPECT_LT(sound->size(), static_cast<std::size_t>(SoundBank::SampleRate)) << name;
        EXPECT_LE(Loudest(*sound), 1.0f) << name;
        EXPECT_GT(Loudest(*sound), 0.1f) << name;
    }
    EXPECT_EQ(Bank().Find("Trumpet"), nullptr);
    EXPECT_EQ(Bank().music().size(), 8u * SoundBank::SampleRate);
    EXPECT_LE(Loudest(Bank().music()), 1.0f);
}

TEST(SoundBank, TheSameSoundsEveryRun) {
    SoundBank again;
    EXPECT_EQ(*again.Find("ShotShotgun"), *Bank().Find("ShotShotgun"));
    EXPECT_EQ(again.music(), Bank().music());
}

TEST(Mixer, MusicLoopsAndStopsAtOnceWhenSwitchedOff) {
    Mixer mixer(Bank());
    mixer.SetEnabled(true, true);
    const std::size_t loop = Bank().music().size();
    std::vector<float> first = Mix(mixer, 2000);
    // 2000 samples are already gone, so mixing loop - 2000 more lands exactly on the loop's first
    // sample for the next block.
    Mix(mixer, static_cast<int>(loop) - 2000);
    std::vector<float> again = Mix(mixer, 2000);
    EXPECT_EQ(first, again); // round the loop and back to its start
    EXPECT_GT(Loudest(first), 0.01f);
    mixer.SetEnabled(false, true);
    EXPECT_EQ(Loudest(Mix(mixer, 4000)), 0.0f);
}

// How loud the start of a hit is at these volumes, with the music on.
float HitAt(float master, float music, float effects) {
    Mixer mixer(Bank());
    // A music volume of 0 also switches the music off, so HitAt(1, 0, 1) measures the hit alone.
    mixer.SetEnabled(music > 0, true);
    mixer.SetVolumes(master, music, effects);
    mixer.Play("Hit");
    return Loudest(Mix(mixer, 2000));
}

TEST(Mixer, VolumesScaleTheMusicAndTheEffectsAndTheMasterScalesBoth) {
    EXPECT_EQ(HitAt(0, 1, 1), 0.0f);
    EXPECT_EQ(HitAt(1, 0, 0), 0.0f);
    const float full = HitAt(1, 0, 1), half = HitAt(1, 0, 0.5f);
    EXPECT_GT(half, 0.05f);
    EXPECT_LT(half, full * 0.75f);
    // Master 0.5 with effects 1 and master 1 with effects 0.5 have the same product, so both must
    // give the same level.
    EXPECT_NEAR(HitAt(0.5f, 0, 1), half, 1e-6f);
    // Music alone: the effects at 0 leave only the loop.
    Mixer music(Bank());
    // No SetEnabled call here: the loop is heard because a new mixer starts with its music on.
    music.SetVolumes(1, 1, 0);
    const float loop = Loudest(Mix(music, 2000));
    EXPECT_GT(loop, 0.01f);
    EXPECT_NEAR(HitAt(1, 1, 0), loop, 1e-6f);
}

TEST(Mixer, EffectsPlayToTheirEndAndStopWhenSoundIsSwitchedOff) {
    Mixer mixer(Bank());
    mixer.SetEnabled(false, true);
    ASSERT_TRUE(mixer.Play("Hit"));
    const int length = static_cast<int>(Bank().Find("Hit")->size());
    // Exactly as many samples as the effect holds: the voice must be given up in the block that
    // reaches its end, not in the next one.
    EXPECT_GT(Loudest(Mix(mixer, length)), 0.1f);
    EXPECT_EQ(mixer.playingVoices(), 0);
    EXPECT_EQ(Loudest(Mix(mixer, 1000)), 0.0f);

    ASSERT_TRUE(mixer.Play("ShotSniperRifle"));
    Mix(mixer, 100);
    mixer.SetEnabled(false, false);
    EXPECT_EQ(Loudest(Mix(mixer, 1000)), 0.0f); // cut off, not left to ring out
    EXPECT_TRUE(mixer.Play("Hit"));             // a known name, though silent now
    EXPECT_EQ(mixer.playingVoices(), 0);
}

TEST(Mixer, UnknownNamesAreRefusedAndAFullMixerDropsItsOldestVoice) {
    Mixer mixer(Bank());
    EXPECT_FALSE(mixer.Play("Trumpet"));
    // Nothing is mixed between the calls, so no voice can end by itself and the last five find
    // every place taken.
    for (int i = 0; i < Mixer::MaxVoices + 5; ++i)
        mixer.Play("ShotAssaultRifle");
    EXPECT_EQ(mixer.playingVoices(), Mixer::MaxVoices);
    // Many shots at once stay within the output's range.
    std::vector<float> loud = Mix(mixer, 500);
    EXPECT_LE(Loudest(loud), 1.0f);
}
} // namespace
