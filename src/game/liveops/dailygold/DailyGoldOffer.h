#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Kelvo {

class DailyGoldConfigRow;
class DailyGoldManager;
class KelvoIAPManager;

/// One daily-gold plan of "DailyGoldConfig" with its store price, as the plan cards show it.
class DailyGoldOffer : public Engine::Object {
public:
    DailyGoldOffer(Engine::Ref<KelvoIAPManager> iapManager, Engine::Ref<DailyGoldManager> manager,
                   Engine::Ref<DailyGoldConfigRow> row);

    int32_t gold() const;
    int32_t days() const;
    int32_t save() const;
    int32_t vipPoints() const;
    int32_t totalGold() const { return days() * gold(); }
    const std::string& id() const;
    const std::string& storeId() const;
    /// The store's price text, or "?" while the store has none.
    std::string formattedPrice() const;
    bool isProductInfoLoaded() const;
    void Buy() const;

private:
    Engine::Ref<KelvoIAPManager> m_KelvoIapManager;
    Engine::Ref<DailyGoldManager> m_DailyGoldManager;
    Engine::Ref<DailyGoldConfigRow> m_Config;
};

}  // namespace Kelvo
