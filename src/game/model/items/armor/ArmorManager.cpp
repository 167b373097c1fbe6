/*
 * Builds a hero's armor from one id, which names the level table, the definition asset and the
 * item alike. Construct must have stored the modules before GetArmor is called. Each call makes a
 * new item, so nothing is cached here.
 */
#include "game/model/items/armor/ArmorManager.h"

#include <stdexcept>

#include "engine/scene/DefinitionAssets.h"
#include "framework/config/ConfigurationsModule.h"
#include "game/model/cards/CardInventory.h"
#include "game/model/items/ItemDefinitionPath.h"
#include "game/model/items/armor/ArmorItem.h"

namespace Kelvo {

KELVO_REGISTER(ArmorManager);

void ArmorManager::Construct(Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurationsModule,
                             Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
                             Engine::Ref<CardInventory> cardInventory) {
    m_ConfigurationsModule = std::move(configurationsModule);
    m_Localization = std::move(localization);
    m_CardInventory = std::move(cardInventory);
}

Engine::Ref<IArmorItem> ArmorManager::GetArmor(const std::string& armorId, IItemHero& hero) const {
    const auto config = m_ConfigurationsModule->GetConfig<ArmorConfig>(armorId);
    const auto definition = Engine::DefinitionAssets::Load<ArmorDefinition>(ItemDefinitionPath("armors", armorId));
    // Both parts are checked before the item is built, because ArmorItem reads them without
    // checks; if both are missing, the definition is the one reported.
    if (!definition) throw std::runtime_error("Missing Definition for armor " + armorId);
    if (!config) throw std::runtime_error("Missing Config for armor " + armorId);
    return Engine::New<ArmorItem>(hero, m_CardInventory->data(), armorId, definition, m_Localization, config);
}

}  // namespace Kelvo
