/*
 * Handles the start and the end of a campaign mission, tied together by a row in mission_starts
 * that CreateGame writes and EndGame consumes. CreateGame makes its checks in order (known
 * mission, lock, Hard plays, energy) and notes the start only after the last has passed. EndGame
 * first takes the start, then stores a win's progress and rolls its rewards, and then grants them.
 * The reply is built last because it reads the granted rewards and the stored sections.
 */
#include <optional>

#include "engine/data/JsonSerializer.h"
#include "game/model/records/core/EnergyDataRaw.h"
#include "game/model/records/core/PlayerDetailDataRaw.h"
#include "game/model/records/core/TutorialDataRaw.h"
#include "game/model/records/progression/MissionManagerDataRaw.h"
#include "game/model/tables/missions/MissionsConfig.h"
#include "game/model/tables/store/Energy.h"
#include "local/server/missions/CampaignRules.h"
#include "local/server/missions/MissionEnds.h"
#include "local/server/missions/MissionForms.h"
#include "local/server/missions/MissionRewards.h"
#include "local/server/missions/PlayerRecords.h"
#include "local/server/missions/ServerEnergy.h"
#include "local/server/players/AnalyticsCounters.h"

// "creategame" and "endgame": a campaign mission is paid for with energy when it starts, and only a started
// mission ends, once, with its progress stored and its rewards rolled and granted.
namespace Kelvo::Local {

namespace {

// The player alone is the key, so each player has at most one started mission: a new start
// replaces the earlier one, which can then no longer be ended.
constexpr const char* kCreateStarts =
    "CREATE TABLE IF NOT EXISTS mission_starts (player TEXT PRIMARY KEY, mission TEXT NOT NULL, started INTEGER)";

// Returns a copy, because the rows live only as long as the loop. Text that is no whole number
// gives none, just as an unknown id does.
std::optional<MissionsConfigRow> MissionOf(EndpointCall& call, const std::string& missionId) {
    const std::optional<int32_t> id = MissionForms::Int(missionId);
    if (!id) return std::nullopt;
    for (MissionsConfigRow& row : PlayerRecords::Rows<MissionsConfigRow>(call, "MissionsConfig"))
        if (row.missionId() == *id) return row;
    return std::nullopt;
}

int Refuse(EndpointCall& call, const char* why) {
    call.reply["error"] = why;
    return ResultCode::BadRequest;
}

// Hard multiplies the mission's cost by the table's coefficient: a cost of 6 with a coefficient of
// 2 takes 12. Without that row Hard costs the same as Normal.
int32_t EnergyCost(EndpointCall& call, const MissionsConfigRow& mission, bool hard) {
    if (!hard) return mission.energyCost();
    auto coefficient = PlayerRecords::Find<EnergyRow>(call, "Energy", "HardMissionEnergyCoef", &EnergyRow::id);
    return mission.energyCost() * (coefficient ? coefficient->Value() : 1);
}

void NoteStart(EndpointCall& call, int32_t missionId) {
    call.database.Execute(kCreateStarts);
    call.database.Execute("INSERT OR REPLACE INTO mission_starts (player, mission, started) VALUES (?, ?, ?)",
                          {call.playerId, std::to_string(missionId), std::to_string(call.now)});
}

/// When the player started this mission; none when it was not started, or has ended already.
std::optional<int64_t> TakeStart(EndpointCall& call, int32_t missionId) {
    // An end can arrive before any start has created the table, and the query needs it to exist.
    call.database.Execute(kCreateStarts);
    auto started = call.database.Single("SELECT started FROM mission_starts WHERE player = ? AND mission = ?",
                                        {call.playerId, std::to_string(missionId)});
    // An end for a different mission stops here and leaves the noted start in place, so the
    // mission really started can still be ended.
    if (!started) return std::nullopt;
    // Removing the row before anything is granted makes a repeated end request find no start and
    // be refused.
    call.database.Execute("DELETE FROM mission_starts WHERE player = ?", {call.playerId});
    return std::stoll(*started);
}

int CreateGame(EndpointCall& call) {
    const auto mission = MissionOf(call, call.Field("missionId"));
    if (!mission) return Refuse(call, "no such mission");
    const bool hard = MissionForms::Flag(call.Field("isHard"));
    auto progress = PlayerRecords::Load<MissionManagerDataRaw>(call, "missions");
    // The day is rolled over before the rules are asked, so that HardPlaysLeft sees today's
    // counts. The cleared record is stored at once and stays so even if the start is refused
    // below.
    if (CampaignRules::StartNewDay(call, *progress)) PlayerRecords::Store(call, "missions", *progress);
    const CampaignRules rules(call, *progress);
    if (rules.IsLocked(*mission, hard)) return Refuse(call, "the mission is locked");
    if (hard && rules.HasHardLimit(*mission) && rules.HardPlaysLeft(*mission) < 1)
        return Refuse(call, "no Hard plays left today");
    // A play bought with an ad costs no energy; the client spends none either.
    const int32_t cost = call.Field("isAd") == "1" ? 0 : EnergyCost(call, *mission, hard);
    auto player = PlayerRecords::Load<PlayerDetailDataRaw>(call, "player");
    auto energy = PlayerRecords::Load<EnergyDataRaw>(call, "energy");
    if (cost > 0) {
        // A refusal returns before the energy is stored and the start noted, so it charges
        // nothing. The level passed is one above the index: index 0 asks for level 1.
        if (!ServerEnergy::ForLevel(call, *energy, player->levelIndex + 1).Spend(cost))
            return Refuse(call, "not enough energy");
        PlayerRecords::Store(call, "energy", *energy);
    }
    NoteStart(call, mission->missionId());
    call.reply["energyCost"] = cost;
    call.reply["energy"] = Engine::JsonSerializer::Write(*energy);
    return ResultCode::Success;
}

/// Stores a win's progress; gives whether it was the first win of that difficulty.
bool StoreWin(EndpointCall& call, MissionManagerDataRaw& missions, int32_t missionId, bool hard) {
    Engine::Ref<MissionRaw>& entry = missions.missionData[missionId];
    if (!entry) entry = Engine::New<MissionRaw>();
    std::vector<int32_t>& stored = hard ? entry->hardChallenges : entry->normalChallenges;
    // Has to be read before the merge below, which fills the list.
    const bool first = stored.empty();
    MissionForms::MergeChallenges(stored, MissionForms::Parse(call.Field("challenges")));
    // A won difficulty is never empty, so that the next win is not taken for the first.
    if (stored.empty()) stored.push_back(0);
    return first;
}

/// The lessons the tutorial's end reports done.
void StoreTutorials(EndpointCall& call) {
    // Without the field the record is neither loaded nor written.
    if (!call.Has("tutorials")) return;
    auto tutorials = PlayerRecords::Load<TutorialDataRaw>(call, "tutorial");
    for (const std::string& tutorial : MissionForms::Texts(call.Field("tutorials")))
        tutorials->completedTutorials[tutorial] = true;
    PlayerRecords::Store(call, "tutorial", *tutorials);
}

int EndGame(EndpointCall& call) {
    const auto mission = MissionOf(call, call.Field("missionId"));
    if (!mission) return Refuse(call, "no such mission");
    // The start is used up by a loss as well as by a win, so a lost mission must be started again.
    const std::optional<int64_t> started = TakeStart(call, mission->missionId());
    if (!started) return Refuse(call, "the mission was not started, or has ended");
    const bool won = MissionForms::Flag(call.Field("isWin"));
    const bool hard = MissionForms::Flag(call.Field("isHard"));
    AnalyticsCounters::CountGame(call, won);

    MissionRewards rewards(call);
    if (won) {
        auto missions = PlayerRecords::Load<MissionManagerDataRaw>(call, "missions");
        // The result can be ignored because the record is stored below in any case. Without this
        // call, a win after midnight would be added to the previous day's count and wiped by the
        // next start.
        CampaignRules::StartNewDay(call, *missions);
        const bool first = StoreWin(call, *missions, mission->missionId(), hard);
        // Only wins are counted, so a lost Hard play leaves the day's number unchanged.
        if (hard && CampaignRules(call, *missions).HasHardLimit(*mission)) {
            Engine::Ref<HardMissionWithHeroLimitsRaw>& limits = missions->hardMissionsLimits[mission->missionId()];
            if (!limits) limits = Engine::New<HardMissionWithHeroLimitsRaw>();
            limits->winsToday += 1;
        }
        PlayerRecords::Store(call, "missions", *missions);
        const std::string set = hard ? mission->hardmodeRewardSet() : mission->rewardSet();
        rewards.RollSet(set);
        rewards.AddHeroXp(set, call.Field("heroId"), MissionForms::Texts(call.Field("wingmenId")));
        // The first win rolls a second set on top of the usual one. Amounts of the same kind are
        // summed: 100 from one set and 50 from the other become one reward of 150.
        if (first) rewards.RollSet(hard ? mission->firstWinHardmodeRewardSet() : mission->firstWinRewardSet());
    }
    // From here on wins and losses run alike; after a loss nothing has been rolled, so the grant
    // has no rewards to credit.
    MissionEnds::StoreIntroductions(call);
    StoreTutorials(call);
    // Must come before the reply, which lists only what Grant managed to credit.
    rewards.Grant();
    MissionEnds::Reply(call, rewards, *started, {"missions", "introducedEnemies", "tutorial"});
    return ResultCode::Success;
}

const EndpointRegistration createGame("creategame", CreateGame);
const EndpointRegistration endGame("endgame", EndGame);

}  // namespace

}  // namespace Kelvo::Local
