/*
 * Loads one real level under a stored difficulty choice and compares the settings its first enemy
 * ends up with. Fought stores the choice, loads the level and copies the enemy's difficulty out,
 * so the results of several loads can be compared side by side. Choices 0, 1 and 2 stand for easy,
 * normal and hard.
 */
#include "game/data/Arenas.hpp"
#include "game/state/Prefs.hpp"
#include "kit/shooter/EnemyAI.hpp"

#include "game/support/MissionFixture.hpp"

#include <cstring>
#include <optional>
#include <string>

namespace {
// Level 1-3 as the game builds it, with the settings' difficulty stored (or never chosen).
class DifficultyChoiceTest : public RealLevelTest {
  protected:
    EnemyDifficulty Fought(std::optional<std::size_t> choice) {
        // Without a choice the preference is left as it is, so that case must run before one that
        // stores a value.
        if (choice) Prefs::Difficulty.Set(*choice);
        LoadLevel(0, 2);
        const EnemyAI* enemy = nullptr;
        World::Get().ForEachRoot([&](GameObject* root) {
            // Passing true also finds an enemy that is still inactive.
            if (!enemy) enemy = root->GetComponentInChildren<EnemyAI>(true);
        });
        EXPECT_NE(enemy, nullptr) << "the level has no enemy";
        return enemy ? enemy->difficulty : EnemyDifficulty{};
    }
};

TEST_F(DifficultyChoiceTest, NormalAndNoChoiceFightExactlyAsTheLevelIsTuned) {
    const EnemyDifficulty tuned = Arenas::EnemyFor(0, 2).difficulty;
    for (const std::optional<std::size_t> choice : {std::optional<std::size_t>{}, {1}}) {
        const EnemyDifficulty fought = Fought(choice);
        // Comparing the raw bytes covers the whole struct, including fields added later.
        EXPECT_EQ(std::memcmp(&fought, &tuned, sizeof tuned), 0)
            << (choice ? "normal" : "never chosen");
    }
}

TEST_F(DifficultyChoiceTest, EasyFightsGentlerAndHardFiercerInEachRespect) {
    const EnemyDifficulty normal = Fought(1);
    const EnemyDifficulty easy = Fought(0);
    const EnemyDifficulty hard = Fought(2);
    EXPECT_LT(easy.hitChance, normal.hitChance);
    EXPECT_GT(hard.hitChance, normal.hitChance);
    EXPECT_GT(easy.reactionTime, normal.reactionTime) << "slower to fire";
    EXPECT_LT(hard.reactionTime, normal.reactionTime);
    EXPECT_LT(easy.aggression, normal.aggression);
    EXPECT_GT(hard.aggression, normal.aggression);
    EXPECT_LT(easy.damage, normal.damage);
    EXPECT_GT(hard.damage, normal.damage);
}
} // namespace
