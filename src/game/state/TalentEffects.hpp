#pragma once
#include "game/data/TalentData.hpp"
#include "kit/shooter/PlayerTalents.hpp"

#include <cstdint>
#include <vector>

// The value a talent stands at for its stored level: a locked talent gives its first level's
// value, a complete one the value its last upgrade reached.
std::int32_t TalentValueAt(const TalentCellData& talent, std::int32_t level);

// What the stored talent levels make of the player in a level.
PlayerTalents TalentsInPlay(const std::vector<TalentCellData>& talents);
