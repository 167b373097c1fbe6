/*
 * Loads the ad settings from "definitions/framework/Settings/MobileAdsSettings".
 */
#include "framework/server/ads/MobileAdsSettings.h"

#include "engine/scene/DefinitionAssets.h"

namespace Tarnwick::Core {

KELVO_REGISTER(MobileAdsSettings);

Engine::Ref<MobileAdsSettings> MobileAdsSettings::GetSettingsObject() {
    const auto path = std::string("definitions/framework/") + resourcesFolder + "/" + defaultName;
    if (auto settings = Engine::DefinitionAssets::Load<MobileAdsSettings>(path)) return settings;
    // Callers never get null; the empty ids in this fallback mean that neither ad slot is created.
    return Engine::New<MobileAdsSettings>();
}

}  // namespace Tarnwick::Core
