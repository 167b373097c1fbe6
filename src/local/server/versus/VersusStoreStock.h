#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/model/records/competition/PlayerVsPlayerDataRaw.h"

namespace Kelvo::Local {

struct EndpointCall;

/// The goods the server's versus store sells for versus tokens: every day and every restock lays out the same
/// slots, each priced, limited and locked here, so a purchase is checked against this table and never against what
/// the client posted.
class VersusStoreStock {
public:
    /// A fresh set of slots, none bought.
    static std::vector<Engine::Ref<PVP::MultiplayerStoreItemRaw>> Slots();
    /// Lays out the day's slots on the player's first request of a day, or when the record has none, and starts
    /// the day's restocks and ads over; true when it did.
    static bool RefillForTheDay(EndpointCall& call, PVP::PlayerVsPlayerDataRaw& record);
};

}  // namespace Kelvo::Local
