#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "game/model/records/store/BlackMarketDataRaw.h"
#include "game/model/records/store/StoreItemRaw.h"

namespace Kelvo::Local {

struct EndpointCall;

/// The goods the server's black market sells: every restock lays out the same slots, each priced and limited
/// here, so a purchase is checked against this table and never against what the client posted.
class BlackMarketStock {
public:
    /// A fresh set of slots, none bought.
    static std::vector<Engine::Ref<BlackMarketStoreItemRaw>> Slots();
    /// At the first look of a new day in the player's time: fresh slots, no restocks done and not seen yet.
    /// Whether it changed the record.
    static bool Renew(EndpointCall& call, BlackMarketDataRaw& market);
};

}  // namespace Kelvo::Local
