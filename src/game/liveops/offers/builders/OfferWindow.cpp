/*
 * Works out the start and end, in seconds, of a triggered offer's run from its builder's timings
 * and its recorded trigger state.
 */
#include "game/liveops/offers/builders/OfferWindow.h"

#include <algorithm>

#include "game/model/data/store/PlayerOffersData.h"

namespace Kelvo::Offers {

std::pair<int64_t, int64_t> TriggeredWindow(const IOfferBuilder& builder, PlayerOffersData& states, int64_t now) {
    const PlayerOffersData::Window window{builder.durationSeconds(), builder.delaySeconds(), builder.stockLimit(),
                                          builder.purchasableTillTimeStamp()};
    const bool running = states.GetState(builder.id(), now, window) == PlayerOffersData::OfferState::Triggered;
    const int64_t start = running ? states.GetOfferLastTriggerTimestamp(builder.id()) : now;
    int64_t end = start + builder.durationSeconds();
    // A purchasable-till of 0 or less sets no cap; with start 1000, duration 600 and a till of
    // 1300, the end is 1300, not 1600.
    if (window.purchasableTill > 0) end = std::min(end, window.purchasableTill);
    return {start, end};
}

}  // namespace Kelvo::Offers
