/*
 * Picks a pack's title and picture by its amount of gold.
 */
#include "game/menu/shop/gold/GoldStoreItemLook.h"

namespace Kelvo {

KELVO_REGISTER(GoldStoreItemDefinition);
KELVO_REGISTER(GoldStoreItemLook);

// List order decides. With limits 100, 500 and -1, 100 gold takes the first, 101 the second and
// 900 the third; a negative limit placed earlier would hide those after it.
const GoldStoreItemDefinition* GoldStoreItemLook::Find(int hardCurrency) const {
    for (const auto& definition : m_ListOfDefinitions)
        if (definition.maxGoldValue < 0 || definition.maxGoldValue >= hardCurrency) return &definition;
    return nullptr;
}

std::string GoldStoreItemLook::GetLocalization(int hardCurrency) const {
    const auto* definition = Find(hardCurrency);
    return definition ? definition->localizationId : std::string();
}

std::string GoldStoreItemLook::GetSprite(int hardCurrency) const {
    const auto* definition = Find(hardCurrency);
    return definition ? definition->sprite : std::string();
}

}  // namespace Kelvo
