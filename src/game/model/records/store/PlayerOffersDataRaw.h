/*
 * Describes what the player has done with offers: a purchase record for each offer id, and a tier
 * number for each offer group. The two maps are independent, one keyed by offer and the other by
 * group, so a change to one does not update the other.
 */
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Kelvo::Offers {

/// The purchase state of one offer.
class OfferPurchasesDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<OfferPurchasesDataRaw>& type) {
        type.Name("Kelvo::Offers::OfferPurchasesDataRaw")
            .IgnoreCase()
            .Field("ts", &OfferPurchasesDataRaw::timestamps)
            .Field("trg", &OfferPurchasesDataRaw::triggered)
            .Field("sh", &OfferPurchasesDataRaw::showed)
            .Field("exp", &OfferPurchasesDataRaw::expired);
    }

    std::vector<int64_t> timestamps;
    // A 64-bit number that starts at 0, not a flag like the two members after it.
    int64_t triggered = 0;
    bool showed = false;
    bool expired = false;
};

/// The player's offer purchases by offer id, and the tiers reached per offer group.
class PlayerOffersDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<PlayerOffersDataRaw>& type) {
        type.Name("Kelvo::Offers::PlayerOffersDataRaw")
            .IgnoreCase()
            .Field("count", &PlayerOffersDataRaw::count)
            .Field("offersData", &PlayerOffersDataRaw::offersData)
            .Field("groupTiersData", &PlayerOffersDataRaw::groupTiersData);
    }

    int32_t count = 0;
    // Look ids up with find: operator[] would insert an entry for an unknown offer and so change
    // the record.
    std::map<std::string, Engine::Ref<Offers::OfferPurchasesDataRaw>> offersData;
    // A missing group and a stored tier 0 are different states, but operator[] turns the first
    // into the second.
    std::map<std::string, int32_t> groupTiersData;
};

}  // namespace Kelvo::Offers
