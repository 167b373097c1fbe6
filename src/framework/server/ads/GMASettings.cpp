/*
 * Loads the ad settings from "definitions/framework/Settings/GMASettings", falling back to a new
 * object with default values, so callers need no check for a missing asset.
 */
#include "framework/server/ads/GMASettings.h"

#include "engine/scene/DefinitionAssets.h"

namespace Tarnwick::Core {

KELVO_REGISTER(GMASettings);

Engine::Ref<GMASettings> GMASettings::GetSettingsObject() {
    const auto path = std::string("definitions/framework/") + resourcesFolder + "/" + defaultName;
    if (auto settings = Engine::DefinitionAssets::Load<GMASettings>(path)) return settings;
    return Engine::New<GMASettings>();
}

}  // namespace Tarnwick::Core
