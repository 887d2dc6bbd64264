#pragma once
#include <cstdint>
#include <string>

// One level of a talent, as its cell's detail box shows it.
struct Talent {
    // The first level's Name is also the preference key of the talent's level.
    std::string Name;
    std::string description;
    std::string talentName;
    std::int32_t talentValue = 0;
    std::int32_t NextTalentValue = 0;
    // How a value reads to the player: "{}" stands for the number ("{} HP", "+{}%"); empty,
    // the bare number.
    std::string valueFormat;
    std::string CombatLevelName;
    std::int32_t CombatLevelValue = 0;
    // Shown as the next combat value, and what upgrading from this level adds to the combat
    // level.
    std::int32_t NextCombatLevelValue = 0;

    std::string ValueText(std::int32_t value) const;
};
