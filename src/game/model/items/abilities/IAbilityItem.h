#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "game/model/items/IItem.h"

namespace Kelvo {

class AbilitySetup;
class IAbilityRow;

/// A hero's active ability as the menus read it and the mission creates it.
class IAbilityItem : public virtual IItem {
public:
    virtual std::string description() const = 0;
    virtual float initialCooldown() const = 0;
    virtual float rechargeTime() const = 0;
    virtual const std::string& abilityType() const = 0;
    virtual const std::string& gameSpriteLook() const = 0;
    virtual Engine::Ref<AbilitySetup> abilitySetup() const = 0;
    /// The row of the bought level.
    virtual const IAbilityRow& GetRow() const = 0;
};

/// An ability that deals damage.
class IDamageAbilityItem {
public:
    virtual ~IDamageAbilityItem() = default;
    virtual float damage() const = 0;
};

/// An ability that raises the rate of fire for a while.
class IFrenzyAbilityItem {
public:
    virtual ~IFrenzyAbilityItem() = default;
    virtual float fireRateMultiply() const = 0;
    virtual float duration() const = 0;
    virtual Engine::Ref<AbilitySetup> abilitySetup() const = 0;
};

}  // namespace Kelvo
