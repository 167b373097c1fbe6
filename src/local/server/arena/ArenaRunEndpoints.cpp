#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Rounding.h"
#include "game/model/data/competition/FreeEntries.h"
#include "game/model/records/competition/ArenaPlayerDataRaw.h"
#include "game/model/records/core/WalletDataRaw.h"
#include "game/model/tables/arena/ArenaConstants.h"
#include "game/model/tables/promotions/AdsConfig.h"
#include "local/server/arena/ArenaBoard.h"
#include "local/server/arena/ArenaDay.h"
#include "local/server/arena/ArenaResults.h"
#include "local/server/arena/ArenaRun.h"
#include "local/server/config/ServerTables.h"
#include "local/server/missions/PlayerRecords.h"
#include "local/server/missions/RewardCredits.h"
#include "local/server/players/AnalyticsCounters.h"
#include "local/server/players/PlayerSections.h"

// The daily arena's runs. "getarenadata" and every player-data reply carry the arena of the day. "createarenagame"
// takes the entry the server decides (a free entry while one is held, else the day's ticket price, or one of the
// day's few ad runs) whatever the client claims; "endarenagame" accepts the run it created, once, keeps the player's
// best, and pays each checkpoint the first time the player passes it that day.
namespace Kelvo::Local {

namespace {

/// The server's own count of the ad runs of the arena day, never sent.
constexpr const char* kAdRunsSection = "arenaAdRuns";

FreeEntries FreeEntryRule(EndpointCall& call) {
    ServerTables tables(call.database);
    const auto value = [&](ArenaConstants::Ids id, float fallback) {
        auto row = tables.Row<ArenaConstants>(id);
        return row ? row->value() : fallback;
    };
    const auto minutes = Engine::RoundToInt<int64_t>(value(ArenaConstants::Ids::freeEntryMinutes, 30));
    const auto cap = Engine::RoundToInt<int32_t>(value(ArenaConstants::Ids::maximumFreeAttempts, 3));
    return FreeEntries(minutes * 60, cap);
}

/// Before the player's sections are read, so that they hold the ranks paid and the results cleared at a new day.
void AddArenaParts(EndpointCall& call) {
    // Only a stored record can hold an earlier day's results; a player's first load is left to the sections.
    if (const auto stored = PlayerSections::Read(call.database, call.playerId, "arenaData")) {
        ArenaPlayerDataRaw arena;
        Engine::JsonSerializer::ReadInto(*stored, arena);
        if (ArenaDay::StartNewDay(call, arena))
            PlayerSections::Write(call.database, call.playerId, "arenaData", RecordJson(arena));
    }
    call.reply["arena"] = RecordJson(ArenaDay::Definition(call));
    // While the operators pause the arena the players are told when the next one starts, and none runs till then.
    call.reply["nextArenaTimestamp"] = ArenaDay::NextArenaStart(call);
}

int GetArenaData(EndpointCall& call) {
    AddArenaParts(call);
    call.reply["arenaPlayerData"] = RecordJson(*PlayerRecords::Load<ArenaPlayerDataRaw>(call, "arenaData"));
    return ResultCode::Success;
}

/// Spends the entry of a run: a free one while held, else tickets. False, spending nothing, when neither is held.
bool PayEntry(EndpointCall& call, ArenaPlayerDataRaw& arena) {
    if (!arena.freeEntries) arena.freeEntries = Engine::New<TimeRechargingCurrency>();
    if (FreeEntryRule(call).Spend(*arena.freeEntries, call.now)) return true;
    auto wallet = PlayerRecords::Load<WalletDataRaw>(call, "wallet");
    if (wallet->arenaTickets < ArenaDay::kEntryPrice) return false;
    wallet->arenaTickets -= ArenaDay::kEntryPrice;
    PlayerRecords::Store(call, "wallet", *wallet);
    return true;
}

/// A run granted by a watched mission-buff ad costs no entry, but the server grants no more of them an arena day
/// than the ads' mission-buff limit: the device's word that an ad was watched is all there is to go by.
bool TakeAdRun(EndpointCall& call, const std::string& arenaId) {
    const auto limit = ServerTables(call.database).Row<AdsConfig>(AdsConfig::Ids::missionBuffAdLimit);
    if (!limit) return false;
    const auto stored = PlayerSections::Read(call.database, call.playerId, kAdRunsSection);
    const Engine::Json* day = stored ? stored->Find("arenaId") : nullptr;
    const Engine::Json* count = stored ? stored->Find("count") : nullptr;
    const bool today = day && day->kind() == Engine::JsonKind::String && day->AsString() == arenaId;
    const int64_t used = today && count && count->IsNumber() ? count->AsInt() : 0;
    if (used >= Engine::CheckedCast<int32_t>(limit->floatValue())) return false;
    Engine::Json record = Engine::Json::Object();
    record["arenaId"] = arenaId;
    record["count"] = used + 1;
    PlayerSections::Write(call.database, call.playerId, kAdRunsSection, record);
    return true;
}

int CreateArenaGame(EndpointCall& call) {
    const ArenaDataRaw day = ArenaDay::Definition(call);
    if (call.Field("arenaId") != day.arenaId) {
        ArenaRun::Refuse(call, "that arena has ended");
        return ResultCode::BadRequest;
    }
    if (ArenaDay::NextArenaStart(call) > 0) {
        ArenaRun::Refuse(call, "no arena runs now");
        return ResultCode::BadRequest;
    }
    auto arena = PlayerRecords::Load<ArenaPlayerDataRaw>(call, "arenaData");
    // The new day's ranks are paid by now: its cleared results are kept also when the entry is refused.
    if (ArenaDay::StartNewDay(call, *arena)) PlayerRecords::Store(call, "arenaData", *arena);
    if (call.Field("isAd") == "1") {
        if (!TakeAdRun(call, day.arenaId)) {
            ArenaRun::Refuse(call, "no ad runs left today");
            return ResultCode::BadRequest;
        }
    } else if (!PayEntry(call, *arena)) {
        ArenaRun::Refuse(call, "no free entry and too few tickets");
        return ResultCode::BadRequest;
    }
    arena->attempts += 1;
    PlayerRecords::Store(call, "arenaData", *arena);
    // A new run gives up one left open across the midnight.
    ArenaDay::SettleEarlierDay(call);
    ArenaDay::OpenRun(call, ArenaBoardKind::Regular(), day.arenaId, arena->leaderBoardIndex);
    return ResultCode::Success;
}

int EndArenaGame(EndpointCall& call) {
    const ArenaDataRaw day = ArenaDay::Definition(call);
    // A run started before the arena's midnight may end after it: it counts for the arena it was started in.
    const auto open = ArenaDay::FindOpenRun(call, ArenaBoardKind::Regular());
    if (!open) {
        ArenaRun::Refuse(call, "no arena run was started");
        return ResultCode::BadRequest;
    }
    const auto& [arenaId, bracket] = *open;
    const auto& bracketData = *day.brackets[static_cast<size_t>(
        std::clamp<int32_t>(bracket, 0, static_cast<int32_t>(day.brackets.size()) - 1))];
    const auto run = ArenaRun::Read(call, bracketData.wavesCount);
    if (!run) {
        ArenaRun::Refuse(call, "the run's figures are not whole numbers");
        return ResultCode::BadRequest;
    }
    AnalyticsCounters::CountArenaWave(call, run->waves);
    // When the new day has started while the run was open, the run adds to the results of the arena it was
    // started in, kept beside it, and the ranks of that arena are paid with it.
    const auto earlier = ArenaDay::EarlierDayRecord(call);
    auto arena = earlier ? Engine::New<ArenaPlayerDataRaw>(*earlier)
                         : PlayerRecords::Load<ArenaPlayerDataRaw>(call, "arenaData");
    const auto rewards = run->NewCheckpointRewards(bracketData, arena->reachedWave);
    run->KeepBest(*arena);
    ArenaResults::Store(
        call, arenaId,
        {bracket, arena->reachedWave, static_cast<int64_t>(arena->bossDamage), arena->timeToFinishLastWave});
    RewardCredits credits(call);
    credits.CreditAll(rewards);
    credits.Save();
    bool dayPassed = earlier.has_value();
    if (earlier) {
        ArenaDay::SettleEarlierDay(call);
        arena = PlayerRecords::Load<ArenaPlayerDataRaw>(call, "arenaData");
    } else {
        ArenaDay::CloseRun(call, ArenaBoardKind::Regular());
        // Past the midnight the ended arena's ranks are paid and the new day starts at once: the game takes the
        // day, the record and the wallet from the reply instead of applying the run itself.
        dayPassed = arenaId != day.arenaId && ArenaDay::StartNewDay(call, *arena);
        PlayerRecords::Store(call, "arenaData", *arena);
    }
    ArenaRun::Reply(call, ArenaBoardKind::Regular(), bracket, rewards, arenaId);
    if (dayPassed) {
        call.reply["midnightPassed"] = true;
        call.reply["arenaMidnightPassed"] = true;
        call.reply["arena"] = RecordJson(day);
        call.reply["nextArenaTimestamp"] = 0;
        call.reply["playerData"]["arenaData"] = RecordJson(*arena);
        call.reply["playerData"]["wallet"] = RecordJson(*PlayerRecords::Load<WalletDataRaw>(call, "wallet"));
    }
    return ResultCode::Success;
}

const EndpointRegistration getArenaData("getarenadata", GetArenaData);
const EndpointRegistration createArenaGame("createarenagame", CreateArenaGame);
const EndpointRegistration endArenaGame("endarenagame", EndArenaGame);
const bool g_ArenaParts = [] {
    ServerEndpoints::AddReplyPart(AddArenaParts);
    return true;
}();

}  // namespace

}  // namespace Kelvo::Local
