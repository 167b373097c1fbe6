#include <algorithm>
#include <optional>
#include <string>

#include "game/model/records/core/WalletDataRaw.h"
#include "game/model/records/progression/DarkZoneDataRaw.h"
#include "game/model/tables/heroes/VipLevelConfig.h"
#include "game/model/zones/DarkZoneRules.h"
#include "local/server/GameServer.h"
#include "local/server/economy/VipLevel.h"
#include "local/server/missions/MissionEnds.h"
#include "local/server/missions/MissionForms.h"
#include "local/server/missions/MissionRewards.h"
#include "local/server/missions/PlayerRecords.h"
#include "local/server/players/AnalyticsCounters.h"
#include "local/server/sales/ServerSales.h"
#include "local/server/zones/DarkZoneLadder.h"
#include "local/server/zones/DarkZoneTeam.h"
#include "local/server/zones/ZoneUnlocks.h"

// "createdarkzonegame", "enddarkzonegame" and "refreshdarkzone", once the mode is open: a mission starts only when
// the ladder reached it and has not finished it, and with a team that may play it, whose stamina it spends; only a
// started mission ends, once, finished on a win with its dealt rewards rolled by the server. A refresh deals a new
// ladder at the server's own price.
namespace Kelvo::Local {

namespace {

constexpr const char* kCreateDarkZoneStarts =
    "CREATE TABLE IF NOT EXISTS dark_zone_starts (player TEXT PRIMARY KEY, stage INTEGER NOT NULL, "
    "mission INTEGER NOT NULL, started INTEGER)";

int Refuse(EndpointCall& call, const std::string& why) {
    call.reply["error"] = why;
    return ResultCode::BadRequest;
}

Engine::Ref<DarkZoneDataRaw> LoadDarkZone(EndpointCall& call) {
    auto record = PlayerRecords::Load<DarkZoneDataRaw>(call, "darkZone");
    if (DarkZoneLadder::StartNewDay(call, *record)) PlayerRecords::Store(call, "darkZone", *record);
    return record;
}

int CreateDarkZoneGame(EndpointCall& call) {
    const auto stage = MissionForms::Int(call.Field("stageIndex"));
    const auto mission = MissionForms::Int(call.Field("missionIndex"));
    if (!stage || !mission) return Refuse(call, "no such mission");
    if (ZoneUnlocks::IsDarkZoneLocked(call)) return Refuse(call, "the dark zone is locked");
    auto record = LoadDarkZone(call);
    if (auto why = DarkZoneLadder::RefusePlay(*record, *stage, *mission)) return Refuse(call, *why);
    if (auto why = DarkZoneTeam::Spend(call, *record, *stage, *mission, MissionForms::Texts(call.Field("heroIds"))))
        return Refuse(call, *why);
    call.database.Execute(kCreateDarkZoneStarts);
    call.database.Execute(
        "INSERT OR REPLACE INTO dark_zone_starts (player, stage, mission, started) VALUES (?, ?, ?, ?)",
        {call.playerId, std::to_string(*stage), std::to_string(*mission), std::to_string(call.now)});
    return ResultCode::Success;
}

/// When the player started this mission; none when it was not started, or has ended already.
std::optional<int64_t> TakeDarkZoneStart(EndpointCall& call, int32_t stage, int32_t mission) {
    call.database.Execute(kCreateDarkZoneStarts);
    auto started =
        call.database.Single("SELECT started FROM dark_zone_starts WHERE player = ? AND stage = ? AND mission = ?",
                             {call.playerId, std::to_string(stage), std::to_string(mission)});
    if (!started) return std::nullopt;
    call.database.Execute("DELETE FROM dark_zone_starts WHERE player = ?", {call.playerId});
    return std::stoll(*started);
}

int EndDarkZoneGame(EndpointCall& call) {
    const auto stage = MissionForms::Int(call.Field("stageIndex"));
    const auto mission = MissionForms::Int(call.Field("missionIndex"));
    if (!stage || !mission) return Refuse(call, "no such mission");
    const std::optional<int64_t> started = TakeDarkZoneStart(call, *stage, *mission);
    if (!started) return Refuse(call, "the mission was not started, or has ended");
    // The ladder the mission was started on is ended on, also when the day changed meanwhile.
    auto record = PlayerRecords::Load<DarkZoneDataRaw>(call, "darkZone");
    DarkZoneMissionRaw* played = DarkZoneLadder::Mission(*record, *stage, *mission);
    MissionRewards rewards(call);
    const bool won = MissionForms::Flag(call.Field("isWin"));
    AnalyticsCounters::CountGame(call, won);
    if (played && won) {
        played->endTime = call.now;
        if (*mission == 2) AnalyticsCounters::CountDarkZoneStage(call, *stage + 1);
        const bool unlocksQuickWin =
            *mission == 2 && *stage + 1 == DarkZoneLadder::ConstantInt(call, "QuickWinUnlock", 0);
        if (unlocksQuickWin) record->isQuickWinUnlocked = true;
        PlayerRecords::Store(call, "darkZone", *record);
        rewards.RollWithin(played->rewards);
    }
    MissionEnds::StoreIntroductions(call);
    rewards.Grant();
    // The client finishes the mission and adds the rewards itself.
    MissionEnds::Reply(call, rewards, *started, {"introducedEnemies"});
    return ResultCode::Success;
}

/// The gold a new ladder costs: nothing once the tutorial's zone is won, else the day's price, lowered by the
/// running resetting sale the game names. None when the game names a sale that does not run.
std::optional<int32_t> RefreshPrice(EndpointCall& call, const DarkZoneDataRaw& record) {
    const bool tutorial = std::any_of(record.stages.begin(), record.stages.end(),
                                      [](const auto& stage) { return stage && stage->isTutorial; });
    const bool won = !record.stages.empty() && record.stages.back() && record.stages.back()->rewardsClaimed;
    if (tutorial && won) return 0;
    const int32_t price =
        DarkZoneRules::PriceAt(DarkZoneLadder::Constant(call, "RefreshCost"), record.resetsPurchased, 0);
    const std::string saleId = call.Field("saleId");
    if (saleId.empty()) return price;
    const auto sale = ServerSales::Best(call.database, call.now, Sales::SaleBonusType::ResettingDiscount);
    if (!sale || sale->saleId != saleId) return std::nullopt;
    return DarkZoneRules::SalePrice(price, sale->ModifierFor(Sales::SaleBonusType::ResettingDiscount));
}

int RefreshDarkZone(EndpointCall& call) {
    if (ZoneUnlocks::IsDarkZoneLocked(call)) return Refuse(call, "the dark zone is locked");
    auto record = LoadDarkZone(call);
    const auto vip = VipLevel::Row(call);
    const int32_t allowed = vip ? vip->darkZoneReset() : 0;
    if (allowed >= 0 && record->resetsPurchased >= allowed) return Refuse(call, "no refreshes left today");
    const auto price = RefreshPrice(call, *record);
    if (!price) return Refuse(call, "no such sale");
    auto wallet = PlayerRecords::Load<WalletDataRaw>(call, "wallet");
    if (wallet->hard < *price) return Refuse(call, "not enough gold");
    wallet->hard -= *price;
    record->resetsPurchased += 1;
    DarkZoneLadder::Deal(call, *record);
    DarkZoneLadder::RestoreStamina(call);
    PlayerRecords::Store(call, "wallet", *wallet);
    PlayerRecords::Store(call, "darkZone", *record);
    call.reply["darkZone"] = Engine::JsonSerializer::Write(*record);
    return ResultCode::Success;
}

/// A developer's leave of the tutorial's first ladder for a regular one, without its first-claim bonus: only while
/// the operators' controls are on.
int SkipInitialDarkZone(EndpointCall& call) {
    if (!call.server.settings().control) return Refuse(call, "only for the operators");
    auto record = LoadDarkZone(call);
    const bool tutorial = std::any_of(record->stages.begin(), record->stages.end(),
                                      [](const auto& stage) { return stage && stage->isTutorial; });
    if (tutorial) {
        DarkZoneLadder::Deal(call, *record);
        record->ftueBonus = false;
        PlayerRecords::Store(call, "darkZone", *record);
    }
    call.reply["darkZone"] = Engine::JsonSerializer::Write(*record);
    return ResultCode::Success;
}

const EndpointRegistration createDarkZoneGame("createdarkzonegame", CreateDarkZoneGame);
const EndpointRegistration endDarkZoneGame("enddarkzonegame", EndDarkZoneGame);
const EndpointRegistration refreshDarkZone("refreshdarkzone", RefreshDarkZone);
const EndpointRegistration skipInitialDarkZone("skipinitialdarkzone", SkipInitialDarkZone);

}  // namespace

}  // namespace Kelvo::Local
