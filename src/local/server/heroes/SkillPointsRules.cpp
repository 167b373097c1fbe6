/*
 * Gathers the skill point rules that hold for one call and applies them to a player's record. The
 * refill endpoint calls Read first and stops if it fails, then clears the daily counts with
 * ResetCountersOnNewDay before it checks any limit, and finally calls Rebase, which relies on the
 * cap and interval that Read filled in.
 */
#include "local/server/heroes/SkillPointsRules.h"

#include <string>

#include "engine/core/Rounding.h"
#include "engine/data/Json.h"
#include "game/model/records/core/HeroSkillPointsDataRaw.h"
#include "game/model/skillpoints/SkillPointsRegeneration.h"
#include "game/model/tables/heroes/HeroSkillPointsConfig.h"
#include "game/model/tables/heroes/HeroSkillPointsStringConfig.h"
#include "game/model/tables/promotions/AdsConfig.h"
#include "local/server/config/ServerTables.h"
#include "local/server/economy/VipLevel.h"
#include "local/server/players/PlayerClock.h"

namespace Kelvo::Local {

namespace {

// Where the local day of the last start of the daily counts is kept; it is no section of the player data.
constexpr const char* kRefillDayKey = "skillPointsRefillDay";

}  // namespace

// Prices are appended, so pass a fresh object. On false the rules may be half filled and must not
// be used.
bool SkillPointsRules::Read(EndpointCall& call, SkillPointsRules& rules) {
    ServerTables tables(call.database);
    const auto vip = VipLevel::Row(call);
    const auto minutes = tables.Row<HeroSkillPointsConfig>(HeroSkillPointsConfig::Ids::RefreshMinutes);
    // Refusing zero or negative minutes keeps refillSeconds above 0 for the regeneration.
    if (!vip || !minutes || minutes->Value() <= 0) return false;
    rules.cap = vip->skillPoints();
    rules.dailyPacks = vip->dailySkillPointsRefill();
    rules.refillSeconds = static_cast<int64_t>(minutes->Value()) * 60;
    const auto ads = tables.Row<AdsConfig>(AdsConfig::Ids::skillPointsAdLimit);
    // The fraction of the limit is cut off, and without the row no ads are allowed.
    rules.dailyAds = ads ? static_cast<int32_t>(ads->floatValue()) : 0;
    const auto prices = tables.Row<HeroSkillPointsStringConfig>(HeroSkillPointsStringConfig::Ids::SkillPointsPrice);
    if (!prices) return true;
    try {
        const Engine::Json list = Engine::Json::Parse(prices->Value());
        for (const Engine::Json& price : list.items())
            rules.prices.push_back(Engine::CheckedCast<int32_t>(price.AsFloat()));
    } catch (const std::exception&) {
        // One unreadable price fails the whole read, so a shortened list is never used.
        return false;
    }
    return true;
}

// Changes the counts in memory only; the caller has to store the record.
bool SkillPointsRules::ResetCountersOnNewDay(EndpointCall& call, HeroSkillPointsDataRaw& points) {
    if (!PlayerClock::StartsNewDay(call, kRefillDayKey)) return false;
    points.buysDoneCount = 0;
    points.adWatchedCount = 0;
    return true;
}

void SkillPointsRules::Rebase(HeroSkillPointsDataRaw& points, int64_t now) const {
    SkillPointsRegeneration::Rebase(points, cap, refillSeconds, now);
}

}  // namespace Kelvo::Local
