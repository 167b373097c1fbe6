#pragma once
#include "game/mission/enemies/DamageInfo.h"

namespace Kelvo {

/// A hit repeated for a while: poison, fire, acid. Two effects with all fields equal are one effect.
struct DamageOverTime {
    DamageInfo damagePerHit;
    float hitsPerSecond = 1;
    float duration = 0;

    bool operator==(const DamageOverTime& other) const;
};

}  // namespace Kelvo
