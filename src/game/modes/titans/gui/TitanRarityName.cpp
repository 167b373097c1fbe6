/*
 * Wraps a rarity's localized name in a rich-text colour tag built from its preset.
 */
#include "game/modes/titans/gui/TitanRarityName.h"

#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/presets/PresetGui.h"
#include "game/menu/presets/ValuePresets.h"

namespace Kelvo {

std::string TitanRarityName::Colored(int32_t rarity, const Tarnwick::Core::LocalizationModule& localization) {
    const auto look = TitanRarityGui::GetDefinition(rarity);
    // An unknown rarity gives an empty string, so no empty tag reaches the text.
    if (!look) return {};
    return "<color=" + look->colorString + ">" + localization.Localize(look->localizationId) + "</color>";
}

}  // namespace Kelvo
