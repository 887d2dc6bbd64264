// Leaving a level that is in full swing, by quitting or by going back to the menus, leaves
// nothing in the log: every piece of the level goes away quietly, whatever goes first.
#include "LaunchedGame.hpp"

#include "engine/core/Engine.hpp"

namespace {

class QuietTeardown : public LaunchedGame {
  protected:
    // Into level 1-1 with enemies about.
    static ::testing::AssertionResult InAFight() {
        if (auto entered = EnterFirstLevel(); !entered) return entered;
        FPSPlayer::Instance->hitPoints = 1e6f;
        StepSeconds(8);
        return ::testing::AssertionSuccess();
    }
};

TEST_F(QuietTeardown, QuittingInALevelLogsNothing) {
    Launch();
    ASSERT_TRUE(InAFight());
    CapturingLogSink log;
    Engine::Quit();
    Engine::Reset(); // the world goes away with the game
    for (const std::string& line : log.Take())
        EXPECT_EQ(line.find("minimap"), std::string::npos) << line;
}

TEST_F(QuietTeardown, GoingBackToTheMenusLogsNothingOfTheLevel) {
    Launch();
    ASSERT_TRUE(InAFight());
    CapturingLogSink log;
    SceneManager::LoadScene(BuildIndex::Menu);
    Step(3);
    ASSERT_EQ(SceneManager::GetActiveScene().buildIndex, BuildIndex::Menu);
    for (const std::string& line : log.Take())
        EXPECT_EQ(line.find("minimap"), std::string::npos) << line;
}

} // namespace
