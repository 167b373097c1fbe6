#include <string>

#include "game/model/data/competition/FreeEntries.h"
#include "game/model/records/competition/HolidayArenaPlayerDataRaw.h"
#include "game/model/tables/arena/HolidayArenaConstants.h"
#include "local/server/arena/ArenaDay.h"
#include "local/server/arena/ArenaResults.h"
#include "local/server/arena/ArenaRun.h"
#include "local/server/arena/HolidaySeason.h"
#include "local/server/config/ServerTables.h"
#include "local/server/inbox/ServerInbox.h"
#include "local/server/missions/PlayerRecords.h"
#include "local/server/missions/RewardCredits.h"

// The holiday arena's runs. While the server's clock lies inside a season, and for a week after it, every player-data
// reply carries its definition. "createholidayarenagame" takes a free entry, the only entry there is, whatever the
// client claims; "endholidayarenagame" accepts the run it created, once, keeps the player's best of the season, and
// pays each checkpoint the first time the player passes it that season. "getholidayarenamessage" answers the inbox's
// archive once a season has ended.
namespace Kelvo::Local {

namespace {

using HolidayArena::HolidayArenaPlayerDataRaw;

constexpr const char* kSection = "holidayArenaData";

FreeEntries HolidayFreeEntryRule(EndpointCall& call) {
    ServerTables tables(call.database);
    const auto value = [&](HolidayArenaConstants::Ids id, float fallback) {
        auto row = tables.Row<HolidayArenaConstants>(id);
        return row ? row->value() : fallback;
    };
    return FreeEntries::FromTable(value(HolidayArenaConstants::Ids::freeEntryMinutes, 30),
                                  value(HolidayArenaConstants::Ids::maximumFreeAttempts, 3));
}

void AddHolidayArenaPart(EndpointCall& call) {
    if (const auto season = HolidaySeason::Announced(call))
        call.reply["holidayArena"] = RecordJson(season->Definition(call));
}

int GetHolidayArenaData(EndpointCall& call) {
    auto record = PlayerRecords::Load<HolidayArenaPlayerDataRaw>(call, kSection);
    if (HolidaySeason::StartNewSeason(call, *record)) PlayerRecords::Store(call, kSection, *record);
    call.reply["arenaPlayerData"] = RecordJson(*record);
    return ResultCode::Success;
}

int CreateHolidayArenaGame(EndpointCall& call) {
    const auto season = HolidaySeason::Running(call);
    if (!season || call.Field("arenaId") != season->id) {
        ArenaRun::Refuse(call, "that holiday arena has ended");
        return ResultCode::BadRequest;
    }
    auto record = PlayerRecords::Load<HolidayArenaPlayerDataRaw>(call, kSection);
    HolidaySeason::StartNewSeason(call, *record);
    if (!record->freeEntries) record->freeEntries = Engine::New<TimeRechargingCurrency>();
    if (!HolidayFreeEntryRule(call).Spend(*record->freeEntries, call.now)) {
        ArenaRun::Refuse(call, "no free holiday arena entry");
        return ResultCode::BadRequest;
    }
    record->attempts += 1;
    PlayerRecords::Store(call, kSection, *record);
    ArenaDay::OpenRun(call, ArenaBoardKind::Holiday(), season->id, record->bracketIndex);
    return ResultCode::Success;
}

int EndHolidayArenaGame(EndpointCall& call) {
    // A run started in the season ends in it, also when the season ended while it was played: until the season's
    // ranks are paid, its open run stands.
    const auto season = HolidaySeason::Announced(call);
    const auto bracket =
        season ? ArenaDay::OpenRunBracket(call, ArenaBoardKind::Holiday(), season->id) : std::optional<int32_t>();
    if (!bracket) {
        ArenaRun::Refuse(call, "no holiday arena run was started, or the season has ended");
        return ResultCode::BadRequest;
    }
    const auto definition = season->Definition(call);
    const auto& bracketData = *definition.brackets[static_cast<size_t>(
        std::clamp<int32_t>(*bracket, 0, static_cast<int32_t>(definition.brackets.size()) - 1))];
    const auto run = ArenaRun::Read(call, bracketData.wavesCount);
    if (!run) {
        ArenaRun::Refuse(call, "the run's figures are not whole numbers");
        return ResultCode::BadRequest;
    }
    ArenaDay::CloseRun(call, ArenaBoardKind::Holiday());
    auto record = PlayerRecords::Load<HolidayArenaPlayerDataRaw>(call, kSection);
    const auto rewards = run->NewCheckpointRewards(bracketData, record->reachedWave);
    run->KeepBest(*record);
    PlayerRecords::Store(call, kSection, *record);
    ArenaResults::Store(
        call, season->id,
        {*bracket, record->reachedWave, static_cast<int64_t>(record->bossDamage), record->timeToFinishLastWave});
    RewardCredits credits(call);
    credits.CreditAll(rewards);
    credits.Save();
    ArenaRun::Reply(call, ArenaBoardKind::Holiday(), *bracket, rewards, season->id);
    return ResultCode::Success;
}

/// Pays the ended season's ranks, when the player's load has not yet, and answers the inbox's archive as it
/// then stands, for the game to show.
int GetHolidayArenaMessage(EndpointCall& call) {
    auto record = PlayerRecords::Load<HolidayArenaPlayerDataRaw>(call, kSection);
    if (HolidaySeason::StartNewSeason(call, *record)) PlayerRecords::Store(call, kSection, *record);
    call.reply["messageArchive"] = ServerInbox::Archive(call.database, call.playerId, call.now);
    return ResultCode::Success;
}

const EndpointRegistration getHolidayArenaData("getholidayarenadata", GetHolidayArenaData);
const EndpointRegistration createHolidayArenaGame("createholidayarenagame", CreateHolidayArenaGame);
const EndpointRegistration endHolidayArenaGame("endholidayarenagame", EndHolidayArenaGame);
const EndpointRegistration getHolidayArenaMessage("getholidayarenamessage", GetHolidayArenaMessage);
const bool g_HolidayArenaPart = [] {
    ServerEndpoints::AddReplyPart(AddHolidayArenaPart);
    return true;
}();

}  // namespace

}  // namespace Kelvo::Local
