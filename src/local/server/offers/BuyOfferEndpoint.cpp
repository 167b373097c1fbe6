#include "engine/data/JsonSerializer.h"
#include "game/model/data/store/PlayerOffersData.h"
#include "game/model/records/core/AnalyticsDataRaw.h"
#include "game/model/records/core/WalletDataRaw.h"
#include "local/server/GameServer.h"
#include "local/server/missions/PlayerRecords.h"
#include "local/server/missions/RewardCredits.h"
#include "local/server/offers/ServerOffers.h"
#include "local/server/purchases/StoreProducts.h"
#include "local/server/purchases/StoreReceipts.h"
#include "local/server/store/AllOrNothing.h"

// "buyoffer" sells a running offer once per purchase within its stock: for its own gold price, or for a receipt of
// the phone's store for one of its two products or their price variants. The rewards are the server's own, of the
// variant paid for; the posted price only has to agree with it. The first-purchase bonus alone is claimed for nothing,
// once, and only after a store purchase.
namespace Kelvo::Local {

namespace {

using Rewards = std::vector<Engine::Ref<DatabaseReward>>;

constexpr const char* kFirstPurchaseBonus = "FirstInAppPack";

int Refused(EndpointCall& call, const char* why) {
    call.reply["error"] = why;
    return ResultCode::BadRequest;
}

/// The first-purchase bonus is free, once, after a store purchase that the server accepted.
int ClaimFree(EndpointCall& call, const Offers::OfferDataRaw& offer, PlayerOffersData& states) {
    if (offer.type != kFirstPurchaseBonus) return Refused(call, "the offer is not sold for gold");
    if (call.Field("goldPrice") != "0") return Refused(call, "the bonus is free");
    if (states.GetOfferPurchaseCount(offer.offerId) > 0) return Refused(call, "the bonus was claimed");
    if (PlayerRecords::Load<AnalyticsDataRaw>(call, "analyticsData")->purchaseCount < 1)
        return Refused(call, "the bonus follows a store purchase");
    return ResultCode::Success;
}

int PayWithGold(EndpointCall& call, const Offers::OfferDataRaw& offer, PlayerOffersData& states) {
    if (offer.hardPrice <= 0) return ClaimFree(call, offer, states);
    if (call.Field("goldPrice") != std::to_string(offer.hardPrice))
        return Refused(call, "the price is not the offer's");
    auto wallet = PlayerRecords::Load<WalletDataRaw>(call, "wallet");
    if (wallet->hard < offer.hardPrice) return Refused(call, "not enough gold");
    wallet->hard -= offer.hardPrice;
    PlayerRecords::Store(call, "wallet", *wallet);
    return ResultCode::Success;
}

/// Redeems the receipt for the product it names, when that is one of the offer's; gives the variant bought (0 or
/// 1) or the receipt's code.
int PayAtStore(EndpointCall& call, const Offers::OfferDataRaw& offer, int& variant) {
    const std::string product = call.Field("inAppIdForValidation");
    if (StoreProducts::Matches(call, product, offer.storeId))
        variant = 0;
    else if (StoreProducts::Matches(call, product, offer.storeId2))
        variant = 1;
    else
        return ReceiptCode::WrongProductId;
    const int code = StoreReceipts::Redeem(call.database, call.server.settings().storeKey, call.playerId, product,
                                           call.Field("receipt"));
    if (code != ReceiptCode::Accepted) return code;
    auto analytics = PlayerRecords::Load<AnalyticsDataRaw>(call, "analyticsData");
    auto& bought = analytics->purchases[offer.offerId];
    if (!bought) bought = Engine::New<MoneyPurchaseDataRaw>();
    bought->timestamps.push_back(call.now);
    analytics->purchaseCount += 1;
    PlayerRecords::Store(call, "analyticsData", *analytics);
    return ReceiptCode::Accepted;
}

int BuyOffer(EndpointCall& call) {
    const bool withGold = call.Has("goldPrice");
    // Gold buys only a running offer of its set's current tier within its stock. A paid receipt is granted also
    // when the offer ended while the store's sheet was open or the game was closed: the money is taken.
    const auto offer = ServerOffers::Find(call, call.Field("offerId"), !withGold);
    if (!offer) return Refused(call, "no such offer");
    auto states = ServerOffers::States(call);
    if (withGold && !ServerOffers::IsRunning(*offer, *states, call.now))
        return Refused(call, "the offer is not running");
    if (withGold && !ServerOffers::IsCurrentTier(call, *offer, *states))
        return Refused(call, "the offer is not its set's tier");
    // The price is kept only with the rewards granted.
    AllOrNothing purchase(call.database);
    int variant = 0;
    const int paid = withGold ? PayWithGold(call, *offer, *states) : PayAtStore(call, *offer, variant);
    if (paid == ReceiptCode::GrantedBefore) {
        // Granted when first sent; the game closes the purchase and shows nothing new.
        call.reply["rewards"] = Engine::Json::Array();
        call.reply["onlyShowRewards"] = true;
        return ResultCode::Success;
    }
    if (paid != ResultCode::Success) return paid;
    const Rewards& rewards = variant == 1 ? offer->rewards2 : offer->rewards;
    RewardCredits credits(call);
    if (!credits.CreditAll(rewards)) return Refused(call, "the offer's rewards cannot be granted");
    credits.Save();
    states->RecordOfferPurchaseTime(offer->offerId, call.now);
    states->IncrementGroupTier(offer->group);
    ServerOffers::Store(call, *states);
    purchase.Keep();
    call.reply["rewards"] = Engine::JsonSerializer::Write(rewards);
    // The client adds the rewards to its own copy.
    call.reply["onlyShowRewards"] = false;
    return ResultCode::Success;
}

const EndpointRegistration buyOffer("buyoffer", BuyOffer);

}  // namespace

}  // namespace Kelvo::Local
