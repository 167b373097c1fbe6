/*
 * Picks which running offer the start-up shows and works out the record to keep afterwards. Choose
 * first puts the running offers in the stored queue's order, then prefers one about to end, then
 * falls back to the pointer through ByPointer. It changes nothing in the model: it fills `next`
 * from the old record and the choice, and the turn moves on only once that result goes to
 * UpdateData.
 */
#include "game/model/data/store/OfferStartUpData.h"

#include <algorithm>

namespace Kelvo {

namespace {

using Active = OfferStartUpData::Active;

// The result points into `active`, so it is valid only while that vector is neither changed nor
// destroyed.
const Active* FindActive(const std::vector<Active>& active, const std::string& id) {
    const auto found = std::ranges::find(active, id, &Active::id);
    return found == active.end() ? nullptr : &*found;
}

}  // namespace

bool OfferStartUpData::HasOffer(const std::string& offerId) const {
    return std::ranges::find(raw().offerList, offerId) != raw().offerList.end();
}

std::vector<Active> OfferStartUpData::GetOffersFromList(const std::vector<Active>& active) const {
    std::vector<Active> ordered;
    // Queued ids that no longer run drop out here, and an id queued twice is taken once. With
    // queue A, B, A, C and running D, C, A the result is A, C, D.
    for (const auto& id : raw().offerList)
        if (const Active* offer = FindActive(active, id); offer && !FindActive(ordered, id)) ordered.push_back(*offer);
    for (const auto& offer : active)
        if (!FindActive(ordered, offer.id)) ordered.push_back(offer);
    return ordered;
}

bool OfferStartUpData::WasShownAsNearlyEnding(const std::string& offerId) const {
    return std::ranges::any_of(raw().history, [&](const auto& shown) {
        return shown && shown->offerId == offerId && shown->timeTillEnd <= kNearlyEndingSeconds;
    });
}

std::optional<Active> OfferStartUpData::ByPointer(const std::vector<Active>& ordered) const {
    if (const Active* named = FindActive(ordered, raw().pointer)) return *named;
    // The offer after the pointer's in the queue that still runs, else the first of all.
    const auto& queue = raw().offerList;
    // The search uses the stored queue because `ordered` has already lost the ended offers, and
    // with them the pointer's place. With queue A, B, C, D, pointer B and only A and D running, D
    // is returned.
    const auto at = std::ranges::find(queue, raw().pointer);
    if (at != queue.end())
        for (auto next = std::next(at); next != queue.end(); ++next)
            if (const Active* offer = FindActive(ordered, *next)) return *offer;
    return ordered.empty() ? std::nullopt : std::optional<Active>(ordered.front());
}

// `next` must not be the model's own record, because it is cleared before the old history is read.
std::optional<Active> OfferStartUpData::Choose(const std::vector<Active>& active, OfferStartUpDataRaw& next) const {
    const std::vector<Active> ordered = GetOffersFromList(active);
    std::optional<Active> chosen;
    // The first match in queue order wins, not the one with the least time. An offer last shown
    // with 5000 seconds left qualifies at 3000; showing it then stores 3000, so it does not jump
    // the queue again.
    for (const auto& offer : ordered)
        if (offer.remainingSeconds <= kNearlyEndingSeconds && !WasShownAsNearlyEnding(offer.id)) {
            chosen = offer;
            break;
        }
    if (!chosen)
        chosen = hasPointer() ? ByPointer(ordered) : (ordered.empty() ? std::nullopt : std::optional(ordered.front()));

    next = OfferStartUpDataRaw();
    for (const auto& offer : ordered) next.offerList.push_back(offer.id);
    const auto& ids = next.offerList;
    // The pointer goes to the offer after the chosen one and wraps at the end: with A, B, C,
    // choosing B stores C and choosing C stores A.
    if (!ids.empty()) {
        const auto at = chosen ? std::ranges::find(ids, chosen->id) : ids.end();
        if (!chosen)
            next.pointer = ids.front();
        else if (at != ids.end())
            next.pointer = std::next(at) == ids.end() ? ids.front() : *std::next(at);
    }
    // History is kept only for offers that still run, so it does not grow with ended ones, and an
    // offer that comes back later can again be shown as nearly ending.
    for (const auto& shown : raw().history)
        if (shown && FindActive(active, shown->offerId)) next.history.push_back(shown);
    if (chosen) {
        auto latest = Engine::New<OfferStartUpDataRaw::HistoryShown>();
        latest->offerId = chosen->id;
        latest->timeTillEnd = chosen->remainingSeconds;
        next.history.push_back(latest);
    }
    return chosen;
}

}  // namespace Kelvo
