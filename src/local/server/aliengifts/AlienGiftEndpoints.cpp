#include <charconv>
#include <random>

#include "engine/data/JsonSerializer.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/records/core/WalletDataRaw.h"
#include "game/model/records/store/AlienGiftDataRaw.h"
#include "game/model/tables/promotions/AlienGiftInapps.h"
#include "local/server/GameServer.h"
#include "local/server/missions/PlayerRecords.h"
#include "local/server/missions/RewardCredits.h"
#include "local/server/players/AnalyticsCounters.h"
#include "local/server/players/PlayerClock.h"
#include "local/server/players/PlayerSections.h"
#include "local/server/purchases/StoreReceipts.h"
#include "local/server/store/AllOrNothing.h"

// The alien gift. "openaliengift" opens one every "delayToOpenGift" hours of "AlienGiftConfig", and once more each
// server day for a watched ad; the server picks the gift's kind by the sheet's weights and remembers the offer.
// "claimaliengift" grants the remembered offer once, for the server's own gold price or a redeemed store receipt
// of the offer's product; a second claim of the same offer is refused.
namespace Kelvo::Local {

namespace {

constexpr const char* kRecordKey = "alienGiftData";
constexpr const char* kOfferKey = "alienGiftOffer";
/// An operator's draw for the player's next opens: a count for each kind ("premium": 1), taken before the roll.
constexpr const char* kDrawKey = "alienGiftDraw";
constexpr const char* kKinds[] = {"free", "ad", "premium", "inApp"};
constexpr int32_t kGoldPrice = 80;
constexpr int32_t kPreviousGoldPrice = 100;

Engine::Json StartingAlienGift(const EndpointCall&) { return RecordJson(AlienGiftDataRaw()); }

const StoredSection alienGiftDataSection(kRecordKey, StartingAlienGift);

int Refused(EndpointCall& call, const char* why) {
    call.reply["error"] = why;
    return ResultCode::BadRequest;
}

int32_t ConfigValue(EndpointCall& call, const std::string& id) {
    const std::string text = PlayerRecords::Cell(call, "AlienGiftConfig", id, "value");
    int32_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

int64_t LastMidnight(EndpointCall& call) {
    return PlayerClock::NextMidnight(call.now, PlayerClock::UtcOffsetOf(call)) - PlayerClock::kDay;
}

Engine::Json Reward(RewardType type, int32_t amount) {
    DatabaseReward reward;
    reward.type = type;
    reward.amount = amount;
    return Engine::JsonSerializer::Write(reward);
}

/// The server's own contents of each kind: the paid kinds hold more.
Engine::Json RewardsOf(const std::string& type) {
    Engine::Json rewards = Engine::Json::Array();
    const bool paid = type == "premium" || type == "inApp";
    rewards.Add(Reward(RewardType::Soft, paid ? 5000 : 1500));
    rewards.Add(Reward(RewardType::Energy, paid ? 30 : 10));
    if (paid) rewards.Add(Reward(RewardType::Hard, type == "inApp" ? 300 : 120));
    return rewards;
}

std::string PickType(EndpointCall& call, bool adAvailable, std::mt19937& roll) {
    const std::pair<const char*, int32_t> weights[] = {
        {"free", ConfigValue(call, "freeWeight")},
        {"ad", adAvailable ? ConfigValue(call, "adWeight") : 0},
        {"premium", ConfigValue(call, "premiumWeight")},
        {"inApp", ConfigValue(call, "inAppWeight")},
    };
    int32_t total = 0;
    for (const auto& [type, weight] : weights) total += std::max(weight, 0);
    if (total <= 0) return "free";
    int32_t pick = static_cast<int32_t>(roll() % static_cast<uint32_t>(total));
    for (const auto& [type, weight] : weights) {
        pick -= std::max(weight, 0);
        if (pick < 0) return type;
    }
    return "free";
}

/// The kind an operator drew for this open, taken from the draw; empty when none is left.
std::string DrawnType(EndpointCall& call) {
    auto draw = PlayerSections::Read(call.database, call.playerId, kDrawKey);
    if (!draw || draw->kind() != Engine::JsonKind::Object) return {};
    for (const char* kind : kKinds) {
        Engine::Json* count = draw->Find(kind);
        if (!count || !count->IsNumber() || count->AsInt() < 1) continue;
        *count = count->AsInt() - 1;
        PlayerSections::Write(call.database, call.playerId, kDrawKey, *draw);
        return kind;
    }
    return {};
}

Engine::Json MakeOffer(EndpointCall& call, bool adAvailable) {
    std::mt19937 roll(call.server.NextRollSeed("aliengift"));
    const std::string drawn = DrawnType(call);
    const std::string type = drawn.empty() ? PickType(call, adAvailable, roll) : drawn;
    Engine::Json offer = Engine::Json::Object();
    offer["giftId"] = "gift-" + std::to_string(call.now);
    offer["type"] = type;
    offer["rewards"] = RewardsOf(type);
    offer["price"] = type == "premium" ? std::to_string(kGoldPrice) : std::string();
    offer["prevprice"] = type == "premium" ? std::to_string(kPreviousGoldPrice) : std::string();
    if (type == "inApp") {
        const auto rows = PlayerRecords::Rows<AlienGiftInappsRow>(call, "AlienGiftInapps");
        if (rows.empty()) return MakeOffer(call, false);
        const AlienGiftInappsRow& row = rows[roll() % rows.size()];
        offer["price"] = row.Id();
        offer["storeId"] = row.inappName();
    }
    return offer;
}

int OpenAlienGift(EndpointCall& call) {
    auto record = PlayerRecords::Load<AlienGiftDataRaw>(call, kRecordKey);
    const bool byAd = call.Field("watchedAd") == "True";
    if (byAd) {
        if (record->lastAdTimestamp >= LastMidnight(call)) return Refused(call, "the ad gift was opened today");
        record->lastAdTimestamp = call.now;
    } else {
        const int64_t next =
            record->lastOpenedTimestamp + static_cast<int64_t>(ConfigValue(call, "delayToOpenGift")) * 3600;
        if (record->lastOpenedTimestamp > 0 && call.now < next) return Refused(call, "the gift is not ready");
        record->lastOpenedTimestamp = call.now;
    }
    PlayerRecords::Store(call, kRecordKey, *record);
    const Engine::Json offer = MakeOffer(call, call.Field("isAdAvailable") == "True");
    PlayerSections::Write(call.database, call.playerId, kOfferKey, offer);
    for (const char* key : {"giftId", "type", "rewards", "price", "prevprice"}) call.reply[key] = *offer.Find(key);
    return ResultCode::Success;
}

std::string Text(const Engine::Json& offer, const char* key) {
    const Engine::Json* value = offer.Find(key);
    return value && value->kind() == Engine::JsonKind::String ? value->AsString() : std::string();
}

int PayWithGold(EndpointCall& call, const Engine::Json& offer) {
    int32_t price = 0;
    const std::string text = Text(offer, "price");
    std::from_chars(text.data(), text.data() + text.size(), price);
    auto wallet = PlayerRecords::Load<WalletDataRaw>(call, "wallet");
    if (price <= 0 || wallet->hard < price) return Refused(call, "not enough gold");
    wallet->hard -= price;
    PlayerRecords::Store(call, "wallet", *wallet);
    return ResultCode::Success;
}

int PayAtStore(EndpointCall& call, const Engine::Json& offer) {
    const std::string product = call.Field("inAppIdForValidation");
    if (product.empty() || product != Text(offer, "storeId")) return ReceiptCode::WrongProductId;
    const int code = StoreReceipts::Redeem(call.database, call.server.settings().storeKey, call.playerId, product,
                                           call.Field("receipt"));
    // Counted as every store purchase is, under the gift's own id, which the game keeps it by.
    if (code == ReceiptCode::Accepted) AnalyticsCounters::CountPurchase(call, Text(offer, "price"));
    return code;
}

/// Charges the offer as its kind asks; gives the result code or a receipt's code.
int Pay(EndpointCall& call, const Engine::Json& offer) {
    const std::string type = Text(offer, "type");
    if (type == "premium") return PayWithGold(call, offer);
    if (type == "inApp") return PayAtStore(call, offer);
    if (type == "free" && call.Field("watchedAd") == "False") return ResultCode::Success;
    if (type == "ad" && call.Field("watchedAd") == "True") return ResultCode::Success;
    return Refused(call, "the claim is not the offer's kind");
}

int ClaimAlienGift(EndpointCall& call) {
    const std::optional<Engine::Json> offer = PlayerSections::Read(call.database, call.playerId, kOfferKey);
    if (!offer || Text(*offer, "type").empty()) {
        // A store purchase sent again after a lost reply was granted when it first came.
        const std::string product = call.Field("inAppIdForValidation");
        if (!product.empty() && StoreReceipts::Redeem(call.database, call.server.settings().storeKey, call.playerId,
                                                      product, call.Field("receipt")) == ReceiptCode::GrantedBefore) {
            call.reply["rewards"] = Engine::Json::Array();
            call.reply["onlyShowRewards"] = true;
            return ResultCode::Success;
        }
        return Refused(call, "no gift is offered");
    }
    // A claim from a dialog of a gift offered before names that gift: it takes nothing of the one offered now.
    const std::string named = call.Field("giftId");
    if (!named.empty() && named != Text(*offer, "giftId")) return Refused(call, "the claim names another gift");
    // The gold or the receipt is spent only with the gift's rewards granted.
    AllOrNothing grant(call.database);
    const int paid = Pay(call, *offer);
    if (paid != ResultCode::Success) return paid;
    std::vector<Engine::Ref<DatabaseReward>> rewards;
    for (const Engine::Json& item : offer->Find("rewards")->items()) {
        auto reward = Engine::New<DatabaseReward>();
        Engine::JsonSerializer::ReadInto(item, *reward);
        rewards.push_back(reward);
    }
    RewardCredits credits(call);
    if (!credits.CreditAll(rewards)) return Refused(call, "the gift's rewards cannot be granted");
    credits.Save();
    PlayerSections::Write(call.database, call.playerId, kOfferKey, Engine::Json::Object());
    grant.Keep();
    call.reply["rewards"] = Engine::JsonSerializer::Write(rewards);
    call.reply["onlyShowRewards"] = false;
    return ResultCode::Success;
}

const EndpointRegistration openAlienGift("openaliengift", OpenAlienGift);
const EndpointRegistration claimAlienGift("claimaliengift", ClaimAlienGift);

}  // namespace

}  // namespace Kelvo::Local
