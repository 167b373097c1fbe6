#include "game/model/presets/TypeGui.h"

#include "engine/scene/DefinitionAssets.h"

namespace Kelvo {

namespace {

template <class Preset, class E>
Engine::Ref<Preset> LoadTypePreset(const char* folder, E value) {
    const std::string path = folder + Engine::TypeOf<E>().EnumName(static_cast<int64_t>(value));
    Engine::Ref<Preset> preset = Engine::DefinitionAssets::Load<Preset>(path);
    if (!preset) Engine::ThrowNullReference(path.c_str());
    return preset;
}

}  // namespace

Engine::Ref<DataPresets::ElementTypePreset> ElementTypeGui::GetDefinition(ElementType type) {
    return LoadTypePreset<DataPresets::ElementTypePreset>(kFolder, type);
}

Engine::Ref<DataPresets::FactionPreset> FactionGui::GetDefinition(Faction faction) {
    return LoadTypePreset<DataPresets::FactionPreset>(kFolder, faction);
}

Engine::Ref<DataPresets::WeaponTypePreset> WeaponTypeGui::GetDefinition(WeaponType type) {
    return LoadTypePreset<DataPresets::WeaponTypePreset>(kFolder, type);
}

Engine::Ref<DataPresets::ArenaThemePreset> ArenaThemeGui::GetDefinition(ArenaTheme theme) {
    return LoadTypePreset<DataPresets::ArenaThemePreset>(kFolder, theme);
}

}  // namespace Kelvo

KELVO_REGISTER(Kelvo::DataPresets::ElementTypePreset);
KELVO_REGISTER(Kelvo::DataPresets::FactionPreset);
KELVO_REGISTER(Kelvo::DataPresets::WeaponTypePreset);
KELVO_REGISTER(Kelvo::DataPresets::ArenaThemePreset);
