#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "game/model/items/IItem.h"

namespace Kelvo {

class WeaponDefinition;

/// A hero's weapon as the menus and the mission read it.
class IWeaponItem : public virtual IItem {
public:
    virtual std::string description() const = 0;
    /// One shot's damage with every bonus of the hero's other items and level, before the mission's multiplier.
    virtual float shotDamage() const = 0;
    virtual int32_t magazineSize() const = 0;
    virtual float reloadTime() const = 0;
    virtual float cadence() const = 0;
    virtual float critical() const = 0;
    virtual float accuracy() const = 0;
    virtual const Engine::Ref<WeaponDefinition>& weaponDefinition() const = 0;
    /// The in-mission icon of the weapon's kind.
    virtual std::string weaponTypeIcon() const = 0;
    /// The first level's damage per second and power, without the hero's coefficients.
    virtual int32_t baseDps() const = 0;
    virtual int32_t baseRowPower() const = 0;
};

}  // namespace Kelvo
