#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/scene/DataAsset.h"
#include "game/model/parsing/ConfigEnums.h"

// The texts and icon that announce a game mode, and those of a feature that is coming soon: one small asset each,
// found by the value's name.
namespace Kelvo {

namespace DataPresets {

/// The titles, descriptions and icon of a mode, locked and unlocked.
class GameModePreset : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<GameModePreset>& type) {
        type.Name("Kelvo::DataPresets::GameModePreset")
            .Base<Engine::DataAsset>()
            .Field("lockedTitle", &GameModePreset::lockedTitle)
            .Field("unlockedTitle", &GameModePreset::unlockedTitle)
            .Field("lockedDescription", &GameModePreset::lockedDescription)
            .Field("unlockedDescription", &GameModePreset::unlockedDescription)
            .Field("completeToUnlock", &GameModePreset::completeToUnlock)
            .Field("unlockedButtonTitle", &GameModePreset::unlockedButtonTitle)
            .Field("missionRecordLockedId", &GameModePreset::missionRecordLockedId)
            .Field("spriteName", &GameModePreset::spriteName);
    }

    std::string lockedTitle;
    std::string unlockedTitle;
    /// A format whose one argument is the world of the mission that opens the mode.
    std::string lockedDescription;
    std::string unlockedDescription;
    std::string completeToUnlock;
    std::string unlockedButtonTitle;
    /// Labels, on the campaign map, the mission that opens the mode.
    std::string missionRecordLockedId;
    std::string spriteName;
};

}  // namespace DataPresets

enum class ComingSoonFeature : int32_t { MultiplayerLeaderboardAndRanks = 0, Titans = 1 };
inline void Describe(Engine::EnumType<ComingSoonFeature>& type) {
    KELVO_ENUM_VALUES(type, ComingSoonFeature, MultiplayerLeaderboardAndRanks, Titans);
}

/// The three texts of a feature that is coming soon.
class ComingSoonPreset : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<ComingSoonPreset>& type) {
        type.Name("Kelvo::ComingSoonPreset")
            .Base<Engine::DataAsset>()
            .Field("titleLoc", &ComingSoonPreset::titleLoc)
            .Field("lockedIconTextLoc", &ComingSoonPreset::lockedIconTextLoc)
            .Field("descriptionLoc", &ComingSoonPreset::descriptionLoc);
    }

    std::string titleLoc;
    std::string lockedIconTextLoc;
    std::string descriptionLoc;
};

/// Reads a mode's preset on every call; a mode without one throws a null reference naming its path.
namespace GameModesGui {
constexpr const char* kPresetFolder = "definitions/presets/GameModes/";

Engine::Ref<DataPresets::GameModePreset> GetPreset(GameMode mode);
std::string GetLockedTitle(GameMode mode);
std::string GetUnlockedTitle(GameMode mode);
std::string GetSpriteName(GameMode mode);
std::string GetLockedDescription(GameMode mode);
std::string GetUnlockedDescription(GameMode mode);
std::string GetCompleteToUnlockDescription(GameMode mode);
std::string GetUnlockedButtonTitle(GameMode mode);
std::string GetLockedMissionRecordTitle(GameMode mode);
}  // namespace GameModesGui

namespace ComingSoonGui {
constexpr const char* kPresetFolder = "definitions/presets/ComingSoon/";

Engine::Ref<ComingSoonPreset> GetDefinition(ComingSoonFeature feature);
std::string GetLocalizationTitle(ComingSoonFeature feature);
std::string GetLocalizationIconText(ComingSoonFeature feature);
std::string GetLocalizationDescription(ComingSoonFeature feature);
}  // namespace ComingSoonGui

}  // namespace Kelvo
