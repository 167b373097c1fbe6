#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/AssetReference.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/model/records/core/Enums.h"

namespace Kelvo {

class Card;
class ItemStatistic;

/// One upgradable item of a hero (weapon, armor, ability, ascension): a read-only view over its level table, the
/// hero's record and the player's cards. Buying an upgrade is the hero's; the item reads the new index next time.
class IItem {
public:
    virtual ~IItem() = default;

    virtual const std::string& id() const = 0;
    /// Keys the hero record's slots: "0" weapon, "1" armor, "2" ability, "4" ascension.
    virtual std::string slotId() const = 0;
    /// Names the slot in the upgrade command: "weaponId", "armorId", "abilityId", "ascensionId".
    virtual std::string slotType() const = 0;
    virtual std::string name() const = 0;
    virtual Engine::AssetReference sprite() const = 0;
    virtual Engine::Vector2 spriteSize() const = 0;
    virtual Grade itemGrade() const = 0;
    virtual int32_t boughtIndex() const = 0;
    virtual int32_t level() const = 0;
    virtual int32_t maxLevel() const = 0;
    virtual int32_t softPrice() const = 0;
    virtual int32_t cardPrice() const = 0;
    virtual float basePower() const = 0;
    virtual float power() const = 0;
    virtual float dps() const = 0;
    virtual float maxPower() const = 0;
    virtual int32_t currentCards() const = 0;
    virtual float cardProgress() const = 0;
    /// The card the next upgrade costs; absent when there is none.
    virtual Engine::Ref<Card> cardForUpgrade() const = 0;
    virtual bool isMaxLevel() const = 0;
    virtual int32_t numberOfLevelsInGrade() const = 0;
    virtual int32_t currentNumberInGrade() const = 0;
    virtual void CacheGrades() = 0;
    /// The power at a chosen item level (from 1), hero tier and ascension index, truncated.
    virtual int32_t GetPowerFor(int32_t itemLevel, int32_t heroTier, int32_t ascensionIndex) const = 0;
    virtual Grade GetGradeForLevel(int32_t level) const = 0;
    /// A new list, the caller's own.
    virtual std::vector<Engine::Ref<ItemStatistic>> GetStatistics() const = 0;
};

}  // namespace Kelvo
