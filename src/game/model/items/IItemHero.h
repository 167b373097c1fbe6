#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "game/model/records/core/Enums.h"

namespace Kelvo {

class HeroLevelConfig;
class HeroTierConfig;
class HeroPower;
class IAbilityItem;
class IArmorItem;
class IWeaponItem;
class AscensionItem;

/// The hero as its items and its power read it: its record, its row, its passive skill and its other items.
/// Items hold it as their owner; every value is read live, so reloads and upgrades show at once.
class IItemHero {
public:
    virtual ~IItemHero() = default;

    virtual const std::string& heroId() const = 0;
    virtual ElementType damageType() const = 0;
    /// The tier as the hero reads it, clamped to the row's start and maximum tiers.
    virtual int32_t tier() const = 0;
    virtual int32_t startTier() const = 0;
    virtual int32_t maxTier() const = 0;
    virtual int32_t armorUnlockTier() const = 0;
    virtual int32_t abilityUnlockTier() const = 0;
    virtual int32_t level() const = 0;
    /// The level cap that heroes share with the player.
    virtual int32_t maxLevel() const = 0;
    /// Upgrades bought for an item slot ("0" weapon ... "4" ascension); 0 when the record has none.
    virtual int32_t SlotBoughtIndex(const std::string& slotId) const = 0;
    /// How many of the hero's own cards the player holds.
    virtual int32_t currentCards() const = 0;

    virtual const Engine::Ref<HeroTierConfig>& tierConfig() const = 0;
    virtual const Engine::Ref<HeroLevelConfig>& levelConfig() const = 0;

    /// The power cached in the hero's record: -1 for a new record.
    virtual int32_t storedPower() const = 0;
    /// Writes the cached power and reports it to the server.
    virtual void ReportPower(int32_t power, int32_t oldPower) = 0;

    virtual bool hasPassiveSkill() const = 0;
    virtual bool isPassiveSkillLocked() const = 0;
    virtual float passiveSkillPower() const = 0;
    virtual float passiveSkillBasePower() const = 0;
    virtual float passiveSkillMaxPower() const = 0;
    virtual float passiveSkillDps() const = 0;
    /// The passive skill's power at a chosen hero level under a power coefficient.
    virtual int32_t PassiveSkillPowerFor(int32_t level, float coefficient) const = 0;

    /// The hero's items; absent while not made yet or when one could not be made.
    virtual Engine::Ref<IWeaponItem> weaponItem() const = 0;
    virtual Engine::Ref<IArmorItem> armorItem() const = 0;
    virtual Engine::Ref<IAbilityItem> abilityItem() const = 0;
    virtual Engine::Ref<AscensionItem> ascension() const = 0;
    virtual HeroPower& power() const = 0;
};

}  // namespace Kelvo
