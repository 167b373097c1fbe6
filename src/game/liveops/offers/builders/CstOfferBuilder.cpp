/*
 * Builds offers from a server record, which the builder and the offers it generates share. The
 * record's own window decides when an offer may be made, and triggers can give the generated offer
 * a different one.
 */
#include "game/liveops/offers/builders/CstOfferBuilder.h"

#include <algorithm>

#include "engine/data/JsonSerializer.h"
#include "game/liveops/offers/builders/OfferWindow.h"
#include "game/model/data/store/PlayerOffersData.h"

namespace Kelvo::Offers {

CstOfferBuilder::CstOfferBuilder(Engine::Ref<OfferDataRaw> record, Engine::Ref<PlayerOffersData> states,
                                 StoreOffer::Clock clock)
    : m_Record(std::move(record)), m_States(std::move(states)), m_Clock(std::move(clock)) {}

bool CstOfferBuilder::canGenerateNow() const {
    const int64_t now = m_Clock();
    int64_t expiry = m_Record->triggerableEndTime;
    const int64_t triggered = m_States->GetOfferLastTriggerTimestamp(id());
    // Only a trigger later than the window's start counts, so one from an earlier run changes
    // nothing. With a window of 1000 to 2000, a trigger at 1900, a duration of 3600 and a purchase
    // limit of 5000, expiry becomes min(5500, 5000) = 5000.
    if (m_Record->purchasableTillTimestamp > 0 && triggered > m_Record->triggerableStartTime)
        expiry = std::min(triggered + durationSeconds(), m_Record->purchasableTillTimestamp);
    return now >= m_Record->triggerableStartTime && now < expiry;
}

Engine::Ref<StoreOffer> CstOfferBuilder::GenerateOffer() const {
    auto offer = Engine::New<StoreOffer>(m_Record, m_States, m_Clock);
    // Without triggers the offer keeps the window its constructor read from the record.
    if (m_Record->triggers.empty()) return offer;
    const auto [start, end] = TriggeredWindow(*this, *m_States, m_Clock());
    // Set on the offer, since writing to the shared record would shift the window canGenerateNow
    // tests.
    offer->SetTimes(start, end);
    return offer;
}

std::vector<OfferTriggerInfo> CstOfferBuilder::GetTriggerInfos() const {
    std::vector<OfferTriggerInfo> infos;
    // Null entries of the list are skipped.
    for (const auto& trigger : m_Record->triggers)
        if (trigger) infos.push_back({trigger->type, trigger->x, trigger->y, m_Record->minPlayerLevel});
    return infos;
}

std::string CstOfferBuilder::ToString() const { return Engine::JsonSerializer::ToText(*m_Record); }

}  // namespace Kelvo::Offers
