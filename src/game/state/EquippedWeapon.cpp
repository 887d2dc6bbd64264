/*
 * Looks up the equipped id in the weapon table and stores its slot; an unowned or unlisted id
 * leaves GameGunIndex unchanged.
 */
#include "game/state/EquippedWeapon.hpp"

#include "game/data/WeaponTable.hpp"
#include "game/state/Prefs.hpp"

#include <string>

void StartWithEquippedWeapon() {
    const std::string equipped = Prefs::CurrentWeapon.Get();
    for (const WeaponRow& row : WeaponTable())
        if (equipped == row.id && Prefs::IsLocked.Get(row.id) == Prefs::Owned)
            Prefs::GameGunIndex.Set(row.slot);
}
