#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/store/PlayerOffersDataRaw.h"

namespace Kelvo {

/// The player's record of every offer: when it last fired, when it was bought, whether it was shown or expired, and
/// how far each offer group has come through its tiers. The server keeps it; between replies the client changes its
/// own copy as the server does on the offer commands, so that the offers decide locally at once.
class PlayerOffersData : public Tarnwick::Core::DataAccessObject<PlayerOffersData, Offers::PlayerOffersDataRaw> {
public:
    static void Describe(Engine::Type<PlayerOffersData>& type) { type.Name("Kelvo::PlayerOffersData"); }

    /// The order matters: a tier set takes the largest state of its offers.
    enum class OfferState : int32_t { Before = 0, Triggered = 1, Sleep = 2 };

    struct Window {
        int32_t durationSeconds = 0;
        int32_t delaySeconds = 0;
        int32_t stockLimit = 0;
        /// The latest end of any running window; 0 or below: none.
        int64_t purchasableTill = 0;
    };
    /// Running from its last trigger for its duration (capped), asleep once bought out or until its delay from the
    /// trigger has passed, and otherwise free to fire.
    OfferState GetState(const std::string& offerId, int64_t now, const Window& window);

    bool WasShowed(const std::string& offerId) { return Entry(offerId).showed; }
    void SetShowed(const std::string& offerId) { Entry(offerId).showed = true; }
    void SetExpired(const std::string& offerId) { Entry(offerId).expired = true; }
    int64_t GetOfferLastTriggerTimestamp(const std::string& offerId) { return Entry(offerId).triggered; }
    void RecordOfferTriggerTime(const std::string& offerId, int64_t timestamp);
    int32_t GetOfferPurchaseCount(const std::string& offerId);
    /// Purchases strictly later than the last trigger.
    int32_t GetOfferPurchaseCountAfterTrigger(const std::string& offerId);
    void RecordOfferPurchaseTime(const std::string& offerId, int64_t timestamp);
    /// 1 for an empty name; a group without a tier gets 1 stored.
    int32_t GetGroupTier(const std::string& group);
    void IncrementGroupTier(const std::string& group);

private:
    Offers::OfferPurchasesDataRaw& Entry(const std::string& offerId);
};

}  // namespace Kelvo
