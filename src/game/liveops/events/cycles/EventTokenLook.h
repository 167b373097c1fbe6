#pragma once
#include <optional>
#include <string>

#include "game/model/wallet/CurrencyType.h"

namespace Kelvo {

class EventCycleManager;

/// How an event token of the running cycles is named and drawn: the faction month's token after its faction, the
/// season's after its theme.
struct EventTokenLook {
    std::string nameId;
    std::string notEnoughTitleId;
    std::string notEnoughTextId;
    std::string listTitleId;
    /// The faction's icon beside the month's token; empty for the season's.
    std::string factionIcon;
    /// The season's own token sprite; empty for the month's, which keeps the plain token.
    std::string tokenSprite;

    /// The look of a token; none for another currency, or without its running cycle.
    static std::optional<EventTokenLook> Of(CurrencyType type, const EventCycleManager* cycles);
};

}  // namespace Kelvo
