#include "game/menu/presets/PresetGui.h"

#include "engine/core/Log.h"
#include "engine/scene/DefinitionAssets.h"
#include "game/model/presets/LoadPreset.h"

namespace Kelvo {

Engine::Ref<DataPresets::CrateTypePreset> CrateTypeGui::GetPreset(const std::string& type) {
    if (type.empty() || type.find('/') != std::string::npos || type.find('.') != std::string::npos) return {};
    return Engine::DefinitionAssets::Load<DataPresets::CrateTypePreset>(kFolder + type);
}

std::string DayOfWeekGui::GetLocalizationName(const std::string& englishDay) {
    auto preset = Engine::DefinitionAssets::Load<DataPresets::DayOfWeekPreset>(kFolder + englishDay);
    if (!preset) Engine::ThrowNullReference((kFolder + englishDay).c_str());
    return preset->localizationId;
}

Engine::Ref<DataPresets::NanobotPreset> NanobotGui::GetPreset(Nanobot nanobot) {
    return LoadPreset<DataPresets::NanobotPreset>(kFolder, nanobot);
}

Engine::Ref<DataPresets::RewardTypePreset> RewardTypeGui::GetPreset(RewardType type) {
    return LoadPreset<DataPresets::RewardTypePreset>(kFolder, type);
}

Engine::Ref<DataPresets::MissionTargetTypePreset> MissionTypesManager::GetPreset(MissionTargetType type) {
    if (auto found = m_Presets.find(type); found != m_Presets.end()) return found->second;
    const std::string name = Engine::TypeOf<MissionTargetType>().EnumName(static_cast<int64_t>(type));
    auto preset = Engine::DefinitionAssets::Load<DataPresets::MissionTargetTypePreset>(kFolder + name);
    if (!preset) Engine::Log::Error("MissionTypesManager Missing mission target type definition for {}", name);
    m_Presets[type] = preset;
    return preset;
}

}  // namespace Kelvo

KELVO_REGISTER(Kelvo::DataPresets::TitanPreset);
KELVO_REGISTER(Kelvo::DataPresets::TitanRarityPreset);
KELVO_REGISTER(Kelvo::DataPresets::DayOfWeekPreset);
KELVO_REGISTER(Kelvo::DataPresets::SecondaryEventCyclePreset);
KELVO_REGISTER(Kelvo::DataPresets::MissionTargetTypePreset);
KELVO_REGISTER(Kelvo::DataPresets::NanobotPreset);
KELVO_REGISTER(Kelvo::DataPresets::MultiplayerEnvironmentPreset);
KELVO_REGISTER(Kelvo::DataPresets::RewardTypePreset);
KELVO_REGISTER(Kelvo::DataPresets::AllianceChatSystemMessagePreset);
