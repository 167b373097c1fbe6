#pragma once
#include <cstdint>
#include <string>

#include "game/model/items/ItemOf.h"
#include "game/model/tables/heroes/AscensionConfig.h"

namespace Kelvo {

class AscensionManager;
class CatalystCard;

/// A hero's ascension slot over the shared ascension table, whose first row is the state before any ascension.
/// Each level multiplies the hero's power, damage and health, and may not pass the hero's tier.
class AscensionItem : public ItemOf<AscensionConfigRow> {
public:
    AscensionItem(Engine::Ref<AscensionManager> ascensionManager, Engine::Ref<CardsData> cardInventory,
                  const Engine::Ref<Tarnwick::Core::ConfigurationBase>& config, IItemHero& hero, std::string itemId);

    std::string slotId() const override;
    std::string slotType() const override { return "ascensionId"; }
    int32_t maxLevel() const override { return rowCount() - 1; }
    /// The hero's ascension index as stored, not clamped.
    int32_t boughtIndex() const override;
    int32_t level() const override { return boughtIndex(); }
    Engine::AssetReference sprite() const override { return {}; }
    float dps() const override { return 0; }

    float actualPowerCoef() const { return StoredRow(boughtIndex()).ascensionPowerCoef(); }
    float nextPowerCoef() const { return Row(nextIndex()).ascensionPowerCoef(); }
    /// The coefficient of the row before the last, which the hero's power ceiling uses.
    float maxPowerCoef() const { return StoredRow(maxLevel() - 1).ascensionPowerCoef(); }
    bool locked() const;
    /// The ascension level stays below the hero's tier.
    bool canAscend() const;
    int32_t minimumTierForAscending() const;
    int32_t conversionRatio() const;
    Engine::Ref<CatalystCard> convertedCatalyst() const;
    int32_t nextAscensionTotalPower() const;
    int32_t nextAscensionTotalDps() const;
    int32_t nextAscensionTotalHealth() const;
    /// The coefficient of an ascension index; 1 outside the table.
    float GetPowerCoefficient(int32_t ascensionIndex) const;

protected:
    int32_t nextIndex() const override;

private:
    /// A stored index past a table that shrank reads the last row, so that no value reads past the table.
    const AscensionConfigRow& StoredRow(int32_t index) const;
    int32_t NextAscension(float total) const;

    Engine::Ref<AscensionManager> m_AscensionManager;
};

}  // namespace Kelvo
