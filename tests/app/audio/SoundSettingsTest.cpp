/*
 * Checks how stored preferences become the switches and volumes in Audio. A changed preference
 * takes effect when ApplySoundSettings or ApplyVolumes is called, so each test stores first and
 * applies after.
 */
#include "app/audio/SoundSettings.hpp"

#include "engine/platform/Audio.hpp"

#include "app/audio/RecordingAudioFixture.hpp"

#include <gtest/gtest.h>

namespace {
using SoundSettingsTest = RecordingAudioFixture;

TEST_F(SoundSettingsTest, OnlyTheTextOnSwitchesOn) {
    struct Case {
        const char* stored; // null: no entry
        bool on;
    };
    const Case cases[] = {
        {nullptr, true}, {"on", true}, {"off", false}, {"On", false}, {"", false}};
    for (const Case& c : cases) {
        // Entries from the case before would otherwise remain, and the one with no entry would not
        // be tested.
        PlayerPrefs::DeleteAll();
        if (c.stored) {
            PlayerPrefs::SetString("Music", c.stored);
            PlayerPrefs::SetString("Sound", c.stored);
        }
        ApplySoundSettings();
        // A null pointer must not be streamed as text, so the message says "absent" instead.
        EXPECT_EQ(Audio::musicEnabled, c.on) << (c.stored ? c.stored : "absent");
        EXPECT_EQ(Audio::soundEnabled, c.on) << (c.stored ? c.stored : "absent");
    }
}

TEST_F(SoundSettingsTest, EffectsAskedForWhileSoundIsOffAreNotPlayed) {
    PlayerPrefs::SetString("Sound", "off");
    ApplySoundSettings();
    // Dropped, not held back: once sound is on again, only the later Reward arrives.
    Audio::PlaySound("Hit");
    PlayerPrefs::SetString("Sound", "on");
    ApplySoundSettings();
    Audio::PlaySound("Reward");
    EXPECT_EQ(played, std::vector<std::string>{"Reward"});
}
TEST_F(SoundSettingsTest, VolumesComeFromTheStoreAndAnUnusableOneIsFull) {
    ApplyVolumes();
    EXPECT_EQ(Audio::masterVolume, 1);
    PlayerPrefs::SetFloat("MasterVolume", 0.5f);
    PlayerPrefs::SetFloat("MusicVolume", 0.25f);
    // Out of range, so it comes back as 1, while 0.5 and 0.25 are taken as stored.
    PlayerPrefs::SetFloat("EffectsVolume", 7);
    EXPECT_FALSE(Audio::hrtfEnabled);
    PlayerPrefs::SetString("HeadphoneSound", "on");
    // Also carries the headphone switch, not the volumes alone.
    ApplyVolumes();
    EXPECT_TRUE(Audio::hrtfEnabled);
    EXPECT_FLOAT_EQ(Audio::masterVolume, 0.5f);
    EXPECT_FLOAT_EQ(Audio::musicVolume, 0.25f);
    EXPECT_FLOAT_EQ(Audio::effectsVolume, 1);
}
} // namespace
