#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "framework/core/startup/IInstaller.h"

namespace Kelvo::Local {

/// Binds the phone's social network SDK, with the identities of a definition asset and its login in the data
/// folder. Its access tokens are signed with the key the account service checks (see `PhoneIdentityKey`).
class PhoneSocialInstaller : public Engine::Component, public Tarnwick::Core::IInstaller {
public:
    static void Describe(Engine::Type<PhoneSocialInstaller>& type) {
        type.Name("Kelvo::Local::PhoneSocialInstaller")
            .Base<Engine::Component>()
            .Interface<Tarnwick::Core::IInstaller>()
            .Field("identities", &PhoneSocialInstaller::identities);
    }
    void InstallBindings(Engine::Container& container) override;

    std::string identities = "definitions/phone/Facebook Identities";
};

}  // namespace Kelvo::Local
