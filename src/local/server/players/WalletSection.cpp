#include "game/model/records/core/WalletDataRaw.h"
#include "local/server/players/PlayerSections.h"

// The currencies: a new player has some soft and premium currency and a few tickets to start with.
namespace Kelvo::Local {

namespace {

Engine::Json StartingWallet(const EndpointCall&) {
    WalletDataRaw record;
    record.soft = 1000;
    record.hard = 100;
    record.quickWinTickets = 5;
    record.arenaTickets = 3;
    return RecordJson(record);
}

const StoredSection walletSection("wallet", StartingWallet);

}  // namespace

}  // namespace Kelvo::Local
