/*
 * Presents an armor's level table and definition as a hero's item. ArmorItemOf takes its values
 * from the current and next rows of ItemOf, scales them for the hero, and takes name and picture
 * from the definition. It leaves the row type open, while ArmorItem fixes it to ArmorConfigRow and
 * supplies the table. Values are computed on each call and not cached here, so they follow the
 * hero's state.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Rounding.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/model/items/ItemOf.h"
#include "game/model/items/ItemStatistic.h"
#include "game/model/items/armor/ArmorDefinition.h"
#include "game/model/items/armor/IArmorItem.h"
#include "game/model/records/progression/HeroesDataRaw.h"
#include "game/model/tables/items/ArmorConfig.h"

namespace Kelvo {

/// Armor over rows with an armor column: its value, scaled by the hero's tier and ascension, and the damage
/// per second its power is worth.
template <class TRow>
class ArmorItemOf : public ItemOf<TRow>, public IArmorItem {
public:
    std::string slotId() const override { return HeroDataRaw::ARMOR_SLOT; }
    std::string slotType() const override { return "armorId"; }
    // The base class depends on TRow, so its members are found only through this->; without it the
    // name would not be looked up there.
    int32_t boughtIndex() const override { return this->ClampedBoughtIndex(); }
    std::string name() const override { return m_Localization->Localize(m_ArmorDefinition->localizationId); }
    Engine::AssetReference sprite() const override { return m_ArmorDefinition->sprite; }
    Engine::Vector2 spriteSize() const override { return m_ArmorDefinition->armorSpriteSize; }
    // Reads the row of the bought level; nextLevelArmor does the same with the row that nextIndex
    // selects, so the two can be shown side by side.
    float armor() const override { return this->Scaled(this->currentRow().armor()); }
    float nextLevelArmor() const override { return this->Scaled(this->nextRow().armor()); }
    // Armor deals no damage of its own: this figure is derived from its power, not read from a
    // damage column.
    float dps() const override { return this->DpsWorth(this->power()); }
    float nextDps() const { return this->DpsWorth(this->nextLevelPower()); }

    std::vector<Engine::Ref<ItemStatistic>> GetStatistics() const override {
        // The base statistics stay first and the armor's own are appended as power, damage and
        // health, which fixes their order in the result.
        std::vector<Engine::Ref<ItemStatistic>> statistics = ItemOf<TRow>::GetStatistics();
        statistics.push_back(ItemStatistic::CreateInt("ID_Power", Engine::CheckedCast<int32_t>(this->power()),
                                                      Engine::CheckedCast<int32_t>(this->nextLevelPower()),
                                                      m_Localization));
        statistics.push_back(ItemStatistic::CreateInt("ID_Damage", Engine::CheckedCast<int32_t>(dps()),
                                                      Engine::CheckedCast<int32_t>(nextDps()), m_Localization));
        // Health stays a float, whereas power and damage above are converted to whole numbers
        // first.
        statistics.push_back(ItemStatistic::CreateFloat("ID_Health", armor(), nextLevelArmor(), m_Localization));
        return statistics;
    }

protected:
    // Sets no table: a derived class must call SetConfigs in its own constructor before any row is
    // read.
    ArmorItemOf(IItemHero& hero, Engine::Ref<CardsData> cardInventory, std::string id,
                Engine::Ref<ArmorDefinition> armorDefinition,
                Engine::Ref<Tarnwick::Core::LocalizationModule> localization)
        : ItemOf<TRow>(hero, std::move(cardInventory), std::move(id)),
          m_ArmorDefinition(std::move(armorDefinition)),
          m_Localization(std::move(localization)) {}

    int32_t nextIndex() const override { return this->ClampedNextIndex(); }

private:
    Engine::Ref<ArmorDefinition> m_ArmorDefinition;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
};

/// A hero's armor over its own table.
class ArmorItem : public ArmorItemOf<ArmorConfigRow> {
public:
    ArmorItem(IItemHero& hero, Engine::Ref<CardsData> cardInventory, std::string id,
              Engine::Ref<ArmorDefinition> armorDefinition,
              Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
              const Engine::Ref<Tarnwick::Core::ConfigurationBase>& config)
        : ArmorItemOf(hero, std::move(cardInventory), std::move(id), std::move(armorDefinition),
                      std::move(localization)) {
        // Supplies the rows that the base constructor leaves unset.
        SetConfigs(config);
    }
};

}  // namespace Kelvo
