#pragma once
#include <string>
#include <vector>

#include "engine/scene/DataAsset.h"
#include "local/phone/accounts/PhoneSocialPlatform.h"

namespace Kelvo::Local {

/// The identities a provider's stand-in offers to choose from on this phone: a definition asset per provider.
class LocalIdentities : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<LocalIdentities>& type) {
        type.Name("Kelvo::Local::LocalIdentities")
            .Base<Engine::DataAsset>()
            .Field("providerId", &LocalIdentities::providerId)
            .Field("serviceName", &LocalIdentities::serviceName)
            .Field("identities", &LocalIdentities::identities);
    }
    std::string providerId;
    /// How the sign-in chooser names the service.
    std::string serviceName;
    std::vector<LocalIdentity> identities;
};

}  // namespace Kelvo::Local
