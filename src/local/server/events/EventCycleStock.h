#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/Json.h"
#include "game/model/records/store/EventCyclesDataRaw.h"
#include "local/server/ServerEndpoints.h"

namespace Kelvo::Local {

/// The two event cycles' stores as the server stocks them. A new cycle starts with fresh slots and both flags
/// unseen, and the tokens left from the cycle before turn into soft currency at the `PlayerConstants` ratio.
class EventCycleStock {
public:
    static constexpr const char* kSection = "eventCyclesData";

    /// The slots a cycle's store starts with: the primary store sells for primary tokens, the seasonal one for its
    /// own; one slot of each is priced in gold.
    static std::vector<Engine::Ref<EventCycleStoreItemRaw>> Slots(bool secondary);
    /// Brings the player's record to the cycles running now; true when it changed. A conversion of tokens writes
    /// the wallet, and the wallet of `playerData` too when the reply holds it already.
    static bool Renew(EndpointCall& call, EventCyclesDataRaw& record, Engine::Json& playerData);
    /// The player's record, renewed for the running cycles and stored when that changed it.
    static EventCyclesDataRaw Load(EndpointCall& call, Engine::Json& playerData);
    static EventCyclesDataRaw Load(EndpointCall& call);
    static void Store(EndpointCall& call, const EventCyclesDataRaw& record);
    /// "storeshown" of a cycle's store: its badge stays off for the rest of the cycle.
    static int MarkStoreShown(EndpointCall& call, bool secondary);
};

}  // namespace Kelvo::Local
