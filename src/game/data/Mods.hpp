#pragma once
#include <string>

// One modifier line of a weapon, kept with the weapon's data for the shop's future use.
struct Mods {
    std::string modeName;
    std::string modeValue;
};
