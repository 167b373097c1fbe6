#include <algorithm>
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "game/model/records/core/HeroSkillPointsDataRaw.h"
#include "game/model/records/core/WalletDataRaw.h"
#include "local/server/heroes/SkillPointsRules.h"
#include "local/server/players/PlayerSections.h"

// "refillskillpoints" adds a whole cap of skill points for premium currency or a watched ad, within the VIP level's
// daily packs. Skill points regenerate on the server's clock by the same rules as on the client.
namespace Kelvo::Local {

namespace {

/// The player's sections as "getplayerdata" sends them, so that a section never read before starts as it would.
template <class Record>
Record ReadSection(EndpointCall& call, const std::string& key) {
    Engine::Json sections = Engine::Json::Object();
    ServerEndpoints::FillSections(call, sections);
    Record record;
    if (const Engine::Json* found = sections.Find(key)) Engine::JsonSerializer::ReadInto(*found, record);
    return record;
}

int32_t PackPrice(const SkillPointsRules& rules, int32_t buysDone) {
    if (rules.prices.empty()) return 0;
    return rules.prices[static_cast<size_t>(std::clamp<int32_t>(buysDone, 0, int32_t(rules.prices.size()) - 1))];
}

int RefillSkillPoints(EndpointCall& call) {
    SkillPointsRules rules;
    if (!SkillPointsRules::Read(call, rules)) return ResultCode::ServerFault;
    auto points = ReadSection<HeroSkillPointsDataRaw>(call, "skillPoints");
    SkillPointsRules::ResetCountersOnNewDay(call, points);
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
    rules.Rebase(points, call.now);
    points.amount += rules.cap;
    PlayerSections::Write(call.database, call.playerId, "skillPoints", RecordJson(points));
    return ResultCode::Success;
}

const EndpointRegistration refillSkillPoints("refillskillpoints", RefillSkillPoints);

}  // namespace

}  // namespace Kelvo::Local
