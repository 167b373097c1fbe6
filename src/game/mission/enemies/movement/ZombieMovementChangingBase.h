#pragma once
#include "game/mission/enemies/ZombieMovementBase.h"

namespace Kelvo {

/// The base of movements that a behaviour switches between kinds of going (charging, landing); it walks as
/// the base movement does.
class ZombieMovementChangingBase : public ZombieMovementBase {
public:
    static void Describe(Engine::Type<ZombieMovementChangingBase>& type) {
        type.Name("Kelvo::ZombieMovementChangingBase").Base<ZombieMovementBase>();
    }
};

/// The movement of a charging enemy.
class ZombieMovementCharger : public ZombieMovementChangingBase {
public:
    static void Describe(Engine::Type<ZombieMovementCharger>& type) {
        type.Name("Kelvo::ZombieMovementCharger").Base<ZombieMovementChangingBase>();
    }
};

/// The movement of an enemy that lands from the air and walks on.
class ZombieMovementLanding : public ZombieMovementChangingBase {
public:
    static void Describe(Engine::Type<ZombieMovementLanding>& type) {
        type.Name("Kelvo::ZombieMovementLanding").Base<ZombieMovementChangingBase>();
    }
};

}  // namespace Kelvo
