/*
 * Reads a plan's figures from its config row at each call, so the row must not be null. The price
 * is looked up in the purchase hub each time too, so an offer made before the store started shows
 * its price once the hub has it. Buying only passes the store id on to the daily gold manager.
 */
#include "game/liveops/dailygold/DailyGoldOffer.h"

#include "framework/server/purchases/IBillingService.h"
#include "game/liveops/dailygold/DailyGoldManager.h"
#include "game/liveops/store/KelvoIAPManager.h"
#include "game/model/tables/store/DailyGoldConfig.h"

namespace Kelvo {

DailyGoldOffer::DailyGoldOffer(Engine::Ref<KelvoIAPManager> iapManager, Engine::Ref<DailyGoldManager> manager,
                               Engine::Ref<DailyGoldConfigRow> row)
    : m_KelvoIapManager(std::move(iapManager)), m_DailyGoldManager(std::move(manager)), m_Config(std::move(row)) {}

int32_t DailyGoldOffer::gold() const { return m_Config->gold(); }
int32_t DailyGoldOffer::days() const { return m_Config->days(); }
int32_t DailyGoldOffer::save() const { return m_Config->save(); }
int32_t DailyGoldOffer::vipPoints() const { return m_Config->vipPoints(); }
const std::string& DailyGoldOffer::id() const { return m_Config->ID(); }
const std::string& DailyGoldOffer::storeId() const { return m_Config->storeId(); }

bool DailyGoldOffer::isProductInfoLoaded() const {
    // The store logs an error for a price asked before it started.
    return m_KelvoIapManager && m_KelvoIapManager->isInitialized() &&
           m_KelvoIapManager->GetProductInformation(storeId()) != nullptr;
}

// The check covers a missing hub, a hub not started and an unknown product, so the lookup below
// can be dereferenced.
std::string DailyGoldOffer::formattedPrice() const {
    if (!isProductInfoLoaded()) return "?";
    return m_KelvoIapManager->GetProductInformation(storeId())->localizedPriceString;
}

// Without a manager the call does nothing.
void DailyGoldOffer::Buy() const {
    if (m_DailyGoldManager) m_DailyGoldManager->Purchase(storeId());
}

}  // namespace Kelvo
