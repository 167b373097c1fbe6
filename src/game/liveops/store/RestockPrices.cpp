/*
 * Reads a store's restock prices from JSON text and picks the one that applies; text that cannot
 * be parsed becomes an empty list, and so a price of 0.
 */
#include "game/liveops/store/RestockPrices.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/data/JsonSerializer.h"

namespace Kelvo {

std::vector<int32_t> RestockPrices::Parse(const std::string& text, const char* store) {
    if (text.empty()) return {};
    try {
        return Engine::JsonSerializer::FromText<std::vector<int32_t>>(text);
    } catch (const std::exception& error) {
        Engine::Log::Exception(error, std::string(store) + "'s restock prices");
        return {};
    }
}

int32_t RestockPrices::After(const std::vector<int32_t>& prices, int32_t done) {
    if (prices.empty()) return 0;
    const int32_t last = static_cast<int32_t>(prices.size()) - 1;
    // With prices 10, 20 and 50, done 1 gives 20, done 7 gives 50.
    return prices[static_cast<size_t>(std::clamp(done, 0, last))];
}

}  // namespace Kelvo
