#include "local/phone/ads/PhoneAdsInstaller.h"

#include "engine/inject/Container.h"
#include "local/phone/ads/PhoneAds.h"

namespace Kelvo::Local {

KELVO_REGISTER(PhoneAdsInstaller);

void PhoneAdsInstaller::InstallBindings(Engine::Container& container) {
    auto ads = Engine::New<PhoneAds>();
    container.BindAs<Tarnwick::Core::IMobileAdsSdk>(ads);
    container.Bind(ads);
}

}  // namespace Kelvo::Local
