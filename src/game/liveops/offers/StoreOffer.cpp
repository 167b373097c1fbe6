#include "game/liveops/offers/StoreOffer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/model/data/store/PlayerOffersData.h"

namespace Kelvo::Offers {

StoreOffer::StoreOffer(Engine::Ref<OfferDataRaw> record, Engine::Ref<PlayerOffersData> states, Clock clock)
    : m_Record(std::move(record)), m_States(std::move(states)), m_Clock(std::move(clock)) {
    m_Start = m_Record->triggerableStartTime;
    m_End = m_Record->triggerableEndTime;
}

void StoreOffer::SetTimes(int64_t start, int64_t end) {
    m_Start = start;
    m_End = end;
}

int64_t StoreOffer::remainingSeconds() const { return std::max<int64_t>(0, m_End - m_Clock()); }

int32_t StoreOffer::stockLeft() const {
    if (m_Record->stockLimit < 1) return INT32_MAX;
    return std::max(0, m_Record->stockLimit - m_States->GetOfferPurchaseCountAfterTrigger(id()));
}

bool StoreOffer::isActive() const {
    const int64_t now = m_Clock();
    return now >= m_Start && now < m_End && stockLeft() > 0;
}

bool StoreOffer::wasShowed() const { return m_States->WasShowed(id()); }

Engine::Ref<StoreOffer> StoreOffer::WithTriggers(std::vector<OfferTriggerInfo> triggers) {
    // The triggers of the offer's first generation stay.
    if (m_Triggers.empty()) m_Triggers = std::move(triggers);
    return Engine::Ref<StoreOffer>(this);
}

const std::string& StoreOffer::GetInApp(int store) const {
    if (store == 0) return m_Record->storeId;
    if (store >= 2)
        Engine::Log::Error(
            "#StoreOffer# Please expand GetInApp for more than 2 store variants! (Trying to use variant {})", store);
    return m_Record->storeId2;
}

}  // namespace Kelvo::Offers
