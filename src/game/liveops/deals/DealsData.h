#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/liveops/deals/DealItem.h"
#include "game/model/records/store/DealsDataRaw.h"

namespace Kelvo {

class ServerTime;

/// The data model of the player's record: the daily, weekly and monthly deals, each store's slots in the server's
/// order and laid out in the deals tab's rows.
class DealsData : public Tarnwick::Core::DataAccessObject<DealsData, DealsDataRaw> {
public:
    static void Describe(Engine::Type<DealsData>& type) { type.Name("Kelvo::DealsData"); }
    static constexpr const char* daily = "daily";
    static constexpr const char* weekly = "weekly";
    static constexpr const char* monthly = "monthly";

    void SetServices(DealItem::Services services, Engine::Ref<ServerTime> clock);

    const std::vector<Engine::Ref<DealItem>>& dailyDeals() const { return m_DailyDeals; }
    const std::vector<Engine::Ref<DealItem>>& weeklyDeals() const { return m_WeeklyDeals; }
    const std::vector<Engine::Ref<DealItem>>& monthlyDeals() const { return m_MonthlyDeals; }
    /// The rows of the daily, weekly and monthly store.
    const std::array<std::vector<Engine::Ref<DealRecordData>>, 3>& guiData() const { return m_GuiData; }

    /// The slot now at a store's place, while it still sells that product; none once a new period dealt another.
    Engine::Ref<DealItem> FindSlot(const std::string& storeId, int32_t slotIndex, const std::string& inAppId) const;

    int32_t dailyTimeRemaining() const;
    int32_t weeklyTimeRemaining() const;
    int32_t monthlyTimeRemaining() const;
    bool hasDailyNotification() const { return HasNotification(m_DailyDeals); }
    bool hasWeeklyNotification() const { return HasNotification(m_WeeklyDeals); }
    bool hasMonthlyNotification() const { return HasNotification(m_MonthlyDeals); }

    /// Single-reward slots pair up in order; a slot of several rewards, or one without a single partner after it,
    /// takes a row alone.
    static std::vector<Engine::Ref<DealRecordData>> CreateGuiStore(const std::vector<Engine::Ref<DealItem>>& deals);

protected:
    void OnLoaded() override;

private:
    std::vector<Engine::Ref<DealItem>> Build(const std::vector<Engine::Ref<DealItemRaw>>& slots,
                                             const char* store) const;
    int64_t now() const;
    static bool HasNotification(const std::vector<Engine::Ref<DealItem>>& deals);

    DealItem::Services m_Services;
    Engine::Ref<ServerTime> m_Clock;
    std::vector<Engine::Ref<DealItem>> m_DailyDeals;
    std::vector<Engine::Ref<DealItem>> m_WeeklyDeals;
    std::vector<Engine::Ref<DealItem>> m_MonthlyDeals;
    std::array<std::vector<Engine::Ref<DealRecordData>>, 3> m_GuiData;
};

}  // namespace Kelvo
