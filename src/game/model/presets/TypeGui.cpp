/*
 * Ties each enumeration to its folder and preset type and leaves the loading to the shared
 * templates, so the look-ups differ in what a missing preset does.
 */
#include "game/model/presets/TypeGui.h"

#include "game/model/presets/LoadPreset.h"

namespace Kelvo {

Engine::Ref<DataPresets::ElementTypePreset> ElementTypeGui::GetDefinition(ElementType type) {
    return LoadPreset<DataPresets::ElementTypePreset>(kFolder, type);
}

Engine::Ref<DataPresets::FactionPreset> FactionGui::GetDefinition(Faction faction) {
    return LoadPreset<DataPresets::FactionPreset>(kFolder, faction);
}

Engine::Ref<DataPresets::WeaponTypePreset> WeaponTypeGui::GetDefinition(WeaponType type) {
    return LoadPreset<DataPresets::WeaponTypePreset>(kFolder, type);
}

// Can return an empty Ref where GetDefinition throws, so test the result before use; the quoted
// words only fill the log message.
Engine::Ref<DataPresets::WeaponTypePreset> WeaponTypeGui::FindDefinition(WeaponType type) {
    return FindPreset<DataPresets::WeaponTypePreset>(kFolder, type, "hero class");
}

Engine::Ref<DataPresets::ArenaThemePreset> ArenaThemeGui::GetDefinition(ArenaTheme theme) {
    return LoadPreset<DataPresets::ArenaThemePreset>(kFolder, theme);
}

}  // namespace Kelvo

KELVO_REGISTER(Kelvo::DataPresets::ElementTypePreset);
KELVO_REGISTER(Kelvo::DataPresets::FactionPreset);
KELVO_REGISTER(Kelvo::DataPresets::WeaponTypePreset);
KELVO_REGISTER(Kelvo::DataPresets::ArenaThemePreset);
// Registered along with the others, although no look-up above loads this type or the next.
KELVO_REGISTER(Kelvo::DataPresets::GradePreset);
KELVO_REGISTER(Kelvo::DataPresets::CurrencyTypePreset);
