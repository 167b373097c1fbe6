/*
 * Supplies the class templates that ability items are assembled from. AbilityItemOf joins a table
 * row type with a definition and a localization; WithDamageOf, DurationAbilityItemOf and
 * FrenzyItemOf layer further row columns on top. Each GetStatistics() calls its base first and
 * appends its own entries, so the nesting of the templates sets the order of the statistics.
 * Statistic values come in pairs, one for the current level and one for the next. The row type has
 * to offer the columns that the chosen layers read.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Rounding.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/model/items/ItemOf.h"
#include "game/model/items/ItemStatistic.h"
#include "game/model/items/abilities/AbilityDefinition.h"
#include "game/model/items/abilities/IAbilityItem.h"
#include "game/model/records/progression/HeroesDataRaw.h"

namespace Kelvo {

/// What every ability item is built from besides its hero and table.
struct AbilityItemSetup {
    // Goes to ItemOf together with the id; AbilityItemOf itself keeps just the definition and the
    // localization.
    Engine::Ref<CardsData> cardInventory;
    std::string id;
    // Has to be set, as the item reads its texts, sprites and cooldown straight through it.
    Engine::Ref<AbilityDefinition> definition;
    Engine::Ref<Tarnwick::Core::LocalizationModule> localization;
    Engine::Ref<Tarnwick::Core::ConfigurationBase> config;
};

/// An ability over rows of `TRow`: its texts and pictures from the definition, its recharge time, and the
/// damage per second its power is worth.
template <class TRow>
class AbilityItemOf : public ItemOf<TRow>, public IAbilityItem {
public:
    std::string slotId() const override { return HeroDataRaw::ABILITY_SLOT; }
    std::string slotType() const override { return "abilityId"; }
    // The base depends on TRow, so its members need this->; an unqualified name would not be
    // looked up there.
    int32_t boughtIndex() const override { return this->ClampedBoughtIndex(); }
    std::string name() const override { return m_Localization->Localize(m_Definition->localizationId); }
    std::string description() const override {
        return m_Localization->Localize(m_Definition->descriptionLocalizationId());
    }
    Engine::AssetReference sprite() const override { return m_Definition->sprite; }
    Engine::Vector2 spriteSize() const override { return m_Definition->abilitySpriteSize; }
    // Converts the power, and has nothing to do with the damage() column that WithDamageOf adds.
    float dps() const override { return this->DpsWorth(this->power()); }
    float nextDps() const { return this->DpsWorth(this->nextLevelPower()); }
    float initialCooldown() const override { return m_Definition->initialCoolDown; }
    float rechargeTime() const override { return this->currentRow().rechargeTime(); }
    float nextLevelRechargeTime() const { return this->nextRow().rechargeTime(); }
    const std::string& abilityType() const override { return m_Definition->abilityType; }
    const std::string& gameSpriteLook() const override { return m_Definition->gameSprite; }
    Engine::Ref<AbilitySetup> abilitySetup() const override { return m_Definition->GetAbilitySetup(); }
    const IAbilityRow& GetRow() const override { return this->currentRow(); }

    std::vector<Engine::Ref<ItemStatistic>> GetStatistics() const override {
        // Qualified so that the base version runs; an unqualified call would come straight back to
        // this method.
        std::vector<Engine::Ref<ItemStatistic>> statistics = ItemOf<TRow>::GetStatistics();
        statistics.push_back(ItemStatistic::CreateInt("ID_Power", Engine::CheckedCast<int32_t>(this->power()),
                                                      Engine::CheckedCast<int32_t>(this->nextLevelPower()),
                                                      m_Localization));
        // ID_Damage shows what the power is worth per second. The damage column gets its own
        // entry, ID_AbilityDamage, in WithDamageOf.
        statistics.push_back(ItemStatistic::CreateInt("ID_Damage", Engine::CheckedCast<int32_t>(dps()),
                                                      Engine::CheckedCast<int32_t>(nextDps()), m_Localization));
        // A shorter recharge still shows as a change: 12 to 10.5 gives -1.5, and a float statistic
        // counts a fall where an integer one would not.
        statistics.push_back(ItemStatistic::CreateFloatSeconds("ID_AbilityCooldown", rechargeTime(),
                                                               nextLevelRechargeTime(), m_Localization));
        return statistics;
    }

    AbilityItemOf(IItemHero& hero, const AbilityItemSetup& setup)
        : ItemOf<TRow>(hero, setup.cardInventory, setup.id),
          m_Definition(setup.definition),
          m_Localization(setup.localization) {
        // Runs in the body, once the base and both members are built.
        this->SetConfigs(setup.config);
    }

protected:
    int32_t nextIndex() const override { return this->ClampedNextIndex(); }
    const Engine::Ref<Tarnwick::Core::LocalizationModule>& localization() const { return m_Localization; }
    /// The translated description filled with values.
    std::string DescriptionWith(std::initializer_list<Tarnwick::Core::FormatArg> values) const {
        return m_Localization->LocalizeFormat(m_Definition->descriptionLocalizationId(), values);
    }
    // Takes the statistic by value and moves it into the list, so derived classes can pass a
    // freshly created one directly.
    void Add(std::vector<Engine::Ref<ItemStatistic>>& statistics, Engine::Ref<ItemStatistic> statistic) const {
        statistics.push_back(std::move(statistic));
    }

private:
    Engine::Ref<AbilityDefinition> m_Definition;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
};

/// Adds the damage column of an ability's rows, and its statistic after those of the base. Every item with a
/// damage column is one the mission's damaging abilities can read it from.
template <class Base>
class WithDamageOf : public Base, public IDamageAbilityItem {
public:
    using Base::Base;

    // Base must give access to rows with a damage() column, and to Add() and localization() for
    // the statistic below.
    float damage() const override { return this->currentRow().damage(); }
    float nextLevelDamage() const { return this->nextRow().damage(); }

    std::vector<Engine::Ref<ItemStatistic>> GetStatistics() const override {
        // For FrenzyExplosiveAbilityItem the list ends up as the entries of ItemOf, then power,
        // damage per second, cooldown and duration, and last the damage column.
        auto statistics = Base::GetStatistics();
        this->Add(statistics,
                  ItemStatistic::CreateFloat("ID_AbilityDamage", damage(), nextLevelDamage(), this->localization()));
        return statistics;
    }
};

/// An ability that deals damage, as the mission knows one.
template <class TRow>
class DamageAbilityItemOf : public WithDamageOf<AbilityItemOf<TRow>> {
public:
    using WithDamageOf<AbilityItemOf<TRow>>::WithDamageOf;
};

/// An ability whose rows carry how long it lasts.
template <class TRow>
class DurationAbilityItemOf : public AbilityItemOf<TRow> {
public:
    using AbilityItemOf<TRow>::AbilityItemOf;

    // Being virtual, an override also changes the current value in the statistic below, while
    // nextLevelDuration() goes on reading the row.
    virtual float duration() const { return this->currentRow().duration(); }
    float nextLevelDuration() const { return this->nextRow().duration(); }

    std::vector<Engine::Ref<ItemStatistic>> GetStatistics() const override {
        auto statistics = AbilityItemOf<TRow>::GetStatistics();
        this->Add(statistics, ItemStatistic::CreateFloatSeconds("ID_Duration", duration(), nextLevelDuration(),
                                                                this->localization()));
        return statistics;
    }
};

/// An ability that raises the rate of fire for a while; its description names the rise.
template <class TRow>
class FrenzyItemOf : public DurationAbilityItemOf<TRow>, public IFrenzyAbilityItem {
public:
    using DurationAbilityItemOf<TRow>::DurationAbilityItemOf;

    // Reads the fireRateBonus() column. No layer here adds a statistic for it; the description
    // carries the value.
    float fireRateMultiply() const override { return this->currentRow().fireRateBonus(); }
    // Names the base explicitly, since an unqualified duration() would call itself without end.
    // The same holds for abilitySetup() below.
    float duration() const override { return DurationAbilityItemOf<TRow>::duration(); }
    Engine::Ref<AbilitySetup> abilitySetup() const override { return DurationAbilityItemOf<TRow>::abilitySetup(); }
    std::string description() const override {
        return this->DescriptionWith({Tarnwick::Core::NumberFormatting::Format(fireRateMultiply())});
    }
};

}  // namespace Kelvo
