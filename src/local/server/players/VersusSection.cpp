#include "game/model/records/competition/PlayerVsPlayerDataRaw.h"
#include "game/model/tables/versus/PlayerVsPlayerConstants.h"
#include "local/server/config/ServerTables.h"
#include "local/server/players/PlayerSections.h"
#include "local/server/versus/VersusStoreStock.h"

// Versus: not played yet, the bot as fast as the table starts it; the store's slots of the day.
namespace Kelvo::Local {

namespace {

Engine::Json StartingVersus(const EndpointCall& call) {
    PVP::PlayerVsPlayerDataRaw record;
    const auto start =
        ServerTables(call.database).Row<PlayerVsPlayerConstants>(PlayerVsPlayerConstants::Ids::HandicapStart);
    record.handicap = start ? static_cast<int32_t>(start->floatValue()) : 0;
    return RecordJson(record);
}

bool AmendVersus(EndpointCall& call, PVP::PlayerVsPlayerDataRaw& record) {
    return VersusStoreStock::RefillForTheDay(call, record);
}

const AmendedSection<PVP::PlayerVsPlayerDataRaw> versusDataSection("versusData", StartingVersus, AmendVersus);

}  // namespace

}  // namespace Kelvo::Local
