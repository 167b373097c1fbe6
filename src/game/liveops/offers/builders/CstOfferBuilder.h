/*
 * Presents a server record through the builder interface, so that templates and the offers made
 * from them need not know where an offer came from. Most getters read straight from the record,
 * while canGenerateNow also depends on the clock and on the player's last trigger, so its answer
 * can change between two calls.
 */
#pragma once
#include "game/liveops/offers/StoreOffer.h"
#include "game/liveops/offers/builders/IOfferBuilder.h"

namespace Kelvo::Offers {

/// An offer the server deals: it may be made only inside its own window, and without triggers runs exactly in it.
class CstOfferBuilder : public IOfferBuilder {
public:
    CstOfferBuilder(Engine::Ref<OfferDataRaw> record, Engine::Ref<PlayerOffersData> states, StoreOffer::Clock clock);

    const std::string& id() const override { return m_Record->offerId; }
    const std::string& subGroup() const override { return m_Record->baseId; }
    const std::string& type() const override { return m_Record->type; }
    const std::string& storeId() const override { return m_Record->storeId; }
    const std::string& storeId2() const override { return m_Record->storeId2; }
    const std::string& bigImage() const override { return m_Record->bigImageId; }
    const std::string& group() const override { return m_Record->group; }
    int32_t tier() const override { return m_Record->tier; }
    // Converted from the record's hours on each call; canGenerateNow adds it to the last trigger's
    // time.
    int32_t durationSeconds() const override { return HoursToSeconds(m_Record->duration); }
    int32_t delaySeconds() const override { return HoursToSeconds(m_Record->delay); }
    int32_t stockLimit() const override { return m_Record->stockLimit; }
    bool canGenerateNow() const override;
    // Above 0 it caps how long a triggered offer can still be made; 0 or less leaves the record's
    // own end in force.
    int64_t purchasableTillTimeStamp() const override { return m_Record->purchasableTillTimestamp; }
    Engine::Ref<StoreOffer> GenerateOffer() const override;
    std::vector<OfferTriggerInfo> GetTriggerInfos() const override;
    std::string ToString() const override;

protected:
    const std::string& previousStoreId() const override { return m_Record->previousStoreId; }
    const std::string& previousStoreId2() const override { return m_Record->previousStoreId2; }

private:
    // Handed on to each generated offer rather than copied, so a change to it would show in all of
    // them.
    Engine::Ref<OfferDataRaw> m_Record;
    Engine::Ref<PlayerOffersData> m_States;
    StoreOffer::Clock m_Clock;
};

}  // namespace Kelvo::Offers
