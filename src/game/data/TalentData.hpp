#pragma once
#include "game/data/Talent.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What a talent's value changes in play.
enum class TalentEffect {
    HeadshotBonus,
    MaxHealth,
    ReloadSpeed,
    RecoilControl,
    HealthKit,
    MoveSpeed
};

// One talent of the talents screen: its level records, when it opens by itself and what its
// value does in a level.
struct TalentCellData {
    // The talent's level is saved under this key ("TalentLevel" family); never change one.
    std::string saveKey;
    std::vector<Talent> levels;
    std::optional<std::int32_t> unlockCombatLevel;
    TalentEffect effect = TalentEffect::MaxHealth;
};

// The talents in grid order.
std::vector<TalentCellData> TalentCells();
// The price of each upgrade in turn; past the end the last one holds.
std::vector<std::int32_t> TalentUpgradeCosts();
