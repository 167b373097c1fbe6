#pragma once
#include <cstdint>
#include <utility>

#include "game/liveops/offers/builders/IOfferBuilder.h"

namespace Kelvo {
class PlayerOffersData;
}

namespace Kelvo::Offers {

/// The window an offer with triggers runs in: from its last trigger while it runs, else from now, for its duration,
/// no later than its purchasable-till time.
std::pair<int64_t, int64_t> TriggeredWindow(const IOfferBuilder& builder, PlayerOffersData& states, int64_t now);

}  // namespace Kelvo::Offers
