/*
 * Rebuilds the slots of the three stores and their row layout from the raw record on each load,
 * and answers time and notification questions from them. SetServices has to run before a load,
 * since Build copies the services into each slot it makes. A load replaces the slot objects, so a
 * slot is found again later by its store, index and product through FindSlot.
 */
#include "game/liveops/deals/DealsData.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "game/model/data/core/ServerTime.h"

namespace Kelvo {

KELVO_REGISTER(DealsData);

void DealsData::SetServices(DealItem::Services services, Engine::Ref<ServerTime> clock) {
    m_Services = std::move(services);
    m_Clock = std::move(clock);
}

void DealsData::OnLoaded() {
    DataAccessObject::OnLoaded();
    m_DailyDeals = Build(raw().daily, daily);
    m_WeeklyDeals = Build(raw().weekly, weekly);
    m_MonthlyDeals = Build(raw().monthly, monthly);
    Engine::Log::Info("Deals loaded daily: {} weekly: {} monthly: {}", m_DailyDeals.size(), m_WeeklyDeals.size(),
                      m_MonthlyDeals.size());
    // Laid out last, because the rows refer to the slots built just above.
    m_GuiData = {CreateGuiStore(m_DailyDeals), CreateGuiStore(m_WeeklyDeals), CreateGuiStore(m_MonthlyDeals)};
}

std::vector<Engine::Ref<DealItem>> DealsData::Build(const std::vector<Engine::Ref<DealItemRaw>>& slots,
                                                    const char* store) const {
    std::vector<Engine::Ref<DealItem>> deals;
    // A null slot is skipped without closing the gap: if slot 1 is null, the others keep indexes 0
    // and 2, the places a purchase is sent with.
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i]) deals.push_back(Engine::New<DealItem>(slots[i], store, static_cast<int32_t>(i), m_Services));
    return deals;
}

std::vector<Engine::Ref<DealRecordData>> DealsData::CreateGuiStore(const std::vector<Engine::Ref<DealItem>>& deals) {
    std::vector<Engine::Ref<DealRecordData>> rows;
    for (size_t i = 0; i < deals.size();) {
        // The end test must come before the look at the next slot. For single, single, multiple,
        // single the rows are slots 0 and 1 together, then 2 alone, then 3 alone.
        const bool alone = deals[i]->isMultiple() || i + 1 == deals.size() || deals[i + 1]->isMultiple();
        if (alone) {
            rows.push_back(Engine::New<DealRecordData>(deals[i]));
            i += 1;
        } else {
            rows.push_back(Engine::New<DealRecordData>(deals[i], deals[i + 1]));
            i += 2;
        }
    }
    return rows;
}

Engine::Ref<DealItem> DealsData::FindSlot(const std::string& storeId, int32_t slotIndex,
                                          const std::string& inAppId) const {
    for (const auto* deals : {&m_DailyDeals, &m_WeeklyDeals, &m_MonthlyDeals})
        for (const auto& deal : *deals)
            if (deal->storeId() == storeId && deal->slotIndex() == slotIndex && deal->inAppId() == inAppId) return deal;
    return {};
}

int64_t DealsData::now() const { return m_Clock ? static_cast<int64_t>(std::floor(m_Clock->currentTimeStamp())) : 0; }

int32_t DealsData::dailyTimeRemaining() const { return m_Clock ? m_Clock->timeTillMidnight() : 0; }

// Falls below 0 once the week's end has passed.
int32_t DealsData::weeklyTimeRemaining() const { return static_cast<int32_t>(raw().endWeeklyTimestamp - now()); }

int32_t DealsData::monthlyTimeRemaining() const { return static_cast<int32_t>(raw().endMonthlyTimestamp - now()); }

bool DealsData::HasNotification(const std::vector<Engine::Ref<DealItem>>& deals) {
    return std::ranges::any_of(deals, [](const Engine::Ref<DealItem>& deal) { return deal->hasRedNotification(); });
}

}  // namespace Kelvo
