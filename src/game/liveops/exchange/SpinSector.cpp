#include "game/liveops/exchange/SpinSector.h"

#include "engine/core/Log.h"

namespace Kelvo {

const char* ExchangeRarityName(ExchangeRarity rarity) {
    switch (rarity) {
        case ExchangeRarity::Rare:
            return "Rare";
        case ExchangeRarity::Epic:
            return "Epic";
        case ExchangeRarity::Legendary:
            return "Legendary";
        default:
            return "Common";
    }
}

std::string SpinSector::ToString() const {
    return fmt::format("{} with amount {} and percentage {:.2f}%", ExchangeRarityName(m_Rarity), m_Amount,
                       m_Percent * 100.0f);
}

}  // namespace Kelvo
