/*
 * Maps a store id from the request to the player record that holds that store's flag, sets the
 * flag and saves the record within the same call. StoreShown chooses the branch: it does the black
 * market itself, hands both event stores to EventCycleStock, and leaves the rest to small helpers
 * that each load, change and store one record.
 */
#include "game/model/records/competition/ArenaPlayerDataRaw.h"
#include "game/model/records/competition/PlayerVsPlayerDataRaw.h"
#include "game/model/records/progression/DarkZoneDataRaw.h"
#include "game/model/records/store/BlackMarketDataRaw.h"
#include "local/server/alliances/AllianceMembership.h"
#include "local/server/events/EventCycleStock.h"
#include "local/server/missions/MissionForms.h"
#include "local/server/missions/PlayerRecords.h"

// "storeshown": a currency store was opened with news, and keeps its badge off from then on.
namespace Kelvo::Local {

namespace {

// This record is handled as plain Json, so only its "shown" key is set and the other keys go back
// as they were read.
int AllianceStoreShown(EndpointCall& call) {
    Engine::Json record = AllianceMembership::PlayerRecord(call);
    record["shown"] = true;
    AllianceMembership::StoreRecord(call, record);
    return ResultCode::Success;
}

int DarkZoneStoreShown(EndpointCall& call) {
    auto zone = PlayerRecords::Load<DarkZoneDataRaw>(call, "darkZone");
    zone->shown = true;
    PlayerRecords::Store(call, "darkZone", *zone);
    return ResultCode::Success;
}

int ArenaStoreShown(EndpointCall& call) {
    auto arena = PlayerRecords::Load<ArenaPlayerDataRaw>(call, "arenaData");
    arena->shown = true;
    PlayerRecords::Store(call, "arenaData", *arena);
    return ResultCode::Success;
}

int VersusStoreShown(EndpointCall& call) {
    auto versus = PlayerRecords::Load<PVP::PlayerVsPlayerDataRaw>(call, "versusData");
    versus->shown = true;
    PlayerRecords::Store(call, "versusData", *versus);
    return ResultCode::Success;
}

int StoreShown(EndpointCall& call, const Engine::Json& fields) {
    const std::string store = MissionForms::Text(fields, "storeId");
    if (store == "darkzone") return DarkZoneStoreShown(call);
    if (store == "alliancestore") return AllianceStoreShown(call);
    if (store == "arena") return ArenaStoreShown(call);
    // Both event stores share one call; the second argument is true only for
    // "secondaryeventstore".
    if (store == "eventstore" || store == "secondaryeventstore")
        return EventCycleStock::MarkStoreShown(call, store == "secondaryeventstore");
    if (store == "versusstore") return VersusStoreShown(call);
    // An unknown or empty id ends here, before a record is loaded or written.
    if (store != "blackmarket") return ResultCode::BadRequest;
    auto market = PlayerRecords::Load<BlackMarketDataRaw>(call, "blackMarket");
    market->shown = true;
    PlayerRecords::Store(call, "blackMarket", *market);
    return ResultCode::Success;
}

// The comma expression makes the bool true after AddCommand has run, so the command is registered
// while statics are initialised.
const bool registered = (ServerEndpoints::AddCommand("storeshown", StoreShown), true);

}  // namespace

}  // namespace Kelvo::Local
