/*
 * Credits the soft currency that a request reports for offline play to the player's wallet, at
 * most once for a named claim. The amount is checked first, then the claim is noted in a table of
 * the request's database, and after that the wallet record is loaded, raised and stored.
 */
#include "local/server/claims/OfflineEarnings.h"

#include "engine/core/Log.h"
#include "game/model/records/core/WalletDataRaw.h"
#include "local/server/missions/MissionForms.h"
#include "local/server/missions/PlayerRecords.h"

namespace Kelvo::Local {

namespace {

/// Records the claim as credited; false when it already was. The request's transaction holds the record and the
/// credit together, so neither is kept without the other.
bool FirstTime(EndpointCall& call, const std::string& claimId, int32_t amount) {
    // The primary key pairs player with claim id, so two players may send the same id without
    // blocking each other.
    call.database.Execute(
        "CREATE TABLE IF NOT EXISTS offline_claims (player TEXT NOT NULL, claim_id TEXT NOT NULL, amount INTEGER NOT "
        "NULL, credited INTEGER NOT NULL, PRIMARY KEY (player, claim_id))");
    if (call.database.Single("SELECT amount FROM offline_claims WHERE player = ? AND claim_id = ?",
                             {call.playerId, claimId})) {
        Engine::Log::Info("#LocalServer# offline claim {} of player {} was already credited", claimId, call.playerId);
        return false;
    }
    call.database.Execute("INSERT INTO offline_claims (player, claim_id, amount, credited) VALUES (?, ?, ?, ?)",
                          {call.playerId, claimId, std::to_string(amount), std::to_string(call.now)});
    return true;
}

}  // namespace

void OfflineEarnings::Credit(EndpointCall& call) {
    const std::optional<int32_t> amount = MissionForms::Int(call.Field("offlineSoftCurrency"));
    if (!amount || *amount <= 0) return;
    const std::string claimId = call.Field("offlineClaimId");
    // Without a claim id a repeat can't be recognised, so such a request is credited each time.
    // With one, a claim of 50 sent twice raises the wallet by 50: the second pass returns here,
    // before the wallet is loaded.
    if (!claimId.empty() && !FirstTime(call, claimId, *amount)) return;
    auto wallet = PlayerRecords::Load<WalletDataRaw>(call, "wallet");
    wallet->soft += *amount;
    PlayerRecords::Store(call, "wallet", *wallet);
}

}  // namespace Kelvo::Local
