#pragma once
#include <map>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/DataAsset.h"
#include "framework/core/scenes/GameManager.h"
#include "game/model/records/core/Enums.h"

namespace Kelvo {

namespace DataPresets {

/// The look and the challenge texts of one kind of mission target.
class MissionTargetTypePreset : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<MissionTargetTypePreset>& type) {
        type.Name("Kelvo::DataPresets::MissionTargetTypePreset")
            .Base<Engine::DataAsset>()
            .Field("healthBarGameIconSpriteName", &MissionTargetTypePreset::healthBarGameIconSpriteName)
            .Field("healthBarColor", &MissionTargetTypePreset::healthBarColor)
            .Field("challengeAnyDamageLocalizationId", &MissionTargetTypePreset::challengeAnyDamageLocalizationId)
            .Field("challengeHealthRemainingLocalizationId",
                   &MissionTargetTypePreset::challengeHealthRemainingLocalizationId);
    }
    std::string healthBarGameIconSpriteName;
    Engine::Color healthBarColor{1, 1, 1, 1};
    std::string challengeAnyDamageLocalizationId;
    std::string challengeHealthRemainingLocalizationId;
};

}  // namespace DataPresets

/// The presets of the mission target types, loaded when first asked for and kept.
class MissionTypesManager : public Tarnwick::Core::GameManager {
public:
    static constexpr const char* kPresetsFolder = "definitions/presets/MissionTargetTypes/";

    static void Describe(Engine::Type<MissionTypesManager>& type) {
        type.Name("Kelvo::MissionTypesManager").Base<Tarnwick::Core::GameManager>();
    }
    /// The icon sprite name; empty without a preset.
    std::string GetHealthBarIcon(MissionTargetType type);
    /// White without a preset.
    Engine::Color GetHealthBarColor(MissionTargetType type);
    /// The no-damage challenge's text id; empty without a preset.
    std::string GetChallengeNoDamage(MissionTargetType type);
    /// The health-remaining challenge's text id; empty without a preset.
    std::string GetChallengeFinishAtLeastHealth(MissionTargetType type);
    /// The preset from its folder, or none (logged).
    static Engine::Ref<DataPresets::MissionTargetTypePreset> LoadPreset(MissionTargetType type);

private:
    Engine::Ref<DataPresets::MissionTargetTypePreset> Find(MissionTargetType type);

    std::map<MissionTargetType, Engine::Ref<DataPresets::MissionTargetTypePreset>> m_MissionTargetTypesData;
};

}  // namespace Kelvo
