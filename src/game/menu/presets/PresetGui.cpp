/*
 * Finds the menu preset that belongs to a name or enum value, and registers the preset types. Most
 * lookups join a folder and a name into an asset path, so asset names and enumerator names have to
 * agree. Callers must know how a miss ends: crate and titan lookups can return an empty reference,
 * while the weekday lookup throws.
 */
#include "game/menu/presets/PresetGui.h"

#include "engine/core/Log.h"
#include "engine/scene/DefinitionAssets.h"
#include "game/menu/presets/ValuePresets.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieType.h"
#include "game/model/presets/LoadPreset.h"

namespace Kelvo {

namespace DataPresets {

// Defaulted here, where the headers of `Zombie` and `ZombieType` are included.
TitanPreset::~TitanPreset() = default;

void TitanPreset::Describe(Engine::Type<TitanPreset>& type) {
    type.Name("Kelvo::DataPresets::TitanPreset")
        .Base<Engine::DataAsset>()
        .Field("localizationId", &TitanPreset::localizationId)
        .Field("descriptionLocalizationId", &TitanPreset::descriptionLocalizationId)
        .Field("smallSpriteName", &TitanPreset::smallSpriteName)
        .Field("zombieType", &TitanPreset::zombieType)
        .Field("mechanicLocalizationId", &TitanPreset::mechanicLocalizationId)
        .Field("mechanicDescriptionLocalizationId", &TitanPreset::mechanicDescriptionLocalizationId)
        .Field("mechanicSpriteName", &TitanPreset::mechanicSpriteName)
        .Field("killHintLocalizationId", &TitanPreset::killHintLocalizationId)
        .Field("gameMechanicSpriteName", &TitanPreset::gameMechanicSpriteName);
}

}  // namespace DataPresets

Engine::Ref<DataPresets::CrateTypePreset> CrateTypeGui::GetPreset(const std::string& type) {
    // The name becomes part of a path, so one with '/' or '.' is refused before it can point
    // outside the folder: "../Other" gives an empty reference.
    if (type.empty() || type.find('/') != std::string::npos || type.find('.') != std::string::npos) return {};
    return Engine::DefinitionAssets::Load<DataPresets::CrateTypePreset>(kFolder + type);
}

std::string DayOfWeekGui::GetLocalizationName(const std::string& englishDay) {
    auto preset = Engine::DefinitionAssets::Load<DataPresets::DayOfWeekPreset>(kFolder + englishDay);
    // The preset is read on the next line, so a day without an asset ends here, with the full path
    // in the error.
    if (!preset) Engine::ThrowNullReference((kFolder + englishDay).c_str());
    return preset->localizationId;
}

Engine::Ref<DataPresets::MultiplayerEnvironmentPreset> MultiplayerEnvironmentGui::GetDefinition(
    MultiplayerEnvironment environment) {
    return FindPreset<DataPresets::MultiplayerEnvironmentPreset>(kFolder, environment, "versus map");
}

Engine::Ref<DataPresets::NanobotPreset> NanobotGui::GetPreset(Nanobot nanobot) {
    return LoadPreset<DataPresets::NanobotPreset>(kFolder, nanobot);
}

Engine::Ref<DataPresets::TitanPreset> TitanGui::GetDefinition(Alliances::TitanType type) {
    // `None` stands for no titan, so it is answered without a lookup.
    if (type == Alliances::TitanType::None) return {};
    // The enumerator's own name is the asset name; renaming one means renaming the asset.
    const std::string name = Engine::TypeOf<Alliances::TitanType>().EnumName(static_cast<int64_t>(type));
    return Engine::DefinitionAssets::Load<DataPresets::TitanPreset>(kFolder + name);
}

Engine::Ref<DataPresets::TitanRarityPreset> TitanRarityGui::GetDefinition(Alliances::TitanRarity rarity) {
    const std::string name = Engine::TypeOf<Alliances::TitanRarity>().EnumName(static_cast<int64_t>(rarity));
    // A value without a name would otherwise ask for the bare folder path.
    if (name.empty()) return {};
    return Engine::DefinitionAssets::Load<DataPresets::TitanRarityPreset>(kFolder + name);
}

Engine::Ref<DataPresets::RewardTypePreset> RewardTypeGui::GetPreset(RewardType type) {
    return LoadPreset<DataPresets::RewardTypePreset>(kFolder, type);
}

}  // namespace Kelvo

// Placed outside the namespaces, so the names are written in full. The crate presets are
// registered beside their own methods.
KELVO_REGISTER(Kelvo::DataPresets::TitanPreset);
KELVO_REGISTER(Kelvo::DataPresets::TitanRarityPreset);
KELVO_REGISTER(Kelvo::DataPresets::DayOfWeekPreset);
KELVO_REGISTER(Kelvo::DataPresets::NanobotPreset);
KELVO_REGISTER(Kelvo::DataPresets::MultiplayerEnvironmentPreset);
KELVO_REGISTER(Kelvo::DataPresets::RewardTypePreset);
KELVO_REGISTER(Kelvo::DataPresets::AllianceChatSystemMessagePreset);
