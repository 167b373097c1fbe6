#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Object.h"

namespace Kelvo::Sales {

/// What a sale changes: a bonus on a purchase, or a discount on its price.
enum class SaleBonusType : int32_t {
    GoldStoreBonus = 0,
    GoldStoreDiscount = 1,
    HeroCrateDiscount = 2,
    BucksWheelBonus = 3,
    BucksWheelDiscount = 4,
    SkillPointsRefillDiscount = 5,
    AddEnergyDiscount = 6,
    ResettingDiscount = 7,
    HeroPowerUpDiscount = 8,
};

/// A running sale: a price factor for a discount, a reward factor for a bonus, until its end on the server clock.
class Sale : public Engine::Object {
public:
    Sale(std::string saleId, bool isDiscount, float modifier, int64_t endTimestamp)
        : m_SaleId(std::move(saleId)), m_IsDiscount(isDiscount), m_Modifier(modifier), m_EndTimestamp(endTimestamp) {}

    const std::string& saleId() const { return m_SaleId; }
    bool isDiscount() const { return m_IsDiscount; }
    float modifier() const { return m_Modifier; }
    /// Unix seconds, server time; 0 for a sale without an end.
    int64_t endTimestamp() const { return m_EndTimestamp; }
    bool isActive() const { return m_IsActive; }
    void SetActive(bool active) { m_IsActive = active; }

private:
    std::string m_SaleId;
    bool m_IsDiscount = true;
    float m_Modifier = 1;
    int64_t m_EndTimestamp = 0;
    bool m_IsActive = true;
};

}  // namespace Kelvo::Sales
