#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "game/model/records/store/StoreItemRaw.h"

namespace Kelvo::Local {

/// The goods the server's black market sells: every restock lays out the same slots, each priced and limited
/// here, so a purchase is checked against this table and never against what the client posted.
class BlackMarketStock {
public:
    /// A fresh set of slots, none bought.
    static std::vector<Engine::Ref<BlackMarketStoreItemRaw>> Slots();
};

}  // namespace Kelvo::Local
