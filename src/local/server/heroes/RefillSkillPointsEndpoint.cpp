#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Rounding.h"
#include "engine/data/Json.h"
#include "framework/config/ConfigurationResources.h"
#include "game/model/records/core/HeroSkillPointsDataRaw.h"
#include "game/model/records/core/VipDataRaw.h"
#include "game/model/records/core/WalletDataRaw.h"
#include "game/model/skillpoints/SkillPointsRegeneration.h"
#include "game/model/tables/heroes/HeroSkillPointsConfig.h"
#include "game/model/tables/heroes/HeroSkillPointsStringConfig.h"
#include "game/model/tables/heroes/VipLevelConfig.h"
#include "game/model/tables/promotions/AdsConfig.h"
#include "local/server/config/SheetStore.h"
#include "local/server/players/PlayerClock.h"
#include "local/server/players/PlayerSections.h"

// "refillskillpoints" adds a whole cap of skill points for premium currency or a watched ad, within the VIP level's
// daily packs. Skill points regenerate on the server's clock by the same rules as on the client.
namespace Kelvo::Local {

namespace {

// Where the local day of the last refill is kept; it is no section of the player data.
constexpr const char* kRefillDayKey = "skillPointsRefillDay";

template <class Table>
Table ReadTable(EndpointCall& call, const std::string& name) {
    Table table;
    auto data = SheetStore(call.database).Data(std::string(SheetStore::kBaseVariant), name);
    if (data && !data->empty()) table.ReplaceRows(Tarnwick::Core::ConfigurationResources::ColumnMaps(*data));
    table.RebuildIndex();
    return table;
}

/// The player's sections as "getplayerdata" sends them, so that a section never read before starts as it would.
template <class Record>
Record ReadSection(EndpointCall& call, const std::string& key) {
    Engine::Json sections = Engine::Json::Object();
    ServerEndpoints::FillSections(call, sections);
    Record record;
    if (const Engine::Json* found = sections.Find(key)) Engine::JsonSerializer::ReadInto(*found, record);
    return record;
}

/// The VIP row of the player's points: the last row they reach, the first row below it.
Engine::Ref<VipLevelConfigRow> VipRow(EndpointCall& call) {
    const auto table = ReadTable<VipLevelConfig>(call, "VipLevelConfig");
    if (table.rows.empty()) return {};
    const auto vip = ReadSection<VipDataRaw>(call, "vipData");
    Engine::Ref<VipLevelConfigRow> reached = table.rows.front();
    for (const auto& row : table.rows)
        if (row->levelPoints() <= vip.points) reached = row;
    return reached;
}

struct RefillRules {
    int32_t cap = 0;
    int32_t dailyPacks = 0;
    int32_t dailyAds = 0;
    int64_t refillSeconds = 0;
    std::vector<int32_t> prices;
};

bool ReadRefillRules(EndpointCall& call, RefillRules& rules) {
    const auto vip = VipRow(call);
    const auto minutes = ReadTable<HeroSkillPointsConfig>(call, "HeroSkillPointsConfig")
                             .GetRow(HeroSkillPointsConfig::Ids::RefreshMinutes);
    if (!vip || !minutes || minutes->Value() <= 0) return false;
    rules.cap = vip->skillPoints();
    rules.dailyPacks = vip->dailySkillPointsRefill();
    rules.refillSeconds = static_cast<int64_t>(minutes->Value()) * 60;
    const auto ads = ReadTable<AdsConfig>(call, "AdsConfig").GetRow(AdsConfig::Ids::skillPointsAdLimit);
    rules.dailyAds = ads ? static_cast<int32_t>(ads->floatValue()) : 0;
    const auto prices = ReadTable<HeroSkillPointsStringConfig>(call, "HeroSkillPointsStringConfig")
                            .GetRow(HeroSkillPointsStringConfig::Ids::SkillPointsPrice);
    if (!prices) return true;
    try {
        const Engine::Json list = Engine::Json::Parse(prices->Value());
        for (const Engine::Json& price : list.items())
            rules.prices.push_back(Engine::CheckedCast<int32_t>(price.AsFloat()));
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

/// Starts the daily counters again on the first refill of the player's local day.
void ResetCountersOnNewDay(EndpointCall& call, HeroSkillPointsDataRaw& points) {
    const int64_t today = (call.now + PlayerClock::UtcOffsetOf(call)) / PlayerClock::kDay;
    const auto stored = PlayerSections::Read(call.database, call.playerId, kRefillDayKey);
    const Engine::Json* day = stored ? stored->Find("day") : nullptr;
    if (day && day->IsNumber() && day->AsInt() == today) return;
    points.buysDoneCount = 0;
    points.adWatchedCount = 0;
    Engine::Json marker = Engine::Json::Object();
    marker["day"] = today;
    PlayerSections::Write(call.database, call.playerId, kRefillDayKey, marker);
}

int32_t PackPrice(const RefillRules& rules, int32_t buysDone) {
    if (rules.prices.empty()) return 0;
    return rules.prices[static_cast<size_t>(std::clamp<int32_t>(buysDone, 0, int32_t(rules.prices.size()) - 1))];
}

int RefillSkillPoints(EndpointCall& call) {
    RefillRules rules;
    if (!ReadRefillRules(call, rules)) return ResultCode::ServerFault;
    auto points = ReadSection<HeroSkillPointsDataRaw>(call, "skillPoints");
    ResetCountersOnNewDay(call, points);
    const bool byAd = call.Field("isAd") == "1";
    const bool packsLeft = rules.dailyPacks < 0 || rules.dailyPacks - points.buysDoneCount - points.adWatchedCount > 0;
    if (byAd) {
        if (points.adWatchedCount >= rules.dailyAds) return ResultCode::BadRequest;
        points.adWatchedCount += 1;
    } else {
        const int32_t price = PackPrice(rules, points.buysDoneCount);
        if (!packsLeft || call.Field("cost") != std::to_string(price)) return ResultCode::BadRequest;
        auto wallet = ReadSection<WalletDataRaw>(call, "wallet");
        if (wallet.hard < price) return ResultCode::BadRequest;
        wallet.hard -= price;
        PlayerSections::Write(call.database, call.playerId, "wallet", RecordJson(wallet));
        points.buysDoneCount += 1;
    }
    SkillPointsRegeneration::Rebase(points, rules.cap, rules.refillSeconds, call.now);
    points.amount += rules.cap;
    PlayerSections::Write(call.database, call.playerId, "skillPoints", RecordJson(points));
    return ResultCode::Success;
}

const EndpointRegistration refillSkillPoints("refillskillpoints", RefillSkillPoints);

}  // namespace

}  // namespace Kelvo::Local
