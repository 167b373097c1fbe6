#pragma once
#include <string>

namespace Kelvo::Local {

struct EndpointCall;

/// The phone store's products as the sellers know them: a product and its price variants share the base id of
/// their "InAppsConfig" rows.
class StoreProducts {
public:
    /// The base id of the product's row; the product's own id when it has no row.
    static std::string BaseIdOf(EndpointCall& call, const std::string& productId);
    /// Whether the delivered product is the seller's product or one of its price variants; never for an empty id.
    static bool Matches(EndpointCall& call, const std::string& delivered, const std::string& productId);
};

}  // namespace Kelvo::Local
