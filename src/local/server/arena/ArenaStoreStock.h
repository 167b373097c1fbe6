#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/model/records/competition/ArenaPlayerDataRaw.h"

namespace Kelvo::Local {

struct EndpointCall;

/// The goods the server's arena store sells for arena tokens: every day and every restock lays out the same slots,
/// each priced and limited here, so a purchase is checked against this table and never against what the client
/// posted.
class ArenaStoreStock {
public:
    /// A fresh set of slots, none bought.
    static std::vector<Engine::Ref<ArenaStoreItemRaw>> Slots();
    /// Lays out the day's slots on the player's first request of a server day, or when the record has none, and
    /// starts the day's restocks and ads over; true when it did.
    static bool RefillForTheDay(EndpointCall& call, ArenaPlayerDataRaw& record);
};

}  // namespace Kelvo::Local
