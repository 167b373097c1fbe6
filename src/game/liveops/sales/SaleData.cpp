/*
 * Splits a reply's sales into the full list and the valid ones, and finds when a valid one next
 * starts or ends.
 */
#include "game/liveops/sales/SaleData.h"

#include <limits>

#include "engine/core/Log.h"
#include "game/liveops/sales/SalesManager.h"

namespace Kelvo::Sales {

namespace {

// Does not stop at the first unknown id, so each one is logged; a sale without bonuses passes.
bool KnowsEveryBonus(const SaleDataRaw& sale) {
    bool known = true;
    for (const auto& [id, bonus] : sale.bonuses) {
        if (SalesManager::IsKnownBonusId(id)) continue;
        Engine::Log::Error("Sales Sale \"{}\" offers an unknown type of bonus \"{}\".", sale.saleId, id);
        known = false;
    }
    return known;
}

}  // namespace

void SaleData::Load(std::vector<Engine::Ref<SaleDataRaw>> sales) {
    m_Loaded = true;
    m_Raw = std::move(sales);
    m_Valid.clear();
    for (const auto& sale : m_Raw) {
        // Null sales and blank ids stay in the raw list only.
        if (!sale || sale->saleId.find_first_not_of(" \t\r\n") == std::string::npos) continue;
        // A repeated id keeps the later sale.
        if (KnowsEveryBonus(*sale)) m_Valid[sale->saleId] = sale;
    }
}

// With now at 100, a sale from 50 to 100 and one from 120 to 300 give 120.
int64_t SaleData::NearestChange(int64_t now) const {
    int64_t nearest = std::numeric_limits<int64_t>::max();
    for (const auto& [id, sale] : m_Valid)
        for (const int64_t change : {sale->startTimestamp, sale->endTimestamp})
            if (change > now && change < nearest) nearest = change;
    return nearest;
}

}  // namespace Kelvo::Sales
