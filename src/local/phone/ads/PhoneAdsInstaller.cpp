/*
 * Creates the three phone SDKs and binds each one twice, by interface and by its own class, so
 * both lookups reach the same object.
 */
#include "local/phone/ads/PhoneAdsInstaller.h"

#include "engine/inject/Container.h"
#include "engine/platform/DataFolder.h"
#include "local/phone/ads/PhoneAdMediation.h"
#include "local/phone/ads/PhoneAds.h"
#include "local/phone/ads/PhoneAttribution.h"

namespace Kelvo::Local {

KELVO_REGISTER(PhoneAdsInstaller);

void PhoneAdsInstaller::InstallBindings(Engine::Container& container) {
    auto ads = Engine::New<PhoneAds>();
    container.BindAs<Tarnwick::Core::IMobileAdsSdk>(ads);
    container.Bind(ads);
    // Mediation shares the network bound above, so failures scripted on PhoneAds also hit the ads
    // it loads.
    auto mediation = Engine::New<PhoneAdMediation>(ads);
    container.BindAs<Tarnwick::Core::IAdMediationSdk>(mediation);
    container.Bind(mediation);
    auto attribution = Engine::New<PhoneAttribution>(Engine::DataFolder::Path() / "phone" / "attribution.txt");
    container.BindAs<Tarnwick::Core::IAttributionSdk>(attribution);
    container.Bind(attribution);
}

}  // namespace Kelvo::Local
