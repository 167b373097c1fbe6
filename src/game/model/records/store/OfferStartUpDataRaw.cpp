/*
 * Compares two start-up states by value, cheapest checks first.
 */
#include "game/model/records/store/OfferStartUpDataRaw.h"

#include <algorithm>

namespace Kelvo {

bool OfferStartUpDataRaw::CompareTo(const OfferStartUpDataRaw& secondData) const {
    if (pointer != secondData.pointer) return false;
    // The size check must precede std::equal, which takes no end for the second range: histories
    // of 3 and 2 entries would read past the shorter one.
    if (offerList != secondData.offerList || history.size() != secondData.history.size()) return false;
    return std::equal(history.begin(), history.end(), secondData.history.begin(),
                      [](const Engine::Ref<HistoryShown>& mine, const Engine::Ref<HistoryShown>& theirs) {
                          // Compares the entries' contents, not the references, so every entry
                          // must be set.
                          return mine->CompareTo(*theirs);
                      });
}

}  // namespace Kelvo
