#pragma once
#include <cstdint>
#include <string>

#include "engine/assets/AssetReference.h"
#include "engine/core/Math.h"
#include "engine/core/Type.h"
#include "engine/scene/DataAsset.h"

namespace Kelvo {
class ZombieType;
}  // namespace Kelvo

// The small presets that describe how a game value looks, one asset per value, found by the value's name.
namespace Kelvo::DataPresets {

/// The names, sprites and mechanic of an alliance titan.
class TitanPreset : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<TitanPreset>& type);
    ~TitanPreset() override;

    std::string localizationId;
    std::string descriptionLocalizationId;
    std::string smallSpriteName;
    /// The enemy kind of the titan's boss, which the titan camera shows.
    Engine::Ref<ZombieType> zombieType;
    std::string mechanicLocalizationId;
    std::string mechanicDescriptionLocalizationId;
    std::string mechanicSpriteName;
    std::string killHintLocalizationId;
    std::string gameMechanicSpriteName;
};

/// The name and colours of a titan rarity.
class TitanRarityPreset : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<TitanRarityPreset>& type) {
        type.Name("Kelvo::DataPresets::TitanRarityPreset")
            .Base<Engine::DataAsset>()
            .Field("localizationId", &TitanRarityPreset::localizationId)
            .Field("rarityColor", &TitanRarityPreset::rarityColor)
            .Field("colorString", &TitanRarityPreset::colorString);
    }

    std::string localizationId;
    Engine::Color rarityColor{0, 0, 0, 0};
    std::string colorString;
};

/// The name of a day of the week.
class DayOfWeekPreset : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<DayOfWeekPreset>& type) {
        type.Name("Kelvo::DataPresets::DayOfWeekPreset")
            .Base<Engine::DataAsset>()
            .Field("localizationId", &DayOfWeekPreset::localizationId);
    }

    std::string localizationId;
};

/// The sprite, picture and number of a nanobot.
class NanobotPreset : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<NanobotPreset>& type) {
        type.Name("Kelvo::DataPresets::NanobotPreset")
            .Base<Engine::DataAsset>()
            .Field("spriteName", &NanobotPreset::spriteName)
            .Field("textureName", &NanobotPreset::textureName)
            .Field("number", &NanobotPreset::number);
    }

    std::string spriteName;
    std::string textureName;
    int32_t number = 0;
};

/// The name and map of a versus arena.
class MultiplayerEnvironmentPreset : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<MultiplayerEnvironmentPreset>& type) {
        type.Name("Kelvo::DataPresets::MultiplayerEnvironmentPreset")
            .Base<Engine::DataAsset>()
            .Field("localizationId", &MultiplayerEnvironmentPreset::localizationId)
            .Field("mapSpriteName", &MultiplayerEnvironmentPreset::mapSpriteName)
            .Field("iconPosition", &MultiplayerEnvironmentPreset::iconPosition);
    }

    std::string localizationId;
    std::string mapSpriteName;
    Engine::Vector2 iconPosition{0, 0};
};

/// The texts and large picture of a reward kind.
class RewardTypePreset : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<RewardTypePreset>& type) {
        type.Name("Kelvo::DataPresets::RewardTypePreset")
            .Base<Engine::DataAsset>()
            .Field("localizationId", &RewardTypePreset::localizationId)
            .Field("localizationIdDescription", &RewardTypePreset::localizationIdDescription)
            .Field("bigTextureName", &RewardTypePreset::bigTextureName);
    }

    std::string localizationId;
    std::string localizationIdDescription;
    std::string bigTextureName;
};

/// The look of a system message in the alliance chat.
class AllianceChatSystemMessagePreset : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<AllianceChatSystemMessagePreset>& type) {
        type.Name("Kelvo::DataPresets::AllianceChatSystemMessagePreset")
            .Base<Engine::DataAsset>()
            .Field("iconSpriteName", &AllianceChatSystemMessagePreset::iconSpriteName)
            .Field("backgroundColor", &AllianceChatSystemMessagePreset::backgroundColor)
            .Field("textColor", &AllianceChatSystemMessagePreset::textColor)
            .Field("textLocalizationId", &AllianceChatSystemMessagePreset::textLocalizationId);
    }

    std::string iconSpriteName;
    Engine::Color backgroundColor{0, 0, 0, 0};
    Engine::Color textColor{0, 0, 0, 0};
    std::string textLocalizationId;
};

}  // namespace Kelvo::DataPresets
