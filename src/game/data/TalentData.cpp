#include "game/data/TalentData.hpp"

#include <string>

namespace {
// The level titles after the first: "Marksman", "Marksman II", ...
const char* const kNumerals[] = {"", " II", " III", " IV", " V"};

// saveKey is what saves hold the talent's level under (its first title, as saves have it);
// values holds one entry per level and one for the completed talent; gains the combat levels
// each upgrade adds.
TalentCellData MakeTalent(const std::string& saveKey, TalentEffect effect, const std::string& title,
                          const std::string& description, const std::string& valueName,
                          const std::string& valueFormat, const std::vector<std::int32_t>& values,
                          const std::vector<std::int32_t>& gains,
                          std::optional<std::int32_t> unlockCombatLevel) {
    TalentCellData talent;
    talent.saveKey = saveKey;
    talent.unlockCombatLevel = unlockCombatLevel;
    talent.effect = effect;
    for (std::size_t level = 0; level < gains.size(); ++level) {
        Talent record;
        record.Name = title + kNumerals[level];
        record.description = description;
        record.talentName = valueName;
        record.talentValue = values[level];
        record.NextTalentValue = values[level + 1];
        record.valueFormat = valueFormat;
        record.CombatLevelName = "Combat gain";
        record.CombatLevelValue = level == 0 ? 0 : gains[level - 1];
        record.NextCombatLevelValue = gains[level];
        talent.levels.push_back(record);
    }
    return talent;
}

// Every new player starts at combat level 5: the first five talents are open from the start.
constexpr std::int32_t OpenFromStart = 5;
constexpr std::int32_t UnlockedLater = 20;
} // namespace

std::vector<TalentCellData> TalentCells() {
    using E = TalentEffect;
    return {
        MakeTalent("Marksman", E::HeadshotBonus, "Marksman", "Head hits deal more damage.",
                   "Headshot damage", "+{}%", {0, 10, 20, 30, 45, 60}, {2, 3, 3, 4, 5},
                   OpenFromStart),
        MakeTalent("Toughness", E::MaxHealth, "Toughness", "More health to take hits with.",
                   "Max health", "{} HP", {100, 110, 120, 135, 150}, {2, 3, 4, 5}, OpenFromStart),
        MakeTalent("Quick Hands", E::ReloadSpeed, "Quick Hands", "Magazines go in faster.",
                   "Reload speed", "+{}%", {0, 8, 16, 25}, {2, 3, 4}, OpenFromStart),
        MakeTalent("Steady Aim", E::RecoilControl, "Steady Aim",
                   "Less kick and scatter on every shot.", "Recoil and scatter", "-{}%",
                   {0, 10, 20, 30, 40}, {2, 3, 3, 4}, OpenFromStart),
        MakeTalent("Field Medic", E::HealthKit, "Field Medic", "Health kits heal more.",
                   "A health kit heals", "{} HP", {50, 60, 70, 85}, {2, 3, 4}, OpenFromStart),
        MakeTalent("Sprinter", E::MoveSpeed, "Sprinter", "Faster on your feet.", "Move speed",
                   "+{}%", {0, 5, 10, 15, 20, 25}, {3, 4, 4, 5, 6}, UnlockedLater),
    };
}

std::vector<std::int32_t> TalentUpgradeCosts() {
    return {400, 600, 800, 1000, 1250, 1500, 1800, 2100, 2500, 3000, 3500, 4000, 4500, 5000, 6000};
}
