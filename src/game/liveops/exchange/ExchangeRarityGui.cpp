/*
 * Registers the preset type and has LoadPreset fetch the preset of a rarity from kFolder.
 */
#include "game/liveops/exchange/ExchangeRarityGui.h"

#include "game/model/presets/LoadPreset.h"

namespace Kelvo {

KELVO_REGISTER(ExchangeRarityPreset);

Engine::Ref<ExchangeRarityPreset> ExchangeRarityGui::GetDefinition(ExchangeRarity rarity) {
    return LoadPreset<ExchangeRarityPreset>(kFolder, rarity);
}

}  // namespace Kelvo
