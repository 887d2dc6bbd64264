#pragma once
#include "game/menus/Talent.hpp"

#include <cstdint>
#include <optional>
#include <vector>

// One talent of the talents screen: its level records and when it opens by itself.
struct TalentCellData {
    std::vector<Talent> levels;
    std::optional<std::int32_t> unlockCombatLevel;
};

// The talents in grid order.
std::vector<TalentCellData> TalentCells();
// The price of each upgrade in turn; past the end the last one holds.
std::vector<std::int32_t> TalentUpgradeCosts();
