/*
 * Turns experience into alliance levels. Levels adds up the levels table into starting totals, Add
 * compares an alliance's new total with them and records the levels reached, and
 * AddToPlayersAlliance wraps this in a load and a store for the caller's alliance.
 */
#include "local/server/alliances/AllianceExperience.h"

#include <string>

#include "game/model/tables/alliance/AllianceLevelsConfig.h"
#include "local/server/alliances/AllianceMembership.h"
#include "local/server/config/ServerTables.h"

namespace Kelvo::Local {

std::vector<std::pair<Engine::Ref<AllianceLevelsConfigRow>, int64_t>> AllianceExperience::Levels(EndpointCall& call) {
    std::vector<std::pair<Engine::Ref<AllianceLevelsConfigRow>, int64_t>> levels;
    const auto table = ServerTables(call.database).Get<AllianceLevelsConfig>("AllianceLevelsConfig");
    // Without the table the list is empty, so Add still raises the experience but stamps no level.
    if (!table) return levels;
    int64_t sum = 0;
    for (const auto& row : table->rows) {
        // The sum includes the row's own cost: costs of 0, 100 and 250 give starts of 0, 100 and
        // 350.
        sum += row->levelXP();
        levels.emplace_back(row, sum);
    }
    return levels;
}

// Changes only the record in memory; the caller has to store it.
void AllianceExperience::Add(EndpointCall& call, Engine::Json& alliance, int64_t experience) {
    const int64_t total = alliance.Find("xp")->AsInt() + experience;
    alliance["xp"] = total;
    Engine::Json& reached = alliance["lvls"];
    const std::string id = alliance.Find("id")->AsString();
    for (const auto& [row, start] : Levels(call)) {
        const std::string number = std::to_string(row->Level());
        // One gain can reach several levels: with starts of 0, 100 and 350, going from 90 to 390
        // stamps the second and third.
        if (start > total || reached.Find(number)) continue;
        reached[number] = call.now;
        // The first level is where every alliance starts; only the later ones are news.
        if (start == 0) continue;
        Engine::Json extra = Engine::Json::Object();
        extra["n"] = number;
        AllianceMembership::News(call, id, AllianceNews::ReachedLevel, {}, {}, std::move(extra));
    }
}

bool AllianceExperience::AddToPlayersAlliance(EndpointCall& call, int64_t experience) {
    const auto id = call.database.Single("SELECT alliance FROM alliance_members WHERE player = ?", {call.playerId});
    if (!id) return false;
    AllianceRoster roster(call.database);
    auto alliance = roster.Alliance(*id);
    if (!alliance) return false;
    Add(call, *alliance, experience);
    roster.Store(*alliance);
    return true;
}

}  // namespace Kelvo::Local
