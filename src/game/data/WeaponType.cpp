/*
 * Gives a weapon category its display text; a number outside the enumeration falls past the switch
 * to an empty view.
 */
#include "game/data/WeaponType.hpp"

std::string_view WeaponTypeName(WeaponType type) {
    switch (type) {
    case WeaponType::Pistol:
        return "Pistol";
    case WeaponType::Assualt:
        return "Assualt";
    case WeaponType::Sniper:
        return "Sniper";
    case WeaponType::Submachine:
        return "Submachine";
    }
    return {};
}
