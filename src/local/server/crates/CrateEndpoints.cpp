#include <array>
#include <optional>
#include <stdexcept>

#include "engine/core/Rounding.h"
#include "engine/data/JsonSerializer.h"
#include "game/model/records/core/WalletDataRaw.h"
#include "local/server/crates/CrateRules.h"
#include "local/server/events/EventCalendar.h"
#include "local/server/missions/MissionForms.h"
#include "local/server/missions/PlayerRecords.h"
#include "local/server/missions/RewardCredits.h"
#include "local/server/players/PlayerSections.h"
#include "local/server/sales/ServerSales.h"

// "buycrate" and "claimfreecrate": the server prices a crate from its own table (first buy or again, in the
// currency the form spent, under a running hero-crate sale), keeps the row's limits, ad opens and free-crate times,
// and rolls the contents itself. A retry gets the stored reply, so a crate is paid and granted once.
namespace Kelvo::Local {

namespace {

/// The five currencies a crate is sold for, with the form field that names the amount spent and the wallet's purse.
struct SpentField {
    const char* field;
    const char* priceType;
    int32_t WalletDataRaw::* purse;
};

constexpr std::array<SpentField, 5> kSpentFields{{
    {"softSpent", "soft", &WalletDataRaw::soft},
    {"hardSpent", "hard", &WalletDataRaw::hard},
    {"primaryTokenSpent", "primaryEventToken", &WalletDataRaw::primaryEventTokens},
    {"secondaryTokenSpent", "secondaryEventToken", &WalletDataRaw::secondaryEventTokens},
    {"arenaTokenSpent", "arenaToken", &WalletDataRaw::arenaTokens},
}};

int Refuse(EndpointCall& call, const std::string& why) {
    call.reply["error"] = why;
    return ResultCode::BadRequest;
}

std::optional<int32_t> IntField(EndpointCall& call, const char* name) { return MissionForms::Int(call.Field(name)); }

/// The one currency the form spent in and its amount; none when the form spends in none or in several.
std::optional<std::pair<const SpentField*, int32_t>> SpentOf(EndpointCall& call) {
    std::optional<std::pair<const SpentField*, int32_t>> spent;
    for (const SpentField& field : kSpentFields) {
        const auto amount = IntField(call, field.field);
        if (!amount || *amount < 0) return std::nullopt;
        if (*amount == 0) continue;
        if (spent) return std::nullopt;
        spent = std::make_pair(&field, *amount);
    }
    return spent;
}

/// The row's price in a currency, first buy or again, under the running hero-crate sale the form names; none
/// when the row is not sold in that currency.
std::optional<int32_t> PriceOf(EndpointCall& call, const CrateShopConfigRow& row, const std::string& priceType,
                               bool again) {
    std::optional<int32_t> price;
    if (row.PriceType() == priceType)
        price = again ? row.AgainPrice() : row.Price();
    else if (row.PriceTypeSecondary() == priceType)
        price = again ? row.AgainPriceSecondary() : row.PriceSecondary();
    if (!price) return std::nullopt;
    const auto sale = ServerSales::Best(call.database, call.now, Sales::SaleBonusType::HeroCrateDiscount);
    if (sale && row.CrateType() == "HeroCrate" && call.Has("saleId") && call.Field("saleId") == sale->saleId)
        return Engine::RoundToInt<int32_t>(static_cast<float>(*price) *
                                           sale->ModifierFor(Sales::SaleBonusType::HeroCrateDiscount));
    return price;
}

/// Credits the opened crates and stores the counters; the reply lists them as the crate screen shows them.
int Grant(EndpointCall& call, CrateRules& rules, PlayerCratesDataRaw& counters, const CrateShopConfigRow& row,
          const CrateShopConfigRow& first, int32_t count) {
    const std::vector<RolledCrateReward> rolled = rules.Open(row, first, count);
    RewardCredits credits(call);
    Engine::Json listed = Engine::Json::Array();
    for (const RolledCrateReward& entry : rolled) {
        // The table holds only kinds the server grants; anything else undoes the whole purchase.
        if (!credits.Credit(*entry.reward)) throw std::runtime_error("a crate's reward cannot be granted");
        Engine::Json item = Engine::Json::Object();
        item["reward"] = Engine::JsonSerializer::Write(*entry.reward);
        item["type"] = entry.type;
        listed.Add(std::move(item));
    }
    credits.Save();
    PlayerRecords::Store(call, "crates", counters);
    call.reply["crateRewards"] = std::move(listed);
    return ResultCode::Success;
}

int BuyCrate(EndpointCall& call) {
    const auto crateId = IntField(call, "crateId");
    auto counters = PlayerRecords::Load<PlayerCratesDataRaw>(call, "crates");
    if (CrateRules::StartNewDays(call, *counters)) PlayerRecords::Store(call, "crates", *counters);
    CrateRules rules(call, *counters);
    const auto rows = crateId ? rules.RowsOf(*crateId) : std::nullopt;
    if (!rows) return Refuse(call, "no such crate");
    const CrateShopConfigRow& first = rows->front();
    const CrateShopConfigRow& row = rows->back().Id() == *crateId ? rows->back() : first;
    if (!rules.CanBeBought(first)) return Refuse(call, "the crate's purchases are used up");
    // An event crate is sold only in the month of its faction.
    if (first.CrateType().rfind("EventCrate", 0) == 0 && first.CrateType() != EventCalendar::EventCrateAt(call.now))
        return Refuse(call, "the event crate is not on offer");
    if (!rules.HoldsAnything(row)) return Refuse(call, "the crate holds nothing today");
    CrateDataRaw& bought = rules.Counters(row.Id());

    int32_t count = row.Amount();
    if (call.Field("isAd") == "1") {
        int32_t& watched = counters->crateWatchedAd[std::to_string(row.Id())];
        if (row.AdCrate() <= 0 || watched >= row.AdCrate()) return Refuse(call, "no ad opens of the crate are left");
        watched += 1;
        count = row.AdCrateAmount();
    } else {
        const bool again = call.Field("isAgain") == "True";
        if (again && bought.buys < 1) return Refuse(call, "the crate was not bought before");
        const auto spent = SpentOf(call);
        if (!spent) return Refuse(call, "a crate is paid in one currency");
        const auto price = PriceOf(call, row, spent->first->priceType, again);
        if (!price || *price != spent->second) return Refuse(call, "the crate costs another amount");
        auto wallet = PlayerRecords::Load<WalletDataRaw>(call, "wallet");
        int32_t& purse = (*wallet).*(spent->first->purse);
        if (purse < *price) return Refuse(call, "not enough currency for the crate");
        purse -= *price;
        PlayerRecords::Store(call, "wallet", *wallet);
    }
    bought.buys += 1;
    return Grant(call, rules, *counters, row, first, count);
}

int ClaimFreeCrate(EndpointCall& call) {
    const auto crateId = IntField(call, "crateId");
    auto counters = PlayerRecords::Load<PlayerCratesDataRaw>(call, "crates");
    if (CrateRules::StartNewDays(call, *counters)) PlayerRecords::Store(call, "crates", *counters);
    CrateRules rules(call, *counters);
    const auto rows = crateId ? rules.RowsOf(*crateId) : std::nullopt;
    if (!rows || rows->front().Id() != *crateId) return Refuse(call, "no such free crate");
    const CrateShopConfigRow& first = rows->front();
    if (!rules.FreeCratesOpen(first)) return Refuse(call, "free crates open once the tutorials are done");
    if (!rules.CanBeBought(first) || !rules.FreeCrateDue(first)) return Refuse(call, "the free crate is not due");
    CrateDataRaw& record = rules.Counters(first.Id());
    // A period of free crates starts with its first one.
    if (record.freeCrateBuysCount == 0) record.midnights = 0;
    record.freeCrateBuysCount += 1;
    record.lastFreeCrateClaimTime = call.now;
    record.buys += 1;
    return Grant(call, rules, *counters, first, first, 1);
}

bool StartNewDays(EndpointCall& call, PlayerCratesDataRaw& record) { return CrateRules::StartNewDays(call, record); }

Engine::Json StartingCrates(const EndpointCall&) {
    PlayerCratesDataRaw record;
    return RecordJson(record);
}

const EndpointRegistration buyCrate("buycrate", BuyCrate);
const EndpointRegistration claimFreeCrate("claimfreecrate", ClaimFreeCrate);
const AmendedSection<PlayerCratesDataRaw> cratesSection("crates", StartingCrates, StartNewDays);

}  // namespace

}  // namespace Kelvo::Local
