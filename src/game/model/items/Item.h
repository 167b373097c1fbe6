#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/model/data/core/CardsData.h"
#include "game/model/items/IItem.h"
#include "game/model/items/IItemHero.h"

namespace Kelvo {

class IItemRow;

/// What every item kind shares, read through the item columns of its rows: indexes, prices, cards, power and the
/// grade cache. `ItemOf<TRow>` gives a kind its typed rows; the kinds add their slot, their values and statistics.
class Item : public Engine::Object, public virtual IItem {
public:
    const std::string& id() const override { return m_Id; }
    std::string slotId() const override { return {}; }
    std::string slotType() const override { return {}; }
    std::string name() const override { return {}; }
    Engine::Vector2 spriteSize() const override { return {0, 0}; }
    Grade itemGrade() const override { return GetGradeForLevel(boughtIndex() + 1); }
    Grade nextLevelItemGrade() const { return GetGradeForLevel(nextIndex() + 1); }
    int32_t boughtIndex() const override { return 0; }
    int32_t level() const override;
    int32_t maxLevel() const override { return rowCount(); }
    int32_t softPrice() const override;
    int32_t cardPrice() const override;
    float basePower() const override;
    float power() const override;
    float nextLevelPower() const;
    float maxPower() const override;
    int32_t currentCards() const override;
    float cardProgress() const override;
    Engine::Ref<Card> cardForUpgrade() const override;
    bool isMaxLevel() const override { return level() >= maxLevel(); }
    int32_t numberOfLevelsInGrade() const override;
    int32_t currentNumberInGrade() const override;
    void CacheGrades() override;
    int32_t GetPowerFor(int32_t itemLevel, int32_t heroTier, int32_t ascensionIndex) const override;
    Grade GetGradeForLevel(int32_t level) const override;
    std::vector<Engine::Ref<ItemStatistic>> GetStatistics() const override { return {}; }

    /// The hero that holds the item; throws `Engine::NullReferenceError` once it has gone.
    IItemHero& owner() const { return hero(); }
    /// The row index at which each grade begins, from Iron on.
    const std::vector<int32_t>& gradeCache() const { return m_Cache; }

protected:
    Item(IItemHero& hero, Engine::Ref<CardsData> cardInventory, std::string itemId);

    virtual int32_t nextIndex() const { return 0; }
    virtual int32_t rowCount() const = 0;
    /// The item columns of a row; throws `std::out_of_range` past the table.
    virtual const IItemRow& ItemRow(int32_t index) const = 0;

    IItemHero& hero() const;
    const CardsData& cards() const { return *m_CardInventory; }
    /// The slot's bought index clamped to the table, and the one after it, as weapon, armor and ability read them.
    int32_t ClampedBoughtIndex() const;
    int32_t ClampedNextIndex() const;
    /// The hero's power coefficient times a float, as every value scaled by tier and ascension is.
    float Scaled(float value) const;
    /// The damage per second a power is worth, measured by the weapon's first level.
    float DpsWorth(float power) const;

private:
    Grade GetCardGrade(const std::string& cardId) const;

    Engine::Ref<CardsData> m_CardInventory;
    // Shared: the hero's view lives as long as any of its items.
    Engine::Ref<IItemHero> m_Hero;
    std::vector<int32_t> m_Cache;
    std::string m_Id;
};

}  // namespace Kelvo
