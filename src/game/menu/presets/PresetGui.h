#pragma once
#include <map>
#include <string>

#include "engine/core/Ref.h"
#include "game/menu/presets/CrateTypePreset.h"
#include "game/menu/presets/ValuePresets.h"
#include "game/model/parsing/ConfigEnums.h"
#include "game/model/records/core/Enums.h"

namespace Kelvo {

// The look-ups of the value presets: each loads the preset of a value from its folder followed by the value's name.

/// The crate types' presets, by the crate type's name.
class CrateTypeGui {
public:
    static constexpr const char* kFolder = "definitions/presets/CrateTypes/";
    /// None when there is no such preset.
    static Engine::Ref<DataPresets::CrateTypePreset> GetPreset(const std::string& type);
};

/// The days of the week, by their English names, Sunday to Saturday.
class DayOfWeekGui {
public:
    static constexpr const char* kFolder = "definitions/presets/DayOfWeek/";
    static std::string GetLocalizationName(const std::string& englishDay);
};

/// The name and map picture of each versus map.
class MultiplayerEnvironmentGui {
public:
    static constexpr const char* kFolder = "definitions/presets/MultiplayerEnvironments/";
    /// None, with an error logged, for a map whose preset is missing: the screens leave its name and picture out.
    static Engine::Ref<DataPresets::MultiplayerEnvironmentPreset> GetDefinition(MultiplayerEnvironment environment);
};

/// The nanobots' sprites, pictures and numbers.
class NanobotGui {
public:
    static constexpr const char* kFolder = "definitions/presets/Nanobots/";
    static Engine::Ref<DataPresets::NanobotPreset> GetPreset(Nanobot nanobot);
    static std::string GetSpriteName(Nanobot nanobot) { return GetPreset(nanobot)->spriteName; }
    static std::string GetTextureName(Nanobot nanobot) { return GetPreset(nanobot)->textureName; }
    static int32_t GetNumber(Nanobot nanobot) { return GetPreset(nanobot)->number; }
};

/// The titan kinds' names, pictures and mechanics, by the kind's name.
class TitanGui {
public:
    static constexpr const char* kFolder = "definitions/presets/Titan/";
    /// None for a kind without a preset (`None` has none).
    static Engine::Ref<DataPresets::TitanPreset> GetDefinition(Alliances::TitanType type);
};

/// The titan rarities' names and colours, by the rarity's name.
class TitanRarityGui {
public:
    static constexpr const char* kFolder = "definitions/presets/TitanRarity/";
    /// None for a rarity without a preset.
    static Engine::Ref<DataPresets::TitanRarityPreset> GetDefinition(Alliances::TitanRarity rarity);
    static Engine::Ref<DataPresets::TitanRarityPreset> GetDefinition(int32_t rarity) {
        return GetDefinition(static_cast<Alliances::TitanRarity>(rarity));
    }
};

/// The reward kinds' texts and large pictures.
class RewardTypeGui {
public:
    static constexpr const char* kFolder = "definitions/presets/RewardTypes/";
    static Engine::Ref<DataPresets::RewardTypePreset> GetPreset(RewardType type);
    static std::string GetLocalizationName(RewardType type) { return GetPreset(type)->localizationId; }
    static std::string GetLocalizationDescription(RewardType type) {
        return GetPreset(type)->localizationIdDescription;
    }
    static std::string GetBigTextureName(RewardType type) { return GetPreset(type)->bigTextureName; }
};

}  // namespace Kelvo
