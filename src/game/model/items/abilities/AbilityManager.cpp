/*
 * Turns an ability id into an ability item for a hero. Construct stores the collaborators and
 * InitAsync fetches the player constants, so both run before the getters are of use. GetAbility
 * then loads the definition and the level table for the id, and looks up the definition's
 * configType in a list of factories filled once by the constructor. The two reminder getters are
 * separate from this path and read the player constants only.
 */
#include "game/model/items/abilities/AbilityManager.h"

#include <stdexcept>

#include "engine/scene/DefinitionAssets.h"
#include "framework/config/ConfigurationsModule.h"
#include "game/model/cards/CardInventory.h"
#include "game/model/items/ItemDefinitionPath.h"
#include "game/model/items/abilities/AbilityItems.h"
#include "game/model/tables/client/PlayerConstants.h"

namespace Kelvo {

KELVO_REGISTER(AbilityManager);

namespace {

// Wraps the construction of one item class in a capture-free lambda, so that classes with no
// common constructor type fit one list. T must be constructible from a hero and an
// AbilityItemSetup, and convert to IAbilityItem.
template <class T>
AbilityManager::MakeItem Maker() {
    return [](IItemHero& hero, const AbilityItemSetup& setup) -> Engine::Ref<IAbilityItem> {
        return Engine::New<T>(hero, setup);
    };
}

}  // namespace

// The strings are matched exactly against configType in the definition assets, so renaming one
// here without the assets makes GetAbility throw for those abilities. A new item class needs its
// own entry.
AbilityManager::AbilityManager()
    : m_ConfigToItem{
          {"AbilityBaseConfig", Maker<BaseAbilityItem>()},
          {"AbilityDamageConfig", Maker<DamageAbilityItem>()},
          {"AbilityDamageOverTimeConfig", Maker<DamageOverTimeAbilityItem>()},
          {"CriticalConfig", Maker<CriticalAbilityItem>()},
          {"DamageMagazineConfig", Maker<DamageAndMagazineAbilityItem>()},
          {"ElectricTrapsConfig", Maker<ElectricTrapsAbilityItem>()},
          {"ExplosiveFrenzyConfig", Maker<FrenzyExplosiveAbilityItem>()},
          {"ExplosiveHeadsConfig", Maker<ExplosiveHeadsAbilityItem>()},
          {"ForceWaveSlowdownConfig", Maker<ForceWaveSlowdownAbilityItem>()},
          {"ForceWaveStunConfig", Maker<ForceWaveStunAbilityItem>()},
          {"FrenzyConfig", Maker<FrenzyAbilityItem>()},
          {"PoisonFrenzyConfig", Maker<PoisonFrenzyAbilityItem>()},
          {"TurretConfig", Maker<TurretAbilityItem>()},
          {"MolotovConfig", Maker<MolotovAbilityItem>()},
          {"PipeBombConfig", Maker<PipeBombAbilityItem>()},
      } {}

void AbilityManager::Construct(Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurationsModule,
                               Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
                               Engine::Ref<CardInventory> cardInventory) {
    m_ConfigurationsModule = std::move(configurationsModule);
    m_Localization = std::move(localization);
    m_CardInventory = std::move(cardInventory);
}

Engine::Task<> AbilityManager::InitAsync() {
    // Both reminder getters dereference this table without a check, so they may be called only
    // after this step.
    m_PlayerConstants = m_ConfigurationsModule->GetConfig<PlayerConstants>("PlayerConstants");
    return GameManager::InitAsync();
}

// With "TurretConfig-2" find gives 12 and the result is "TurretConfig". Without a "-" find gives
// npos, and substr then returns the whole id.
std::string AbilityManager::TableOf(const std::string& abilityId) { return abilityId.substr(0, abilityId.find('-')); }

Engine::Ref<IAbilityItem> AbilityManager::GetAbility(const std::string& abilityId, IItemHero& hero) const {
    const auto definition =
        Engine::DefinitionAssets::Load<AbilityDefinition>(ItemDefinitionPath("abilities", abilityId));
    if (!definition) throw std::runtime_error("Missing definition for ability " + abilityId);
    // The table is requested by its base type, since the concrete item class is chosen only
    // afterwards from the definition.
    const auto config = m_ConfigurationsModule->GetConfig<Tarnwick::Core::ConfigurationBase>(TableOf(abilityId));
    if (!config) throw std::runtime_error("Missing Config for ability " + abilityId);
    // A linear scan in list order; the first match wins, so a second entry with the same name
    // would never be reached.
    for (const auto& [configType, make] : m_ConfigToItem)
        if (configType == definition->configType)
            return make(hero, {m_CardInventory->data(), abilityId, definition, m_Localization, config});
    throw std::runtime_error("Missing item class " + definition->configType + " for ability " + abilityId);
}

int32_t AbilityManager::abilityReminderZombiesCount() const {
    return Engine::CheckedCast<int32_t>(
        m_PlayerConstants->GetRow(PlayerConstants::Ids::abilityReminderZombiesCount)->value());
}

float AbilityManager::abilityReminderSecondsInactivity() const {
    return m_PlayerConstants->GetRow(PlayerConstants::Ids::abilityReminderInactivitySeconds)->value();
}

}  // namespace Kelvo
