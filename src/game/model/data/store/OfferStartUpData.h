#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/store/OfferStartUpDataRaw.h"

namespace Kelvo {

/// The player's record of the offers shown at start-up: the queue of offers presented after firing, whose turn is
/// next, and what was shown with how long it had left.
class OfferStartUpData : public Tarnwick::Core::DataAccessObject<OfferStartUpData, OfferStartUpDataRaw> {
public:
    static void Describe(Engine::Type<OfferStartUpData>& type) { type.Name("Kelvo::OfferStartUpData"); }

    /// A running offer as the start-up sees it.
    struct Active {
        std::string id;
        int32_t remainingSeconds = 0;
    };
    static constexpr int32_t kNearlyEndingSeconds = 3600;

    bool hasPointer() const { return !raw().pointer.empty(); }
    bool HasOffer(const std::string& offerId) const;
    void AddOffer(const std::string& offerId) { rawData().offerList.push_back(offerId); }
    /// The queued offers that still run, in queue order, then the other running ones in their own order.
    std::vector<Active> GetOffersFromList(const std::vector<Active>& active) const;
    bool WasShownAsNearlyEnding(const std::string& offerId) const;
    /// The offer for this start-up: one about to end that was not shown so, else the one whose turn it is; and the
    /// record that follows from the choice.
    std::optional<Active> Choose(const std::vector<Active>& active, OfferStartUpDataRaw& next) const;
    void UpdateData(const OfferStartUpDataRaw& next) { rawData() = next; }

private:
    std::optional<Active> ByPointer(const std::vector<Active>& ordered) const;
};

}  // namespace Kelvo
