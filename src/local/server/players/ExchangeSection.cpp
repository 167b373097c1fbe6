#include "game/model/records/store/ExchangeDataRaw.h"
#include "local/server/players/PlayerSections.h"

// The exchange: one free spin to begin with.
namespace Kelvo::Local {

namespace {

Engine::Json StartingExchange(const EndpointCall&) {
    ExchangeDataRaw record;
    record.freeSpins = 1;
    return RecordJson(record);
}

const StoredSection exchangeDataSection("exchangeData", StartingExchange);

}  // namespace

}  // namespace Kelvo::Local
