/*
 * Finds the catalyst one tier up by raising the number inside its id: "CatalystTier2Fire" gives
 * "CatalystTier3Fire" and tier 3.
 */
#include "local/server/economy/CatalystIds.h"

#include <charconv>
#include <string_view>

namespace Kelvo::Local {

std::optional<CatalystIds::Catalyst> CatalystIds::NextTier(const std::string& id) {
    constexpr std::string_view prefix = "CatalystTier";
    if (!std::string_view(id).starts_with(prefix)) return std::nullopt;
    const char* digits = id.data() + prefix.size();
    int32_t tier = 0;
    auto [end, error] = std::from_chars(digits, id.data() + id.size(), tier);
    const std::string_view element(end, static_cast<size_t>(id.data() + id.size() - end));
    // Refuses an id with no number, one too large for the type, a tier below 1, or nothing after
    // the digits.
    if (error != std::errc() || end == digits || element.empty() || tier < 1) return std::nullopt;
    return Catalyst{std::string(prefix) + std::to_string(tier + 1) + std::string(element), tier + 1};
}

}  // namespace Kelvo::Local
