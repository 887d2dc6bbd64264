// The settings kept in the data folder's store come back after the game is restarted.
#include "engine/platform/Audio.hpp"
#include "engine/platform/PreferenceFile.hpp"
#include "engine/platform/TempFolder.hpp"
#include "game/state/Prefs.hpp"

#include "game/support/SettingsFixture.hpp"

namespace {
using namespace FindUnder;

constexpr const char* SettingsRoot = "SettingsScreenWidgetRoot";

class SettingsRestart : public SettingsFixture {
  protected:
    TempFolder dataFolder;

    void SetUp() override {
        SettingsFixture::SetUp();
        PlayerPrefs::UseStore(PreferenceFile::Open(dataFolder.path));
    }
    void TearDown() override {
        SettingsFixture::TearDown();
        PlayerPrefs::UseStore(std::make_unique<MemoryPreferenceStore>());
    }
    // The app quits; nothing in memory survives but the data folder.
    void Restart() {
        Engine::Quit();
        Engine::Reset();
        // The old file closes before the new run opens it, as at a real exit.
        PlayerPrefs::UseStore(std::make_unique<MemoryPreferenceStore>());
        Audio::musicEnabled = Audio::soundEnabled = true;
        PlayerPrefs::UseStore(PreferenceFile::Open(dataFolder.path));
        LoadMenu();
    }
};

TEST_F(SettingsRestart, TogglesAndSensitivityComeBackAfterARestart) {
    LoadMenu();
    ASSERT_TRUE(Click("SettingsButton"));
    ASSERT_TRUE(ClickUnder(SettingsRoot, "MusicButton"));
    ASSERT_TRUE(ClickUnder(SettingsRoot, "TargetAssistButton"));
    SettingsWidget::Instance->SensitivitySlider->SetValue(1.2f);

    Restart();
    EXPECT_FALSE(Audio::musicEnabled) << "the music stays off from the first frame";
    EXPECT_TRUE(Audio::soundEnabled);
    ASSERT_TRUE(Click("SettingsButton"));
    EXPECT_EQ(TextUnder(SettingsRoot, "MusicButtonText"), "MUSIC: Off");
    EXPECT_EQ(TextUnder(SettingsRoot, "SoundButtonText"), "Sound: On");
    EXPECT_EQ(TextUnder(SettingsRoot, "TargetAssistButtonText"), "TargetAssit: Off");
    EXPECT_EQ(TextUnder(SettingsRoot, "SensitivitySliderText"), "X1.20");
    EXPECT_FLOAT_EQ(Prefs::Sensitivity.Get(), 1.2f);
}

} // namespace
