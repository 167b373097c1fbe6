/*
 * Finds the running operation packs that give a wanted currency and builds one place for each, in
 * the order the data lists them. GetLocations filters, the constructor keeps the pack, and the
 * text and glow are worked out when asked for.
 */
#include "game/menu/shortcuts/currency/OperationPackCurrencyShortcutLocation.h"

#include <utility>

#include "game/liveops/operations/OperationPack.h"
#include "game/liveops/operations/OperationPacksManager.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/model/data/progression/OperationPacksData.h"

namespace Kelvo {

KELVO_REGISTER(OperationPackCurrencyShortcutLocation);

std::vector<Engine::Ref<CurrencyShortcutLocation>> OperationPackCurrencyShortcutLocation::GetLocations(
    const OperationPacksManager& packs, Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
    const GameReward& specificReward) {
    std::vector<Engine::Ref<CurrencyShortcutLocation>> locations;
    if (!packs.data()) return locations;
    // The null test must stay first, as the next two calls go through the pack. The localization
    // is copied on each pass because later packs need it too.
    for (const auto& pack : packs.data()->GetOperations())
        if (pack && pack->isOperationActive() && pack->ContainsReward(specificReward))
            locations.push_back(Engine::New<OperationPackCurrencyShortcutLocation>(localization, pack));
    return locations;
}

OperationPackCurrencyShortcutLocation::OperationPackCurrencyShortcutLocation(
    Engine::Ref<Tarnwick::Core::LocalizationModule> localization, Engine::Ref<OperationPack> pack)
    : m_Localization(std::move(localization)), m_Pack(std::move(pack)) {
    // Every pack gets the same number, so this number alone does not order packs among themselves.
    SetSortingNumber(OPERATION_PACK_OFFSET);
}

Engine::Color OperationPackCurrencyShortcutLocation::glowColor() const {
    return KelvoColors::yellowOperationPackShortcut().WithAlpha(0.5f);
}

std::string OperationPackCurrencyShortcutLocation::mainText() const {
    return Translated(m_Localization, m_Pack->localizationId());
}

}  // namespace Kelvo
