#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "game/model/records/store/SaleDataRaw.h"

namespace Kelvo::Sales {

/// A sale as a feature holds it: one bonus type's value, and whether the sale still runs on the server clock.
class Sale : public Engine::Object {
public:
    /// `now` gives the server's time in whole seconds.
    Sale(const SaleDataRaw& raw, SaleBonusType type, std::function<int64_t()> now)
        : m_SaleId(raw.saleId),
          m_LocalizationId(raw.localizationId),
          m_ImageId("Sales/" + raw.imageId),
          m_StartTimestamp(raw.startTimestamp),
          m_EndTimestamp(raw.endTimestamp),
          m_Type(type),
          m_Modifier(raw.ModifierFor(type)),
          m_Now(std::move(now)) {}

    const std::string& saleId() const { return m_SaleId; }
    const std::string& localizationId() const { return m_LocalizationId; }
    const std::string& imageId() const { return m_ImageId; }
    SaleBonusType type() const { return m_Type; }
    bool isDiscount() const { return SaleDataRaw::IsDiscountId(SaleBonusTypeName(m_Type)); }
    float modifier() const { return m_Modifier; }
    /// Unix seconds, server time.
    int64_t endTimestamp() const { return m_EndTimestamp; }
    /// From its start to its end, both included.
    bool isActive() const {
        const int64_t now = m_Now();
        return m_StartTimestamp <= now && now <= m_EndTimestamp;
    }

private:
    std::string m_SaleId;
    std::string m_LocalizationId;
    std::string m_ImageId;
    int64_t m_StartTimestamp = 0;
    int64_t m_EndTimestamp = 0;
    SaleBonusType m_Type = SaleBonusType::GoldStoreBonus;
    float m_Modifier = 0;
    std::function<int64_t()> m_Now;
};

}  // namespace Kelvo::Sales
