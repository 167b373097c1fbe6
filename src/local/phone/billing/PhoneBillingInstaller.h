#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "framework/core/startup/IInstaller.h"

namespace Kelvo::Local {

/// Binds the phone's store as the billing service, with its catalogue from a definition asset and its open
/// purchases in the data folder. Receipts are signed with the setting KELVO_STORE_KEY, shared with the game server.
class PhoneBillingInstaller : public Engine::Component, public Tarnwick::Core::IInstaller {
public:
    static void Describe(Engine::Type<PhoneBillingInstaller>& type) {
        type.Name("Kelvo::Local::PhoneBillingInstaller")
            .Base<Engine::Component>()
            .Interface<Tarnwick::Core::IInstaller>()
            .Field("catalogue", &PhoneBillingInstaller::catalogue);
    }
    void InstallBindings(Engine::Container& container) override;

    std::string catalogue = "definitions/phone/Store Catalogue";
};

}  // namespace Kelvo::Local
