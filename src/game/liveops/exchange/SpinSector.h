#pragma once
#include <cstdint>
#include <string>

#include "game/model/records/core/Enums.h"

namespace Kelvo {

/// One sector of the spin wheel: the soft currency it is worth, its chance (0..1) and its rarity.
class SpinSector {
public:
    SpinSector(int32_t amount, float percent, ExchangeRarity rarity)
        : m_Amount(amount), m_Percent(percent), m_Rarity(rarity) {}

    int32_t amount() const { return m_Amount; }
    float percent() const { return m_Percent; }
    ExchangeRarity rarity() const { return m_Rarity; }
    std::string ToString() const;

private:
    int32_t m_Amount;
    float m_Percent;
    ExchangeRarity m_Rarity;
};

}  // namespace Kelvo
