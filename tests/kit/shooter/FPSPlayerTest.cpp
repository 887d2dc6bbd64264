/*
 * Checks how the player component takes damage, dies, pauses, resumes and heals, by recording what
 * it sends out. The fixture resets the engine, input and stored preferences, then fills the static
 * ShooterHooks with lambdas that append to one list, so a test can compare both the content and
 * the order of the calls. The first engine step after MakePlayer runs the component's start-up, so
 * tests that look at later calls step once and clear the list first. TearDown empties the hooks
 * and removes the death listener, because they refer to a fixture about to be destroyed.
 */
#include "kit/shooter/FPSPlayer.hpp"
#include "engine/core/EngineCore.hpp"
#include "engine/platform/Input.hpp"
#include "engine/platform/PlayerPrefs.hpp"
#include "kit/KitKeys.hpp"
#include "kit/shooter/ShooterHooks.hpp"

#include <gtest/gtest.h>

namespace {
struct FPSPlayerTest : ::testing::Test {
    Event<> resume;
    std::vector<std::string> calls;
    int deaths = 0;
    EventToken deathToken;

    void SetUp() override {
        Engine::Reset();
        Input::ResetAll();
        // A new store in memory for each test keeps kits saved by one test from reaching the next.
        PlayerPrefs::UseStore(std::make_unique<MemoryPreferenceStore>());
        ShooterHooks::hideTopBar = [this] { calls.push_back("hideTopBar"); };
        ShooterHooks::showPausePopup = [this] { calls.push_back("showPause"); };
        ShooterHooks::hidePausePopup = [this] { calls.push_back("hidePause"); };
        ShooterHooks::playerDamaged = [this](float d, Vector3) {
            // The cast drops the fraction, so 25.0f is recorded as "damaged 25" rather than with
            // six decimals.
            calls.push_back("damaged " + std::to_string(int(d)));
        };
        ShooterHooks::resumeNotification = &resume;
        deathToken = FPSPlayer::OnPlayerDied.Add([this] { ++deaths; });
    }
    void TearDown() override {
        FPSPlayer::OnPlayerDied.Remove(deathToken);
        ShooterHooks::hideTopBar = ShooterHooks::showPausePopup = ShooterHooks::hidePausePopup =
            nullptr;
        ShooterHooks::playerDamaged = nullptr;
        ShooterHooks::resumeNotification = nullptr;
        Input::ResetAll();
        Engine::Reset();
    }
    static FPSPlayer* MakePlayer() {
        GameObject* go = GameObject::Create("Player");
        go->AddComponent<InputControl>();
        return go->AddComponent<FPSPlayer>();
    }
    // The second step lets the engine see the button up, so calling this twice gives two separate
    // presses instead of one long one.
    static void Press(const std::string& button) {
        Input::SetButton(button, true);
        Engine::Step(1.0f / 60);
        Input::SetButton(button, false);
        Engine::Step(1.0f / 60);
    }
};

struct DeathCase {
    const char* name;
    std::vector<float> hits;
    int expectedDeaths;
    float hitPointsAfter;
};
class Deaths : public FPSPlayerTest, public ::testing::WithParamInterface<DeathCase> {};
} // namespace

// The hits land without an engine step between them. For {60, 60, 60, 60} the hit points go from
// 100 to 40 to -20, which raises the notification; the last two hits change nothing.
TEST_P(Deaths, DiedNotificationIsRaisedOncePerLife) {
    FPSPlayer* player = MakePlayer();
    for (float hit : GetParam().hits)
        player->ApplyDamage(hit, {0, 0, 5});
    EXPECT_EQ(deaths, GetParam().expectedDeaths);
    EXPECT_EQ(player->IsDead(), GetParam().expectedDeaths == 1);
    EXPECT_FLOAT_EQ(player->hitPoints, GetParam().hitPointsAfter);
}

// Reaching exactly 0 already counts as death, and hit points are not clamped: 100 - 250 leaves
// -150.
INSTANTIATE_TEST_SUITE_P(Cases, Deaths,
                         ::testing::Values(DeathCase{"wounded", {30, 30}, 0, 40},
                                           DeathCase{"exactlyZero", {60, 40}, 1, 0},
                                           DeathCase{"overkill", {250}, 1, -150},
                                           DeathCase{"hitsAfterDeath", {60, 60, 60, 60}, 1, -20}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(FPSPlayerTest, StartHidesTopBarAndTellsHealth) {
    FPSPlayer* player = MakePlayer();
    std::vector<float> shown;
    // Set before the first step, so that the report of full health at start-up is caught as well
    // as the 75 after the hit.
    player->onHealthChanged = [&](float hp) { shown.push_back(hp); };
    Engine::Step(1.0f / 60);
    player->ApplyDamage(25, {});
    EXPECT_EQ(calls, (std::vector<std::string>{"hideTopBar", "damaged 25"}));
    EXPECT_EQ(shown, (std::vector<float>{100, 75}));
}

TEST_F(FPSPlayerTest, PauseButtonShowsPausePopupOnlyWhileTimeRuns) {
    MakePlayer();
    Engine::Step(1.0f / 60);
    calls.clear();
    Press("Pause");
    // With time stopped, the second press must add nothing to the list.
    Time::timeScale = 0;
    Press("Pause");
    EXPECT_EQ(calls, (std::vector<std::string>{"showPause"}));
}

TEST_F(FPSPlayerTest, ResumeRestartsStoppedTimeAndHidesThePopupWhileEnabled) {
    FPSPlayer* player = MakePlayer();
    Engine::Step(1.0f / 60);
    calls.clear();
    resume.Invoke(); // time runs: nothing to do
    EXPECT_TRUE(calls.empty());
    Time::timeScale = 0;
    resume.Invoke();
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"hidePause"}));

    // Disabling must also take the player off the notification, hence the count of 0 listeners and
    // the time that stays stopped.
    player->SetEnabled(false);
    Time::timeScale = 0;
    resume.Invoke();
    EXPECT_EQ(Time::timeScale, 0.0f);
    EXPECT_EQ(resume.Count(), 0u);
}

TEST_F(FPSPlayerTest, HealthKitsComeFromTheStoreAndAreSpentThere) {
    PlayerPrefs::SetInt(KitKeys::HealthKit, 1);
    FPSPlayer* player = MakePlayer();
    Engine::Step(1.0f / 60);
    EXPECT_FALSE(player->UseHealthKit()) << "full health needs no kit";
    player->ApplyDamage(70, {});
    Press("Heal");
    // 100 - 70 leaves 30, and one kit adds 50.
    EXPECT_FLOAT_EQ(player->hitPoints, 80);
    // The default of 3 differs from the expected 0, so a missing entry cannot pass for a spent
    // kit.
    EXPECT_EQ(PlayerPrefs::GetInt(KitKeys::HealthKit, 3), 0);
    // At 80 hit points health is not full, so this refusal comes from having no kits left.
    EXPECT_FALSE(player->UseHealthKit());
}

TEST_F(FPSPlayerTest, HealthKitsDefaultToThree) {
    FPSPlayer* player = MakePlayer();
    Engine::Step(1.0f / 60);
    EXPECT_EQ(player->healthKits, 3);
}
