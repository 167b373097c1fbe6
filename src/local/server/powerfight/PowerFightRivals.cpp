/*
 * Makes up the page of a generated rival alliance from its row on the running fight's boards. Find
 * searches the boards for the id, turns the row into an alliance record, then derives the members
 * from the id and their index and adds up their power. Nothing is stored here: the seeds bring
 * back the same members, while the timestamps are set relative to the call's now.
 */
#include "local/server/powerfight/PowerFightRivals.h"

#include <random>

#include "local/server/alliances/AllianceTeam.h"
#include "local/server/arena/GeneratedRivals.h"
#include "local/server/powerfight/PowerFightBoard.h"
#include "local/server/powerfight/PowerFightSchedule.h"

namespace Kelvo::Local {

namespace {

// Used both for the record's member count and for the loop that makes the members, so the two
// agree.
constexpr int kMembers = 4;

// Builds the board of one group after another and stops at the first that ranks the alliance.
std::optional<AllianceLeaderBoardItemDataRaw> RowOnABoard(EndpointCall& call, const std::string& allianceId) {
    const int64_t fight = PowerFightSchedule::FightAt(call.now);
    for (int32_t group = 0; group < PowerFightSchedule::groupCount(); ++group) {
        const PowerFightBoard board = PowerFightBoard::Build(call, fight, group);
        const int32_t position = board.PositionOf(allianceId);
        // Positions count from 1, so the top rows up to the position end with the alliance's own:
        // for position 3, the last of three.
        if (position > 0) return board.Top(position).back();
    }
    return std::nullopt;
}

Engine::Json RecordOf(const AllianceLeaderBoardItemDataRaw& row, int64_t now) {
    Engine::Json alliance = Engine::Json::Object();
    alliance["id"] = row.allianceId;
    alliance["name"] = row.name;
    alliance["tag"] = row.tag;
    alliance["icon"] = std::to_string(row.emblem);
    alliance["country"] = row.country;
    alliance["lvls"] = Engine::Json::Object();
    alliance["lvls"]["1"] = now - 86400 * 60;
    alliance["xp"] = static_cast<int64_t>(0);
    alliance["memberCount"] = static_cast<int64_t>(kMembers);
    alliance["autoJoin"] = false;
    alliance["autoJoinThreshold"] = static_cast<int64_t>(0);
    return alliance;
}

AllianceMember MemberOf(const std::string& allianceId, int index, int64_t now) {
    // All draws below share one generator, so adding, removing or reordering one changes the
    // values drawn after it for every generated member.
    std::mt19937 random = GeneratedRivals::SeededBy(allianceId + "/" + std::to_string(index));
    Engine::Json record = Engine::Json::Object();
    record["playerName"] = GeneratedRivals::Name(random);
    record["playerLevel"] = static_cast<int64_t>(std::uniform_int_distribution<int>(8, 40)(random));
    record["iconHeroId"] = GeneratedRivals::Portrait(random);
    record["playerVIPLevel"] = static_cast<int64_t>(std::uniform_int_distribution<int>(0, 3)(random));
    record["awaySeconds"] = static_cast<int64_t>(std::uniform_int_distribution<int>(60, 200000)(random));
    const int rank = index == 0 ? AllianceRank::Leader : AllianceRank::Member;
    // Index 0 is the leader with the earliest time, 20 days back; index 3 gets 17 days back.
    return AllianceMember{allianceId + "-" + std::to_string(index), rank, now - 86400 * (20 - index), record.Dump()};
}

}  // namespace

std::optional<PowerFightRivals::Rival> PowerFightRivals::Find(EndpointCall& call, const std::string& allianceId) {
    // Other ids are turned away before any board is built.
    if (!allianceId.starts_with(GeneratedRivals::kIdPrefix)) return std::nullopt;
    const auto row = RowOnABoard(call, allianceId);
    if (!row) return std::nullopt;
    Rival rival{RecordOf(*row, call.now), {}};
    int64_t power = 0;
    for (int i = 0; i < kMembers; ++i) {
        rival.members.push_back(MemberOf(allianceId, i, call.now));
        // The alliance's power is the sum over the very members listed, so the page's figures
        // match each other.
        power += AllianceTeam::Of(call.database, rival.members.back()).power;
    }
    rival.alliance["powerLevel"] = power;
    return rival;
}

}  // namespace Kelvo::Local
