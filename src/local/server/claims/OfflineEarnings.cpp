#include "local/server/claims/OfflineEarnings.h"

#include "game/model/records/core/WalletDataRaw.h"
#include "local/server/missions/MissionForms.h"
#include "local/server/missions/PlayerRecords.h"

namespace Kelvo::Local {

void OfflineEarnings::Credit(EndpointCall& call) {
    const std::optional<int32_t> amount = MissionForms::Int(call.Field("offlineSoftCurrency"));
    if (!amount || *amount <= 0) return;
    auto wallet = PlayerRecords::Load<WalletDataRaw>(call, "wallet");
    wallet->soft += *amount;
    PlayerRecords::Store(call, "wallet", *wallet);
}

}  // namespace Kelvo::Local
