/*
 * Adds up one hero's power from parts already scaled.
 */
#include "game/model/power/HeroPowerParts.h"

#include <cmath>

namespace Kelvo {

float HeroPowerParts::Total() const {
    const float skillPower = skillCounts ? skill : 0;
    const float armorPower = tier >= armorUnlockTier ? armor : 0;
    const float abilityPower = tier >= abilityUnlockTier ? ability : 0;
    // Truncated once, after summing: 10.6 + 5.6 gives 16, not 15.
    return std::trunc((((weapon + level) + skillPower) + abilityPower) + armorPower);
}

}  // namespace Kelvo
