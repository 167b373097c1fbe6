/*
 * Keeps one prize on offer per player and pays it into the wallet when the ad's claim names the
 * same amount. Offer overwrites the stored amount, so a later spin that offers 0 also withdraws a
 * prize not yet claimed.
 */
#include "local/server/exchange/SpinDoubleAdReward.h"

#include "game/model/records/core/WalletDataRaw.h"
#include "local/server/missions/MissionForms.h"
#include "local/server/missions/PlayerRecords.h"
#include "local/server/players/PlayerSections.h"

namespace Kelvo::Local {

namespace {

// The prize on offer; it is no section of the player data.
constexpr const char* kOfferKey = "exchangeAdOffer";

int32_t Offered(EndpointCall& call) {
    const auto stored = PlayerSections::Read(call.database, call.playerId, kOfferKey);
    const Engine::Json* amount = stored ? stored->Find("amount") : nullptr;
    // No stored offer reads as 0, which Claim refuses.
    return amount ? static_cast<int32_t>(amount->AsInt()) : 0;
}

}  // namespace

void SpinDoubleAdReward::Offer(EndpointCall& call, int32_t prize) {
    Engine::Json offer = Engine::Json::Object();
    offer["amount"] = prize;
    PlayerSections::Write(call.database, call.playerId, kOfferKey, offer);
}

int SpinDoubleAdReward::Claim(EndpointCall& call, const Engine::Json& fields) {
    const auto amount = MissionForms::Int(MissionForms::Text(fields, "amount"));
    const int32_t offered = Offered(call);
    // The posted amount only has to match; what is paid comes from the stored offer.
    if (!amount || *amount <= 0 || *amount != offered || MissionForms::Text(fields, "currency") != "Soft")
        return ResultCode::BadRequest;
    auto wallet = PlayerRecords::Load<WalletDataRaw>(call, "wallet");
    wallet->soft += offered;
    PlayerRecords::Store(call, "wallet", *wallet);
    // Clearing the offer makes a second claim fail.
    Offer(call, 0);
    return ResultCode::Success;
}

}  // namespace Kelvo::Local
