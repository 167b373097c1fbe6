/*
 * Creates one PhoneConsent that keeps its answer in phone/consent.json, and binds it as
 * IConsentSdk and under its own type, by which the consent scenario steps find it.
 */
#include "local/phone/consent/PhoneConsentInstaller.h"

#include "engine/inject/Container.h"
#include "engine/platform/DataFolder.h"
#include "local/phone/consent/PhoneConsent.h"

namespace Kelvo::Local {

KELVO_REGISTER(PhoneConsentInstaller);

void PhoneConsentInstaller::InstallBindings(Engine::Container& container) {
    auto consent = Engine::New<PhoneConsent>(Engine::DataFolder::Path() / "phone" / "consent.json");
    container.BindAs<Tarnwick::Core::IConsentSdk>(consent);
    container.Bind(consent);
}

}  // namespace Kelvo::Local
