/*
 * Creates the weapon item for a hero out of a level table and a definition that share the weapon's
 * id. Construct stores the services, InitAsync then fetches the player constants, and GetWeapon
 * relies on both steps being done. The definition's weapon type, not the id, decides which class
 * is created. Nothing is cached here: each successful call makes a new item bound to the hero
 * passed in.
 */
#include "game/model/items/weapons/WeaponsManager.h"

#include <stdexcept>

#include "engine/scene/DefinitionAssets.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/model/cards/CardInventory.h"
#include "game/model/items/ItemDefinitionPath.h"
#include "game/model/items/weapons/WeaponDefinition.h"
#include "game/model/items/weapons/WeaponItem.h"
#include "game/model/tables/client/PlayerConstants.h"
#include "game/model/tables/items/WeaponConfig.h"

namespace Kelvo {

KELVO_REGISTER(WeaponsManager);

void WeaponsManager::Construct(Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurationsModule,
                               Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
                               Engine::Ref<CardInventory> cardInventory) {
    m_ConfigurationsModule = std::move(configurationsModule);
    m_Localization = std::move(localization);
    m_CardInventory = std::move(cardInventory);
}

Engine::Task<> WeaponsManager::InitAsync() {
    // Must be done before the first GetWeapon, which dereferences this table without testing it.
    m_PlayerConstantsConfig = m_ConfigurationsModule->GetConfig<PlayerConstants>("PlayerConstants");
    return GameManager::InitAsync();
}

Engine::Ref<IWeaponItem> WeaponsManager::GetWeapon(const std::string& weaponId, IItemHero& hero) const {
    const auto config = m_ConfigurationsModule->GetConfig<WeaponConfig>(weaponId);
    const auto definition = Engine::DefinitionAssets::Load<WeaponDefinition>(ItemDefinitionPath("weapons", weaponId));
    // Both lookups have already run at this point; when both come back empty, the missing table is
    // the one reported.
    if (!config) throw std::runtime_error("Missing Config for weapon " + weaponId);
    if (!definition) throw std::runtime_error("Missing Definition for weapon " + weaponId);
    const auto& cards = m_CardInventory->data();
    const PlayerConstants& constants = *m_PlayerConstantsConfig;
    // The four branches pass identical arguments and differ in the class alone, so a new weapon
    // type needs its own class and a case here.
    switch (definition->weaponType) {
        case WeaponType::AssaultRifle:
            return Engine::New<AssaultRifle>(hero, cards, weaponId, definition, m_Localization, config, constants);
        case WeaponType::LMG:
            return Engine::New<LMGRifle>(hero, cards, weaponId, definition, m_Localization, config, constants);
        case WeaponType::SniperRifle:
            return Engine::New<SniperRifle>(hero, cards, weaponId, definition, m_Localization, config, constants);
        case WeaponType::Shotgun:
            return Engine::New<ShotgunRifle>(hero, cards, weaponId, definition, m_Localization, config, constants);
        default:
            // Reached by WeaponType::None, the value a definition has when its type was never set,
            // and by any type without a case above.
            throw std::runtime_error("Missing weapon type in scripts for weapon " + weaponId);
    }
}

}  // namespace Kelvo
