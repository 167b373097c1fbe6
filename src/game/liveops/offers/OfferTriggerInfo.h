#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace Kelvo {

/// One trigger as an offer describes it: the trigger's id, its parameters as texts, and the player level from which
/// it may fire.
struct OfferTriggerInfo {
    std::string id;
    std::string param1;
    std::optional<std::string> param2;
    int32_t minPlayerLevel = 0;
};

}  // namespace Kelvo
