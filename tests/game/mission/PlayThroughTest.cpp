// The whole road of a mission through the real scenes: start-up, menu, map, level 1-1, a
// win, the result, "Next" into level 1-2, and a restart of the game on the same data folder.
#include "engine/platform/PreferenceFile.hpp"
#include "engine/platform/TempFolder.hpp"
#include "game/data/BuildIndex.hpp"
#include "game/mission/TargetHandler.hpp"
#include "game/scenes/GameScenes.hpp"
#include "game/state/Prefs.hpp"
#include "game/support/Enemies.hpp"
#include "game/support/MenuFixture.hpp"
#include "kit/shooter/CharacterDamage.hpp"
#include "kit/shooter/FPSPlayer.hpp"

namespace {
class PlayThrough : public MenuFixture {
  protected:
    TempFolder dataFolder;

    void SetUp() override {
        MenuFixture::SetUp();
        InstallGameScenes();
        PlayerPrefs::UseStore(PreferenceFile::Open(dataFolder.path));
    }
    void TearDown() override {
        MenuFixture::TearDown();
        PlayerPrefs::UseStore(std::make_unique<MemoryPreferenceStore>());
    }

    // Launches the game as the app does and waits for the home screen.
    static void Launch() {
        SceneManager::LoadSceneNow(FirstSceneIndex());
        for (int i = 0; i < 600 && SceneManager::GetActiveScene().buildIndex != BuildIndex::Menu;
             ++i)
            Step();
        Step();
    }
    // The quit of the app, then everything in memory is gone; only the data folder stays.
    void Restart() {
        Engine::Quit();
        Engine::Reset();
        PlayerPrefs::UseStore(PreferenceFile::Open(dataFolder.path));
        Launch();
    }
    static bool ClickShown(std::string_view name) {
        for (GameObject* go : FindAll(name))
            if (go->activeInHierarchy()) return Click(go);
        return false;
    }
    // Shoots every enemy in sight until the mission's target is met.
    static bool KillUntilTargetMet() {
        for (int second = 0; second < 90; ++second) {
            if (TargetHandler::Instance->targetAchived >= TargetHandler::Instance->target)
                return true;
            StepSeconds(1);
            KillEveryLivingEnemy();
        }
        return false;
    }
};
} // namespace

TEST_F(PlayThrough, MapToLevelWinNextLevelAndTheRecordSurvivesARestart) {
    Launch();
    ASSERT_EQ(SceneManager::GetActiveScene().name, "Menu");
    ASSERT_TRUE(Click("CompaignButton"));
    StepSeconds(3.5f);
    ASSERT_TRUE(ClickShown("MapCell"));
    ASSERT_TRUE(ClickShown("mapLevelButton"));
    StepSeconds(2.5f);
    ASSERT_EQ(SceneManager::GetActiveScene().name, "Level 1-1");
    Step();

    ASSERT_TRUE(ClickShown("playButton"));
    EXPECT_FALSE(IsShown("PlayerTargetWidgit"));
    Step();                                // the fight starts once the briefing is gone
    FPSPlayer::Instance->hitPoints = 1e6f; // the fight is the kit's; here the road matters
    ASSERT_TRUE(KillUntilTargetMet());
    StepSeconds(2.1f);
    ASSERT_TRUE(IsShown("PlayerWonWidgit"));
    EXPECT_EQ(TextOf("PopupTitle"), "MISSION COMPLETED");
    EXPECT_TRUE(IsShown("topBarWidget"));
    const int coins = Prefs::Coins.Get();
    EXPECT_EQ(TextOf("PlayerTotalRewardText"), std::to_string(coins));
    EXPECT_EQ(TextOf("coinsText"), std::to_string(coins));
    const int kills = Prefs::TotalKills.Get();
    EXPECT_EQ(kills, 3);

    StepSeconds(2.1f); // the interstitial closes by itself
    ASSERT_TRUE(ClickShown("NextButton"));
    EXPECT_TRUE(IsShown("loadingPanel"));
    EXPECT_FALSE(IsShown("LoadingWidgetRoot")) << "one cover for the change, not two";
    StepSeconds(2.1f);
    ASSERT_EQ(SceneManager::GetActiveScene().name, "Level 1-2");
    Step();
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_FALSE(IsShown("topBarWidget"));
    EXPECT_EQ(TextOf("PlayerKillsText"), "0/4");

    Restart();
    ASSERT_EQ(SceneManager::GetActiveScene().name, "Menu");
    ASSERT_TRUE(GameManager::Instance);
    const Episode& first = GameManager::Instance->episodes[0];
    EXPECT_TRUE(first.levels[0].isCompleted);
    EXPECT_TRUE(first.levels[1].isUnlocked);
    EXPECT_FALSE(first.levels[1].isCompleted);
    EXPECT_EQ(first.currentLevel, 1);
    EXPECT_EQ(Prefs::Coins.Get(), coins);
    EXPECT_EQ(Prefs::TotalKills.Get(), kills);
    EXPECT_EQ(TextOf("coinsText"), std::to_string(coins));
}
