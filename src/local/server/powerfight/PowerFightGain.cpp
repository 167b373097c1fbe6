/*
 * Measures how much power a player's heroes of a fight's theme gain between two counts.
 * ThemePowers reads the powers as they stand, Store keeps them in a record of the player's
 * together with the fight's number, and the gain is the difference between the two. Begin sets
 * that baseline once per fight. Take calls Begin itself, so the first Take of a new fight finds
 * nothing gained, and then moves the baseline up.
 */
#include "local/server/powerfight/PowerFightGain.h"

#include <algorithm>
#include <map>
#include <string>

#include "game/model/parsing/ConfigParsing.h"
#include "game/model/records/progression/HeroesDataRaw.h"
#include "game/model/tables/heroes/HeroesConfig.h"
#include "local/server/ServerEndpoints.h"
#include "local/server/config/ServerTables.h"
#include "local/server/heroes/RecordedHeroPower.h"
#include "local/server/players/PlayerSections.h"
#include "local/server/powerfight/PowerFightSchedule.h"

namespace Kelvo::Local {

namespace {

/// The counted power: {"fight": number, "heroes": {hero id: power}}; a record of the player's that is no section
/// of the player data.
constexpr const char* kCountedKey = "powerFightCounted";

using Powers = std::map<std::string, int64_t>;

/// The power of each unlocked hero of the fight's theme.
Powers ThemePowers(EndpointCall& call, int64_t fight) {
    Powers powers;
    const auto definition = PowerFightSchedule::Definition(call, fight);
    const ElementType element = ConfigParsing::GetDamageType(definition->elementId, false);
    const Faction faction = ConfigParsing::GetFaction(definition->factionId, false);
    const auto stored = PlayerSections::Read(call.database, call.playerId, "heroes");
    const auto config = ServerTables(call.database).Get<HeroesConfig>("HeroesConfig");
    if (!stored || !config) return powers;
    HeroesDataRaw heroes;
    Engine::JsonSerializer::ReadInto(*stored, heroes);
    RecordedHeroPower(call.database).Reckon(heroes);
    for (const auto& [id, hero] : heroes.heroes) {
        const auto row = config->GetRow(id);
        if (!hero || !row || (!row->unlocked() && !hero->isUnlocked())) continue;
        // A side that parsed to None is skipped; otherwise heroes whose own element or faction is
        // None would match it.
        const bool themed =
            (element != ElementType::None && ConfigParsing::GetDamageType(row->damageType(), false) == element) ||
            (faction != Faction::None && ConfigParsing::GetFaction(row->factionType(), false) == faction);
        if (themed) powers[id] = std::max(hero->power, 0);
    }
    return powers;
}

void Store(EndpointCall& call, int64_t fight, const Powers& powers) {
    Engine::Json heroes = Engine::Json::Object();
    for (const auto& [id, power] : powers) heroes[id] = power;
    Engine::Json record = Engine::Json::Object();
    record["fight"] = fight;
    record["heroes"] = std::move(heroes);
    PlayerSections::Write(call.database, call.playerId, kCountedKey, record);
}

}  // namespace

void PowerFightGain::Begin(EndpointCall& call, int64_t fight) {
    const auto stored = PlayerSections::Read(call.database, call.playerId, kCountedKey);
    const Engine::Json* counted = stored ? stored->Find("fight") : nullptr;
    // The baseline of the same fight stays untouched, since writing it again would swallow a gain
    // not yet taken. A record of another fight is replaced whole.
    if (counted && counted->AsInt() == fight) return;
    Store(call, fight, ThemePowers(call, fight));
}

int64_t PowerFightGain::Take(EndpointCall& call, int64_t fight) {
    Begin(call, fight);
    const auto stored = PlayerSections::Read(call.database, call.playerId, kCountedKey);
    const Engine::Json* counted = stored ? stored->Find("heroes") : nullptr;
    Powers powers = ThemePowers(call, fight);
    int64_t gain = 0;
    for (auto& [id, power] : powers) {
        const Engine::Json* before = counted ? counted->Find(id) : nullptr;
        // A hero missing from the baseline counts from 0, so one that was locked at the last count
        // and now has 300 adds 300.
        const int64_t was = before ? before->AsInt() : 0;
        // Counted at 500 and now at 650, a hero adds 150. Fallen to 400 it adds 0 and stays
        // counted at 500, so a later rise to 520 adds 20.
        gain += std::max<int64_t>(power - was, 0);
        // A hero whose power fell counts again only from above what was counted.
        power = std::max(power, was);
    }
    // With the baseline moved, a second call with unchanged heroes returns 0.
    Store(call, fight, powers);
    return gain;
}

}  // namespace Kelvo::Local
