/*
 * Loads the offered identities, builds the SDK around them and binds it in the container. A
 * missing identities asset stops the installation with an exception before anything is created or
 * bound.
 */
#include "local/phone/social/PhoneSocialInstaller.h"

#include "engine/inject/Container.h"
#include "engine/platform/DataFolder.h"
#include "engine/scene/DefinitionAssets.h"
#include "local/phone/accounts/LocalIdentities.h"
#include "local/phone/accounts/PhoneIdentityKey.h"
#include "local/phone/social/PhoneFacebookSdk.h"

namespace Kelvo::Local {

KELVO_REGISTER(PhoneSocialInstaller);

void PhoneSocialInstaller::InstallBindings(Engine::Container& container) {
    auto offered = Engine::DefinitionAssets::Load<LocalIdentities>(identities);
    if (!offered) throw std::runtime_error("no local identities at " + identities);
    // The login file lies in this folder; a folder that already exists is no error.
    std::filesystem::create_directories(Engine::DataFolder::Path() / "phone");
    auto sdk = Engine::New<PhoneFacebookSdk>(offered->providerId, offered->identities, PhoneIdentityKey(),
                                             Engine::DataFolder::Path() / "phone" / "facebook.txt");
    // Both bindings share one instance, so what is done through the concrete type shows through
    // the interface.
    container.BindAs<Tarnwick::Core::SDKProviders::IFacebookSdk>(sdk);
    container.Bind(sdk);
}

}  // namespace Kelvo::Local
