/*
 * Decides from stored trigger and purchase times whether an offer runs, sleeps or may fire, and
 * keeps the tier of each offer group. Offer access goes through Entry, which creates a missing
 * record, so even a plain query can add an entry to the player's data; this is why the getters are
 * not const.
 */
#include "game/model/data/store/PlayerOffersData.h"

#include <algorithm>

namespace Kelvo {

Offers::OfferPurchasesDataRaw& PlayerOffersData::Entry(const std::string& offerId) {
    auto& entry = rawData().offersData[offerId];
    if (!entry) entry = Engine::New<Offers::OfferPurchasesDataRaw>();
    return *entry;
}

// With a trigger at 1000, a duration of 600, a delay of 2000 and no cap, the offer runs from 1000
// to 1599, sleeps from 1600 to 2999 and may fire from 3000. A cap of 1300 starts the sleep at 1300
// instead. The delay counts from the trigger, so one no longer than the duration adds no sleep
// after a full window.
PlayerOffersData::OfferState PlayerOffersData::GetState(const std::string& offerId, int64_t now, const Window& window) {
    const auto& entry = Entry(offerId);
    const int64_t triggered = entry.triggered;
    const int64_t uncappedEnd = triggered + window.durationSeconds;
    const int64_t end = window.purchasableTill > 0 ? std::min(uncappedEnd, window.purchasableTill) : uncappedEnd;
    // The stock is counted over the whole running window, also when a cap ends it early.
    const auto bought =
        std::ranges::count_if(entry.timestamps, [&](int64_t time) { return time >= triggered && time <= uncappedEnd; });
    // A stock limit below 1 means unlimited purchases.
    if (now >= triggered && now < end)
        return window.stockLimit < 1 || bought < window.stockLimit ? OfferState::Triggered : OfferState::Sleep;
    if (now >= end && now < triggered + window.delaySeconds) return OfferState::Sleep;
    return OfferState::Before;
}

// A new trigger clears the expired flag but keeps the shown flag and all the purchase times.
void PlayerOffersData::RecordOfferTriggerTime(const std::string& offerId, int64_t timestamp) {
    auto& entry = Entry(offerId);
    entry.triggered = timestamp;
    entry.expired = false;
}

int32_t PlayerOffersData::GetOfferPurchaseCount(const std::string& offerId) {
    return static_cast<int32_t>(Entry(offerId).timestamps.size());
}

int32_t PlayerOffersData::GetOfferPurchaseCountAfterTrigger(const std::string& offerId) {
    const auto& entry = Entry(offerId);
    return static_cast<int32_t>(
        std::ranges::count_if(entry.timestamps, [&](int64_t time) { return time > entry.triggered; }));
}

void PlayerOffersData::RecordOfferPurchaseTime(const std::string& offerId, int64_t timestamp) {
    Entry(offerId).timestamps.push_back(timestamp);
}

int32_t PlayerOffersData::GetGroupTier(const std::string& group) {
    if (group.empty()) return 1;
    auto [tier, added] = rawData().groupTiersData.try_emplace(group, 1);
    return tier->second;
}

void PlayerOffersData::IncrementGroupTier(const std::string& group) {
    if (group.empty()) return;
    // GetGroupTier stores 1 for a new group first, so its first increment gives 2.
    rawData().groupTiersData[group] = GetGroupTier(group) + 1;
}

}  // namespace Kelvo
