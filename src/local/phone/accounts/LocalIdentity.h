#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Type.h"

namespace Kelvo::Local {

/// A player's identity at a provider on this phone.
struct LocalIdentity {
    static void Describe(Engine::Type<LocalIdentity>& type) {
        type.Name("Kelvo::Local::LocalIdentity")
            .Field("userId", &LocalIdentity::userId)
            .Field("displayName", &LocalIdentity::displayName);
    }
    std::string userId;
    std::string displayName;
};

/// Whether the identities on offer include the one with this id.
inline bool Offers(const std::vector<LocalIdentity>& identities, const std::string& userId) {
    return std::any_of(identities.begin(), identities.end(),
                       [&](const LocalIdentity& identity) { return identity.userId == userId; });
}

}  // namespace Kelvo::Local
