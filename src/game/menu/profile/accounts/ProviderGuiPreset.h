#pragma once
#include <string>

#include "engine/core/Type.h"

namespace Kelvo {

/// How the accounts dialog shows one login provider: its icon, the text id of its name, and whether its button
/// takes the provider's own look. One asset per provider, named by the provider's id.
class ProviderGuiPreset : public Engine::Object {
public:
    static void Describe(Engine::Type<ProviderGuiPreset>& type) {
        type.Name("Kelvo::ProviderGuiPreset")
            .Field("iconSpriteName", &ProviderGuiPreset::iconSpriteName)
            .Field("nameId", &ProviderGuiPreset::nameId)
            .Field("isAppleSpecialLook", &ProviderGuiPreset::isAppleSpecialLook);
    }
    std::string iconSpriteName;
    std::string nameId;
    bool isAppleSpecialLook = false;
};

/// The presets by provider id.
class ProviderGuiInfo {
public:
    static constexpr const char* kFolder = "definitions/presets/ProviderGui/";

    static std::string GetIconName(const std::string& providerId);
    static std::string GetName(const std::string& providerId);
    static bool IsApple(const std::string& providerId);

private:
    static Engine::Ref<ProviderGuiPreset> Preset(const std::string& providerId);
};

}  // namespace Kelvo
