/*
 * Compares the enemies of neighbouring levels in each episode, then the first level with the
 * eighth, to show that difficulty never drops and does rise.
 */
#include "game/data/Arenas.hpp"

#include <gtest/gtest.h>

// The game's one difficulty curve: each episode's enemy, a little harder with every level.
TEST(Arenas, LaterLevelsOfAnEpisodeAreNeverEasierAndTheCurveClimbs) {
    // Equal values pass. Reaction time and fire interval are compared the other way round, because
    // a smaller one makes the enemy harder.
    auto notEasier = [](const EnemyStyle& a, const EnemyStyle& b) {
        return b.hitPoints >= a.hitPoints && b.difficulty.hitChance >= a.difficulty.hitChance &&
               b.difficulty.reactionTime <= a.difficulty.reactionTime &&
               b.difficulty.aggression >= a.difficulty.aggression &&
               b.difficulty.damage >= a.difficulty.damage &&
               b.difficulty.fireInterval <= a.difficulty.fireInterval;
    };
    for (int episode = 0; episode < 4; ++episode) {
        for (int level = 0; level < 12; ++level)
            EXPECT_TRUE(
                notEasier(Arenas::EnemyFor(episode, level), Arenas::EnemyFor(episode, level + 1)))
                << "episode " << episode << " level " << level;
        // A flat curve would pass the loop above, so these strict comparisons prove a real climb.
        const EnemyStyle first = Arenas::EnemyFor(episode, 0), late = Arenas::EnemyFor(episode, 7);
        EXPECT_GT(late.hitPoints, first.hitPoints) << episode;
        EXPECT_GT(late.difficulty.hitChance, first.difficulty.hitChance) << episode;
        EXPECT_LT(late.difficulty.reactionTime, first.difficulty.reactionTime) << episode;
    }
}
