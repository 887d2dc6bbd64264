#pragma once
#include <cstdint>
#include <string_view>

// A weapon's category. The shop prints the enumerator's own name, spelling and all.
enum class WeaponType : std::int32_t { Pistol = 0, Assualt = 1, Sniper = 2, Submachine = 3 };

inline constexpr int WeaponTypeCount = 4;

// "Pistol", "Assualt", "Sniper" or "Submachine"; empty for a value outside the enumeration.
std::string_view WeaponTypeName(WeaponType type);
