#pragma once
#include <cstdint>
#include <string_view>

#include "game/model/records/core/Enums.h"

namespace Kelvo {

/// What a crate promises to hold at least, as its shop button hints: a tier, an element or a faction.
class CrateGuaranteed {
public:
    enum class Type : int32_t { None = 0, Tier = 1, Element = 2, Faction = 3 };

    CrateGuaranteed() = default;
    /// A whole number is a tier, then an element's or a faction's name; any other text promises nothing.
    explicit CrateGuaranteed(std::string_view text);

    Type type = Type::None;
    int32_t tier = 0;
    ElementType element = ElementType::None;
    Faction faction = Faction::None;
};

}  // namespace Kelvo
