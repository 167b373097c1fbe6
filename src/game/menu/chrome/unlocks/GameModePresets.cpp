/*
 * Looks up the preset asset of a game mode or of a coming soon feature and hands out its texts one
 * by one. The short getters all go through GetPreset or GetDefinition, which pair the enum value
 * with the folder of their own namespace. The strings are returned as the asset holds them, with
 * no localizing or formatting here.
 */
#include "game/menu/chrome/unlocks/GameModePresets.h"

#include "game/model/presets/LoadPreset.h"

namespace Kelvo {

KELVO_REGISTER(DataPresets::GameModePreset);
KELVO_REGISTER(ComingSoonPreset);

namespace GameModesGui {

// The mode's name picks the asset within the folder, so renaming an enum value also means renaming
// its asset.
Engine::Ref<DataPresets::GameModePreset> GetPreset(GameMode mode) {
    return LoadPreset<DataPresets::GameModePreset>(kPresetFolder, mode);
}
// This getter and those below return a copy of the string, which outlives the preset reference
// dropped at the end of the statement. Code that needs several texts can call GetPreset once and
// read the fields.
std::string GetLockedTitle(GameMode mode) { return GetPreset(mode)->lockedTitle; }
std::string GetUnlockedTitle(GameMode mode) { return GetPreset(mode)->unlockedTitle; }
std::string GetSpriteName(GameMode mode) { return GetPreset(mode)->spriteName; }
std::string GetLockedDescription(GameMode mode) { return GetPreset(mode)->lockedDescription; }
std::string GetUnlockedDescription(GameMode mode) { return GetPreset(mode)->unlockedDescription; }
std::string GetCompleteToUnlockDescription(GameMode mode) { return GetPreset(mode)->completeToUnlock; }
std::string GetUnlockedButtonTitle(GameMode mode) { return GetPreset(mode)->unlockedButtonTitle; }
std::string GetLockedMissionRecordTitle(GameMode mode) { return GetPreset(mode)->missionRecordLockedId; }

}  // namespace GameModesGui

namespace ComingSoonGui {

// kPresetFolder is the constant of this namespace, not the one of the same name in GameModesGui,
// so Titans is sought among the coming soon assets.
Engine::Ref<ComingSoonPreset> GetDefinition(ComingSoonFeature feature) {
    return LoadPreset<ComingSoonPreset>(kPresetFolder, feature);
}
std::string GetLocalizationTitle(ComingSoonFeature feature) { return GetDefinition(feature)->titleLoc; }
std::string GetLocalizationIconText(ComingSoonFeature feature) { return GetDefinition(feature)->lockedIconTextLoc; }
std::string GetLocalizationDescription(ComingSoonFeature feature) { return GetDefinition(feature)->descriptionLoc; }

}  // namespace ComingSoonGui

}  // namespace Kelvo
