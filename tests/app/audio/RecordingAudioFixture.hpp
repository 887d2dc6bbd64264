#pragma once
// Catches every sound the game asks for, instead of a mixer; the switches are back on and the
// volumes full after.
#include "app/AppFixture.hpp"
#include "engine/platform/Audio.hpp"

#include <string>
#include <vector>

struct RecordingAudioFixture : AppFixture {
    std::vector<std::string> played;
    void SetUp() override {
        AppFixture::SetUp();
        Audio::SetPlayer([this](const std::string& name) { played.push_back(name); });
    }
    void TearDown() override {
        Audio::SetPlayer(nullptr);
        Audio::musicEnabled = Audio::soundEnabled = true;
        Audio::hrtfEnabled = false;
        Audio::masterVolume = Audio::musicVolume = Audio::effectsVolume = 1;
        AppFixture::TearDown();
    }
};
