/*
 * Answers questions about a mission target type's health bar and challenge texts from preset
 * assets. Each getter goes through Find, which looks in the map first and calls LoadPreset on a
 * miss. A type without a preset gives an empty string or white, so callers need no null check.
 */
#include "game/mission/runtime/MissionTypesManager.h"

#include "engine/core/Log.h"
#include "engine/scene/DefinitionAssets.h"

namespace Kelvo {

using DataPresets::MissionTargetTypePreset;
using Engine::Ref;

KELVO_REGISTER(MissionTargetTypePreset);
KELVO_REGISTER(MissionTypesManager);

Ref<MissionTargetTypePreset> MissionTypesManager::LoadPreset(MissionTargetType type) {
    // The enum value's registered name is also the asset's file name under kPresetsFolder, so
    // renaming one means renaming the other.
    const std::string name = Engine::TypeOf<MissionTargetType>().EnumName(static_cast<int64_t>(type));
    Ref<MissionTargetTypePreset> preset =
        Engine::DefinitionAssets::Load<MissionTargetTypePreset>(std::string(kPresetsFolder) + name);
    if (!preset) Engine::Log::Error("MissionTypesManager Missing mission target type definition for {}", name);
    return preset;
}

Ref<MissionTargetTypePreset> MissionTypesManager::Find(MissionTargetType type) {
    if (auto found = m_MissionTargetTypesData.find(type); found != m_MissionTargetTypesData.end()) return found->second;
    Ref<MissionTargetTypePreset> preset = LoadPreset(type);
    // Only a successful load is kept; a type whose preset is missing is loaded, and its error
    // logged, again on the next request.
    if (preset) m_MissionTargetTypesData[type] = preset;
    return preset;
}

std::string MissionTypesManager::GetHealthBarIcon(MissionTargetType type) {
    auto preset = Find(type);
    return preset ? preset->healthBarGameIconSpriteName : std::string();
}

Engine::Color MissionTypesManager::GetHealthBarColor(MissionTargetType type) {
    auto preset = Find(type);
    return preset ? preset->healthBarColor : Engine::Color(1, 1, 1, 1);
}

std::string MissionTypesManager::GetChallengeNoDamage(MissionTargetType type) {
    auto preset = Find(type);
    return preset ? preset->challengeAnyDamageLocalizationId : std::string();
}

std::string MissionTypesManager::GetChallengeFinishAtLeastHealth(MissionTargetType type) {
    auto preset = Find(type);
    return preset ? preset->challengeHealthRemainingLocalizationId : std::string();
}

}  // namespace Kelvo
