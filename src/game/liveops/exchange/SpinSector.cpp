/*
 * Turns a sector into readable text, scaling its share from a fraction, so 0.147 prints as 14.70%.
 */
#include "game/liveops/exchange/SpinSector.h"

#include "engine/core/Log.h"

namespace Kelvo {

std::string SpinSector::ToString() const {
    return fmt::format("{} with amount {} and percentage {:.2f}%",
                       Engine::TypeOf<ExchangeRarity>().EnumName(static_cast<int64_t>(m_Rarity)), m_Amount,
                       m_Percent * 100.0f);
}

}  // namespace Kelvo
