/*
 * Overwrites four fields of a shot's ammunition setup with the firing weapon's element, headshot
 * multiplier and critical damage factors, leaving its other fields as they were.
 */
#include "game/mission/weapons/fire/ShotValues.h"

#include "game/mission/weapons/ammo/AmmoSetup.h"
#include "game/mission/weapons/fire/WeaponFireSetup.h"

namespace Kelvo {

void TakeWeaponValues(AmmoSetup& shot, const WeaponFireSetup& fireSetup, ElementType element) {
    shot.elementType = element;
    shot.headshotDamageMultiplier = fireSetup.headshotDamageMultiplier;
    shot.criticalDamageBonus = fireSetup.criticalDamageBonus;
    shot.criticalDamageCoefficient = fireSetup.criticalDamageCoefficient;
}

}  // namespace Kelvo
