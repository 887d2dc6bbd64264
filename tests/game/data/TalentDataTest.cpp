#include "game/data/TalentData.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Saves hold each talent's level under its save key: a renamed key would lose the player's
// upgrades, so the keys stay what saves already hold, whatever the titles become.
TEST(TalentData, SaveKeysAreTheOnesSavesHold) {
    std::vector<std::string> keys;
    for (const TalentCellData& talent : TalentCells())
        keys.push_back(talent.saveKey);
    EXPECT_EQ(keys, (std::vector<std::string>{"Marksman", "Toughness", "Quick Hands", "Steady Aim",
                                              "Field Medic", "Sprinter"}));
}
