#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "framework/core/startup/IInstaller.h"

namespace Kelvo::Local {

/// Binds the phone's stand-ins for the platform services, the account service and the Play Games sign-in, with their
/// state in the data folder. The account service is the one of the game server that the server module speaks to;
/// the identity key that signs the providers' proofs is the setting KELVO_IDENTITY_KEY, shared with that server.
class PhoneAccountsInstaller : public Engine::Component, public Tarnwick::Core::IInstaller {
public:
    static void Describe(Engine::Type<PhoneAccountsInstaller>& type) {
        type.Name("Kelvo::Local::PhoneAccountsInstaller")
            .Base<Engine::Component>()
            .Interface<Tarnwick::Core::IInstaller>()
            .Field("playGamesIdentities", &PhoneAccountsInstaller::playGamesIdentities);
    }
    void InstallBindings(Engine::Container& container) override;

    /// The definition asset of the identities the Play Games stand-in offers.
    std::string playGamesIdentities = "definitions/phone/Play Games Identities";
};

}  // namespace Kelvo::Local
