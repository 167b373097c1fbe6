/*
 * Reads one gold pack from its config row on each call and asks the store and the sales manager
 * for what may change meanwhile, so nothing shown here is cached.
 */
#include "game/liveops/store/GoldStoreItem.h"

#include "framework/server/purchases/IBillingService.h"
#include "game/liveops/sales/SalesManager.h"
#include "game/liveops/store/KelvoIAPManager.h"
#include "game/model/tables/store/GoldStoreConfig.h"

namespace Kelvo {

const std::string& GoldStoreItem::id() const { return m_Row->ID(); }
const std::string& GoldStoreItem::storeId() const { return m_Row->storeId(); }
int32_t GoldStoreItem::hardCurrency() const { return m_Row->gold(); }
int32_t GoldStoreItem::freeHardCurrency() const { return m_Row->freeGold(); }
int32_t GoldStoreItem::vipPoints() const { return m_Row->vipPoints(); }
bool GoldStoreItem::isHot() const { return m_Row->hot(); }

float GoldStoreItem::freePercentage() const {
    // A pack without bought gold would divide by zero, so it counts as 0; 500 bought and 100 free
    // give 0.2.
    return hardCurrency() == 0 ? 0.f : static_cast<float>(freeHardCurrency()) / static_cast<float>(hardCurrency());
}

// Asked every frame by the gold tab, so the store's readiness is tested first: before it, asking logs an error.
bool GoldStoreItem::isProductInfoLoaded() const {
    return m_Store && m_Store->isInitialized() && m_Store->GetProductInformation(storeId());
}

std::string GoldStoreItem::price() const {
    // This test also covers a null store and missing product information, which is why the next
    // line can dereference both.
    if (!isProductInfoLoaded()) return "?";
    return m_Store->GetProductInformation(storeId())->localizedPriceString;
}

bool GoldStoreItem::isDoubleBonusFirstPurchase() const { return m_Sales && m_Sales->HasFirstPurchaseDoubleBonus(id()); }

}  // namespace Kelvo
