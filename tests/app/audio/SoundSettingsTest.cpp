#include "app/audio/SoundSettings.hpp"

#include "app/AppFixture.hpp"
#include "engine/platform/Audio.hpp"

#include <gtest/gtest.h>

namespace {
struct SoundSettingsTest : AppFixture {
    std::vector<std::string> played;
    void SetUp() override {
        AppFixture::SetUp();
        Audio::SetPlayer([this](const std::string& name) { played.push_back(name); });
    }
    void TearDown() override {
        Audio::SetPlayer(nullptr);
        Audio::musicEnabled = Audio::soundEnabled = true;
        AppFixture::TearDown();
    }
};

TEST_F(SoundSettingsTest, OnlyTheTextOnSwitchesOn) {
    struct Case {
        const char* stored; // null: no entry
        bool on;
    };
    const Case cases[] = {
        {nullptr, true}, {"on", true}, {"off", false}, {"On", false}, {"", false}};
    for (const Case& c : cases) {
        PlayerPrefs::DeleteAll();
        if (c.stored) {
            PlayerPrefs::SetString("Music", c.stored);
            PlayerPrefs::SetString("Sound", c.stored);
        }
        ApplySoundSettings();
        EXPECT_EQ(Audio::musicEnabled, c.on) << (c.stored ? c.stored : "absent");
        EXPECT_EQ(Audio::soundEnabled, c.on) << (c.stored ? c.stored : "absent");
    }
}

TEST_F(SoundSettingsTest, EffectsAskedForWhileSoundIsOffAreNotPlayed) {
    PlayerPrefs::SetString("Sound", "off");
    ApplySoundSettings();
    Audio::PlaySound("Hit");
    PlayerPrefs::SetString("Sound", "on");
    ApplySoundSettings();
    Audio::PlaySound("Reward");
    EXPECT_EQ(played, std::vector<std::string>{"Reward"});
}
} // namespace
