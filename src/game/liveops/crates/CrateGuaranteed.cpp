/*
 * Classifies a hint text by trying each parse in turn and keeping the first that fits.
 */
#include "game/liveops/crates/CrateGuaranteed.h"

#include <charconv>

#include "game/model/parsing/ConfigParsing.h"

namespace Kelvo {

CrateGuaranteed::CrateGuaranteed(std::string_view text) {
    int32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number has to use up the whole text: "5" is tier 5, while "5x" goes on to the name
    // lookups.
    if (!text.empty() && error == std::errc() && end == text.data() + text.size()) {
        type = Type::Tier;
        tier = number;
    } else if ((element = ConfigParsing::GetDamageType(text, false)) != ElementType::None) {
        type = Type::Element;
    } else if ((faction = ConfigParsing::GetFaction(text, false)) != Faction::None) {
        type = Type::Faction;
    }
}

}  // namespace Kelvo
