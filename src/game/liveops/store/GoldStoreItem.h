#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Kelvo {

class GoldStoreConfigRow;
class KelvoIAPManager;
namespace Sales {
class SalesManager;
}

/// One gold pack of the gold store: its row of "GoldStoreConfig" and what the gold tab shows of it. What a purchase
/// grants comes from the server's reply, never from here.
class GoldStoreItem : public Engine::Object {
public:
    GoldStoreItem(Engine::Ref<KelvoIAPManager> store, Engine::Ref<Sales::SalesManager> sales,
                  Engine::Ref<GoldStoreConfigRow> row)
        : m_Store(std::move(store)), m_Sales(std::move(sales)), m_Row(std::move(row)) {}

    const std::string& id() const;
    const std::string& storeId() const;
    int32_t hardCurrency() const;
    int32_t freeHardCurrency() const;
    int32_t totalHardCurrency() const { return hardCurrency() + freeHardCurrency(); }
    /// The free gold as a share of the bought gold.
    float freePercentage() const;
    int32_t vipPoints() const;
    bool isHot() const;
    bool isProductInfoLoaded() const;
    /// The store's price text, or "?" while the store has not described the product.
    std::string price() const;
    /// Never bought: its first purchase pays double.
    bool isDoubleBonusFirstPurchase() const;

private:
    Engine::Ref<KelvoIAPManager> m_Store;
    Engine::Ref<Sales::SalesManager> m_Sales;
    Engine::Ref<GoldStoreConfigRow> m_Row;
};

}  // namespace Kelvo
