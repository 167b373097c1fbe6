#include "local/server/purchases/StoreProducts.h"

#include "game/model/tables/store/InAppsConfig.h"
#include "local/server/missions/PlayerRecords.h"

namespace Kelvo::Local {

std::string StoreProducts::BaseIdOf(EndpointCall& call, const std::string& productId) {
    const auto row = PlayerRecords::Find<InAppsConfigRow>(call, "InAppsConfig", productId, &InAppsConfigRow::name);
    return row ? row->baseId() : productId;
}

bool StoreProducts::Matches(EndpointCall& call, const std::string& delivered, const std::string& productId) {
    return !delivered.empty() && !productId.empty() && BaseIdOf(call, delivered) == BaseIdOf(call, productId);
}

}  // namespace Kelvo::Local
