/*
 * Finds the preset asset of a rarity by folder and value, and picks between its two hint texts by
 * the number of days.
 */
#include "game/model/calendars/CalendarRarityGui.h"

#include "game/model/presets/LoadPreset.h"

namespace Kelvo {

KELVO_REGISTER(CalendarRarityPreset);

Engine::Ref<CalendarRarityPreset> CalendarRarityGui::GetDefinition(CalendarRarity rarity) {
    return LoadPreset<CalendarRarityPreset>(kFolder, rarity);
}

std::string CalendarRarityGui::GetHint(CalendarRarity rarity, int32_t days) {
    const auto preset = GetDefinition(rarity);
    // Only exactly 1 takes the first text.
    return days == 1 ? preset->hintOneLocalizationId : preset->hintXLocalizationId;
}

}  // namespace Kelvo
