#pragma once
#include <cstdint>

#include "engine/core/Object.h"
#include "game/model/records/core/Enums.h"

namespace Kelvo {

/// The values one shot is fired with: damage, critical chance and factors, what it can hit and its element.
class AmmoSetup : public Engine::Object {
public:
    /// The range of every hit-scan shot, in metres.
    static constexpr float FIRE_DIST = 500;

    float damage = 0;
    float criticalChance = 0;
    float criticalDamageCoefficient = 2;
    float criticalDamageBonus = 0;
    int32_t castObjectsLayerMask = 0;
    ElementType elementType = ElementType::None;
    float headshotDamageMultiplier = 1.5f;
};

}  // namespace Kelvo
