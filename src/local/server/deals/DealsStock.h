#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/model/records/store/DealsDataRaw.h"

namespace Kelvo::Local {

struct EndpointCall;

/// The server's own table of deals: what each slot of the daily, weekly and monthly store gives, its store product
/// (none for a free slot), its limit and its requirements. A store is dealt anew, its purchases at 0, when its
/// period ends: the daily one at the player's midnight, the weekly and monthly ones at their end time.
class DealsStock {
public:
    static std::vector<Engine::Ref<DealItemRaw>> Slots(const std::string& store);
    /// Deals every store whose period has ended; gives whether the record changed.
    static bool Renew(EndpointCall& call, DealsDataRaw& deals);
    /// The store's list of slots by its name; none for an unknown name.
    static std::vector<Engine::Ref<DealItemRaw>>* Store(DealsDataRaw& deals, const std::string& store);
};

}  // namespace Kelvo::Local
