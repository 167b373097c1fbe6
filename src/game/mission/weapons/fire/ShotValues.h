#pragma once
#include "game/model/records/core/Enums.h"

namespace Kelvo {

class AmmoSetup;
class WeaponFireSetup;

/// What a shot takes from the weapon that fires it, over its ammunition's own values: the weapon's element, and the
/// headshot and critical factors of its fire setup.
void TakeWeaponValues(AmmoSetup& shot, const WeaponFireSetup& fireSetup, ElementType element);

}  // namespace Kelvo
