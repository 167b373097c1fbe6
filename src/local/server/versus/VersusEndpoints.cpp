#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/data/JsonSerializer.h"
#include "game/model/records/competition/PlayerVsPlayerDataRaw.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/records/progression/HeroesDataRaw.h"
#include "local/server/GameServer.h"
#include "local/server/heroes/RecordedHeroPower.h"
#include "local/server/missions/MissionForms.h"
#include "local/server/missions/PlayerRecords.h"
#include "local/server/missions/RewardCredits.h"
#include "local/server/players/AnalyticsCounters.h"
#include "local/server/versus/VersusDay.h"
#include "local/server/versus/VersusRules.h"
#include "local/server/versus/VersusSeason.h"

// "getversusdata", "createversusgame" and "endversusgame": a match spends one dog tag of each hero of its team
// when it starts (and gives them back at the next start when a match against a person was left unplayed), and
// only a started match ends, once, paying its tokens within the pool and, ranked, its
// bracket's trophies when it started ranked.
namespace Kelvo::Local {

namespace {

constexpr const char* kCreateMatches =
    "CREATE TABLE IF NOT EXISTS versus_matches (player TEXT PRIMARY KEY, power INTEGER, day INTEGER)";
/// The started matches against a person: their end is judged by the relay room both players played through.
constexpr const char* kCreatePersonMatches =
    "CREATE TABLE IF NOT EXISTS versus_person_matches (player TEXT PRIMARY KEY)";
/// The started matches that were ranked when they started: the end's own word cannot make a lost match unranked.
constexpr const char* kCreateRankedMatches =
    "CREATE TABLE IF NOT EXISTS versus_ranked_matches (player TEXT PRIMARY KEY)";
/// The relay room and the team of a started match against a person, for the dog tags of a match never played.
constexpr const char* kCreatePersonRooms =
    "CREATE TABLE IF NOT EXISTS versus_person_rooms (player TEXT PRIMARY KEY, room TEXT, heroIds TEXT)";
constexpr size_t kTeamSize = 3;

struct StartedMatch {
    int32_t power = 0;
    int64_t day = 0;
};

int Refuse(EndpointCall& call, const char* why) {
    call.reply["error"] = why;
    return ResultCode::BadRequest;
}

/// Notes the player in a table of started matches of one kind when `noted`, and out of it otherwise.
void NoteKind(EndpointCall& call, const char* create, const std::string& table, bool noted) {
    call.database.Execute(create);
    call.database.Execute("DELETE FROM " + table + " WHERE player = ?", {call.playerId});
    if (noted) call.database.Execute("INSERT INTO " + table + " (player) VALUES (?)", {call.playerId});
}

/// Whether the player's started match is of the table's kind; the note ends with the match.
bool TakeKind(EndpointCall& call, const char* create, const std::string& table) {
    call.database.Execute(create);
    const bool noted =
        !call.database.Query("SELECT player FROM " + table + " WHERE player = ?", {call.playerId}).empty();
    call.database.Execute("DELETE FROM " + table + " WHERE player = ?", {call.playerId});
    return noted;
}

void NoteMatch(EndpointCall& call, int32_t power) {
    call.database.Execute(kCreateMatches);
    call.database.Execute("INSERT OR REPLACE INTO versus_matches (player, power, day) VALUES (?, ?, ?)",
                          {call.playerId, std::to_string(power), std::to_string(VersusDay::Number(call.now))});
    const std::optional<std::string> room = call.server.relay().MatchRoom(call.playerId);
    const bool person = room.has_value();
    NoteKind(call, kCreatePersonMatches, "versus_person_matches", person);
    call.database.Execute(kCreatePersonRooms);
    call.database.Execute("DELETE FROM versus_person_rooms WHERE player = ?", {call.playerId});
    if (person)
        call.database.Execute("INSERT INTO versus_person_rooms (player, room, heroIds) VALUES (?, ?, ?)",
                              {call.playerId, *room, call.Field("heroIds")});
    NoteKind(call, kCreateRankedMatches, "versus_ranked_matches", MissionForms::Flag(call.Field("isRanked")));
    // Both players' games and the relay count a player's absences against one budget, the server's.
    if (person) call.server.relay().SetReconnectBudget(VersusRules(call).ReconnectBudget());
}

/// The player's started match, which ends with this call; none when no match was started or it has ended.
std::optional<StartedMatch> TakeMatch(EndpointCall& call) {
    call.database.Execute(kCreatePersonRooms);
    call.database.Execute("DELETE FROM versus_person_rooms WHERE player = ?", {call.playerId});
    call.database.Execute(kCreateMatches);
    const auto rows = call.database.Query("SELECT power, day FROM versus_matches WHERE player = ?", {call.playerId});
    if (rows.empty()) return std::nullopt;
    call.database.Execute("DELETE FROM versus_matches WHERE player = ?", {call.playerId});
    const auto& row = rows.front();
    return StartedMatch{std::stoi(row.at(0).value_or("0")), std::stoll(row.at(1).value_or("0"))};
}

/// A match against a person whose room was left before either player told how it ended was never played: the
/// search that found it was dropped. Its dog tags come back and it can no longer end.
void GiveBackUnplayed(EndpointCall& call, HeroesDataRaw& heroes) {
    call.database.Execute(kCreatePersonRooms);
    const auto rows =
        call.database.Query("SELECT room, heroIds FROM versus_person_rooms WHERE player = ?", {call.playerId});
    if (rows.empty() || !call.server.relay().LeftUnplayed(rows.front().at(0).value_or(""))) return;
    for (const std::string& id : MissionForms::Texts(rows.front().at(1).value_or(""))) {
        const auto found = heroes.heroes.find(id);
        if (found != heroes.heroes.end() && found->second && found->second->usedDogTags > 0)
            --found->second->usedDogTags;
    }
    PlayerRecords::Store(call, "heroes", heroes);
    TakeMatch(call);
    TakeKind(call, kCreatePersonMatches, "versus_person_matches");
    TakeKind(call, kCreateRankedMatches, "versus_ranked_matches");
}

bool IsTeam(const std::vector<std::string>& heroIds) {
    const std::set<std::string> distinct(heroIds.begin(), heroIds.end());
    return !heroIds.empty() && heroIds.size() <= kTeamSize && distinct.size() == heroIds.size();
}

int GetVersusData(EndpointCall& call) {
    VersusDay::Begin(call);
    call.reply["versus"] = VersusDay::Definition(call);
    call.reply["versusPlayerData"] = RecordJson(*PlayerRecords::Load<PVP::PlayerVsPlayerDataRaw>(call, "versusData"));
    return ResultCode::Success;
}

int CreateVersusGame(EndpointCall& call) {
    VersusDay::Begin(call);
    const std::vector<std::string> heroIds = MissionForms::Texts(call.Field("heroIds"));
    if (!IsTeam(heroIds)) return Refuse(call, "a team is one to three different heroes");
    const int32_t dogTags = VersusRules(call).Whole(VersusRules::Ids::DogTags);
    auto heroes = PlayerRecords::Load<HeroesDataRaw>(call, "heroes");
    RecordedHeroPower(call.database).Reckon(*heroes);
    GiveBackUnplayed(call, *heroes);
    const std::set<std::string> owned = VersusRules(call).OwnedHeroes(*heroes);
    for (const std::string& id : heroIds) {
        const auto found = heroes->heroes.find(id);
        if (found == heroes->heroes.end() || !found->second || !owned.count(id))
            return Refuse(call, "the player lacks a hero of the team");
        if (found->second->usedDogTags >= dogTags) return Refuse(call, "a hero of the team has no dog tag left");
    }
    for (const std::string& id : heroIds) heroes->heroes.at(id)->usedDogTags += 1;
    PlayerRecords::Store(call, "heroes", *heroes);
    NoteMatch(call, VersusRules::TeamPower(*heroes, heroIds));
    return ResultCode::Success;
}

/// Grants the match's tokens; gives the reply's rewards.
Engine::Json GrantTokens(EndpointCall& call, int32_t tokens) {
    Engine::Json rewards = Engine::Json::Array();
    if (tokens <= 0) return rewards;
    DatabaseReward reward;
    reward.type = RewardType::VersusToken;
    reward.amount = tokens;
    RewardCredits credits(call);
    credits.Credit(reward);
    credits.Save();
    rewards.Add(Engine::JsonSerializer::Write(reward));
    return rewards;
}

int EndVersusGame(EndpointCall& call) {
    // A match that ends in the next season counts for it.
    VersusDay::Begin(call);
    const std::optional<StartedMatch> match = TakeMatch(call);
    if (!match) return Refuse(call, "no versus match was started, or it has ended");
    // A match against a bot plays on the client alone, whose word decides it; a match against a person is won
    // only as the relay judged it from what both players told it.
    const bool person = TakeKind(call, kCreatePersonMatches, "versus_person_matches");
    const bool ranked = TakeKind(call, kCreateRankedMatches, "versus_ranked_matches");
    const bool won =
        person ? call.server.relay().Verdict(call.playerId).value_or(false) : MissionForms::Flag(call.Field("isWin"));
    AnalyticsCounters::CountGame(call, won);
    const VersusRules rules(call);
    auto record = PlayerRecords::Load<PVP::PlayerVsPlayerDataRaw>(call, "versusData");
    const auto heroes = PlayerRecords::Load<HeroesDataRaw>(call, "heroes");
    RecordedHeroPower(call.database).Reckon(*heroes);
    const int32_t tokens = rules.TakeFromPool(
        *record, rules.Tokens(won, match->power, VersusRules::BestTeamPower(*heroes, rules.OwnedHeroes(*heroes))));
    if (ranked) record->trophies = std::max(record->trophies + rules.Trophies(won, match->power), 0);
    if (!person && MissionForms::Flag(call.Field("isBot"))) rules.MoveHandicap(*record, won);
    record->played = true;
    PlayerRecords::Store(call, "versusData", *record);
    // The first match notes the season its trophies count for.
    VersusSeason::Begin(call);
    call.reply["rewards"] = GrantTokens(call, tokens);
    call.reply["versusData"] = RecordJson(*record);
    call.reply["midnightPassed"] = match->day != VersusDay::Number(call.now);
    return ResultCode::Success;
}

const EndpointRegistration getVersusData("getversusdata", GetVersusData);
const EndpointRegistration createVersusGame("createversusgame", CreateVersusGame);
const EndpointRegistration endVersusGame("endversusgame", EndVersusGame);
/// Every player-data reply carries the versus day; a new day refills the dog tags before the heroes are read.
const bool g_VersusParts = [] {
    ServerEndpoints::AddReplyPart([](EndpointCall& call) {
        VersusDay::Begin(call);
        call.reply["versusDefinition"] = VersusDay::Definition(call);
    });
    return true;
}();

}  // namespace

}  // namespace Kelvo::Local
