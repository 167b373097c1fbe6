/*
 * Looks up how a login provider is presented by loading the preset asset named after its id. The
 * three getters go through Preset and read one field each.
 */
#include "game/menu/profile/accounts/ProviderGuiPreset.h"

#include "engine/core/Log.h"
#include "engine/scene/DefinitionAssets.h"

namespace Kelvo {

KELVO_REGISTER(ProviderGuiPreset);

// The path is the folder plus the id, so "abc" loads definitions/presets/ProviderGui/abc. A
// missing asset is logged and replaced by a default preset, which lets the getters skip a null
// check: they then return empty strings and false.
Engine::Ref<ProviderGuiPreset> ProviderGuiInfo::Preset(const std::string& providerId) {
    auto preset = Engine::DefinitionAssets::Load<ProviderGuiPreset>(std::string(kFolder) + providerId);
    if (!preset) {
        Engine::Log::Error("No provider preset for {}", providerId);
        return Engine::New<ProviderGuiPreset>();
    }
    return preset;
}

std::string ProviderGuiInfo::GetIconName(const std::string& providerId) { return Preset(providerId)->iconSpriteName; }
std::string ProviderGuiInfo::GetName(const std::string& providerId) { return Preset(providerId)->nameId; }
bool ProviderGuiInfo::IsApple(const std::string& providerId) { return Preset(providerId)->isAppleSpecialLook; }

}  // namespace Kelvo
