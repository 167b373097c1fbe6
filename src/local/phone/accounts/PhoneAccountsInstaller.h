#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "framework/core/startup/IInstaller.h"

namespace Kelvo::Local {

/// Binds the phone's stand-ins for the platform services and crash reporter, the account service and the Play Games,
/// Game Center and Apple sign-ins, with their state in the data folder. The account service is the one of the game
/// server that the server module speaks to; the identity key that signs the providers' proofs is the setting
/// KELVO_IDENTITY_KEY, shared with that server, or the key of the game's in-process server when it runs one.
class PhoneAccountsInstaller : public Engine::Component, public Tarnwick::Core::IInstaller {
public:
    static void Describe(Engine::Type<PhoneAccountsInstaller>& type) {
        type.Name("Kelvo::Local::PhoneAccountsInstaller")
            .Base<Engine::Component>()
            .Interface<Tarnwick::Core::IInstaller>()
            .Field("playGamesIdentities", &PhoneAccountsInstaller::playGamesIdentities)
            .Field("gameCenterIdentities", &PhoneAccountsInstaller::gameCenterIdentities)
            .Field("appleIdentities", &PhoneAccountsInstaller::appleIdentities);
    }
    void InstallBindings(Engine::Container& container) override;

    /// The definition assets of the identities each games service's stand-in offers.
    std::string playGamesIdentities = "definitions/phone/Play Games Identities";
    std::string gameCenterIdentities = "definitions/phone/Game Center Identities";
    std::string appleIdentities = "definitions/phone/Apple Identities";
};

}  // namespace Kelvo::Local
