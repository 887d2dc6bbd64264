/*
 * Checks the include order by passing pairs of paths to Violation and comparing its answer with
 * the verdict written beside each pair. The paths are plain text and no file is opened, so a row
 * may name a file that does not exist. One parameterised test body serves the whole table, and a
 * new rule is covered by adding a row to it.
 */
#include "layers/IncludeOrder.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

// One row of the table. The name becomes part of the test's name, so it must be unique and hold
// only letters and digits, as GoogleTest requires.
struct Case {
    const char* name;
    const char* file;
    const char* included;
    // True when Violation must return nothing. A refusal for any reason satisfies false, as the
    // wording is not compared.
    bool allowed;
};

class Includes : public ::testing::TestWithParam<Case> {};

TEST_P(Includes, AreJudgedByTheOrder) {
    const Case& c = GetParam();
    const auto why = IncludeOrder::Violation(c.file, c.included);
    // The message carries the reason, so a wrong refusal explains itself, while a wrong pass
    // prints "allowed".
    EXPECT_EQ(!why.has_value(), c.allowed)
        << c.file << " -> " << c.included << ": " << why.value_or("allowed");
}

// The folder rows turn on positions in GameFolders: in folderAfter, state is 1 and mission is 5,
// so the include is refused. The same pair of folders passes in gameTestAnyFolder because that
// file lies under tests/.
INSTANTIATE_TEST_SUITE_P(
    Cases, Includes,
    ::testing::Values(
        Case{"sameLibrary", "src/kit/hud/PlayerHud.cpp", "kit/hud/PlayerHud.hpp", true},
        Case{"libraryBelow", "src/kit/hud/PlayerHud.cpp", "engine/core/Object.hpp", true},
        Case{"appSeesAll", "src/app/GameSession.cpp", "game/scenes/GameScenes.hpp", true},
        Case{"engineSeesNoKit", "src/engine/core/Scene.cpp", "kit/shooter/EnemyAI.hpp", false},
        Case{"kitSeesNoGame", "src/kit/rewards/DailyRewards.cpp", "game/data/WeaponTable.hpp",
             false},
        Case{"gameSeesNoApp", "src/game/state/Prefs.hpp", "app/audio/SoundSettings.hpp", false},
        Case{"systemHeader", "src/engine/core/Scene.cpp", "stb_image.h", true},
        Case{"neighbourHeader", "tests/kit/shooter/EnemyAITest.cpp", "ShooterFixture.hpp", true},
        Case{"kitTestSeesNoGame", "tests/kit/hud/DamageHudTest.cpp", "game/data/WeaponTable.hpp",
             false},
        Case{"gameTestSeesKit", "tests/game/state/PrefsTest.cpp", "kit/KitKeys.hpp", true},
        // Tests of one folder may reach the rest of their library.
        Case{"gameTestAnyFolder", "tests/game/state/GameManagerTest.cpp",
             "game/mission/TargetHandler.hpp", true},
        Case{"sharedTestSupport", "tests/support/TestMain.cpp", "game/data/Campaign.hpp", true},
        Case{"unknownSourceFolder", "src/tools/Thing.cpp", "engine/core/Object.hpp", false},
        Case{"folderBefore", "src/game/state/Prefs.hpp", "game/data/WeaponTable.hpp", true},
        Case{"sameFolder", "src/game/screens/Shop/ShopWidget.cpp",
             "game/screens/Home/HomeWidget.hpp", true},
        Case{"folderAfter", "src/game/state/GameManager.cpp", "game/mission/TargetHandler.hpp",
             false},
        Case{"screenSeesNoScene", "src/game/screens/Settings/PausePopupWidget.cpp",
             "game/scenes/MenuScene.hpp", false},
        Case{"lastFolderSeesFirst", "src/game/scenes/MenuScene.cpp", "game/data/Campaign.hpp",
             true},
        Case{"unknownFromFolder", "src/game/content/Thing.cpp", "game/data/Campaign.hpp", false},
        Case{"unknownToFolder", "src/game/scenes/MenuScene.cpp", "game/content/Thing.hpp", false},
        Case{"gameFileOutsideFolders", "src/game/Thing.cpp", "game/data/Campaign.hpp", false}),
    [](const auto& test) { return std::string(test.param.name); });

} // namespace
