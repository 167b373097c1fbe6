#pragma once
#include "engine/core/Ref.h"

namespace Kelvo {

class AbstractAbility;
class BulletWeaponBase;
class Hero;

/// A hero of the team as he fights in a mission: the player or a wingman, with his record, his gun and his ability.
class IIngameHero {
public:
    virtual ~IIngameHero() = default;
    /// The hero's record; none before the mission has given the controller one.
    virtual Engine::Ref<Hero> hero() const = 0;
    /// The gun the hero fires now; may be none.
    virtual Engine::Ref<BulletWeaponBase> weapon() const = 0;
    /// The hero's loaded ability; none without one.
    virtual Engine::Ref<AbstractAbility> ability() const = 0;
};

}  // namespace Kelvo
