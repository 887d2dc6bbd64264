/*
 * Checks what the bank of effects holds: known names give short sounds within range, an unknown
 * one gives null, and two banks built separately hold the same samples. These tests share one
 * bank, while the last builds its own from a temporary folder and watches the log for files that
 * cannot be used.
 */
#include "app/audio/SoundBank.hpp"

#include "engine/platform/Debug.hpp"
#include "engine/platform/Resources.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <cmath>
#include <vector>

namespace {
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

TEST(SoundBank, EveryEffectTheGameCanAskForHasAShortSoundWithinRange) {
    const char* names[] = {"ShotPistol",      "ShotAssaultRifle", "ShotSmg", "ShotShotgun",
                           "ShotSniperRifle", "ReloadBegin",      "Hit",     "Headshot",
                           "EnemyDeath",      "PlayerHurt",       "Click",   "Reward"};
    for (const char* name : names) {
        const std::vector<float>* sound = Bank().Find(name);
        ASSERT_NE(sound, nullptr) << name;
        EXPECT_GT(sound->size(), SoundBank::SampleRate / 100u) << name;
        EXPECT_LT(sound->size(), static_cast<std::size_t>(SoundBank::SampleRate)) << name;
        EXPECT_LE(Loudest(*sound), 1.0f) << name;
        EXPECT_GT(Loudest(*sound), 0.1f) << name;
    }
    EXPECT_EQ(Bank().Find("Trumpet"), nullptr);
}

TEST(SoundBank, TheSameSoundsEveryRun) {
    SoundBank again;
    // The pointers are followed so that samples are compared; the addresses differ between two
    // banks.
    EXPECT_EQ(*again.Find("ShotShotgun"), *Bank().Find("ShotShotgun"));
    EXPECT_EQ(*again.Find("StepSnow"), *Bank().Find("StepSnow"));
}

TEST(SoundBank, AFileThatDoesNotDecodeIsReportedAndLeftOut) {
    const auto folder = std::filesystem::temp_directory_path() / "tarnvale-soundbank-test";
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(Resources::Root() / "Sounds" / "Click.ogg", folder / "Click.ogg",
                               std::filesystem::copy_options::overwrite_existing);
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // the bank reads the folder.
    std::ofstream(folder / "Broken.ogg") << "not a sound";
    std::ofstream(folder / "Notes.txt") << "not looked at";
    // Has to exist before the bank is built, since the error is logged during loading.
    CapturingLogSink log;
    const SoundBank bank(folder);
    // Removed before the lookups, so Find must answer from what was already loaded.
    std::filesystem::remove_all(folder);
    EXPECT_NE(bank.Find("Click"), nullptr);
    EXPECT_EQ(bank.Find("Broken"), nullptr);
    EXPECT_EQ(bank.effects().size(), 1u);
    // One error, for Broken.ogg; the text file counts neither as an effect nor as a failure.
    EXPECT_EQ(log.CountErrors(), 1u);
}
} // namespace
