/*
 * Checks a posted team against the hero table, the player's hero record and the operation's row,
 * and gives the first reason for refusal as text. The team's size and duplicates are checked
 * first, then each hero in posted order, since the position decides which weapon class applies.
 */
#include "local/server/zones/DailyOpTeam.h"

#include <map>
#include <set>

#include "game/model/parsing/ConfigParsing.h"
#include "game/model/records/progression/HeroesDataRaw.h"
#include "game/model/tables/heroes/HeroesConfig.h"
#include "local/server/missions/PlayerRecords.h"

namespace Kelvo::Local {

namespace {

// Classes are bit masks: a hero fits when each of its bits is also in the slot's. With slot mask
// 6, a hero of 2 gives 2 & ~6 = 0 and fits, while 8 leaves 8 and does not. A hero of class 0 fits
// no slot.
bool FitsClass(const HeroesConfigRow& row, int32_t slotClass) {
    const auto heroClass = static_cast<int32_t>(ConfigParsing::GetHeroType(row.heroType(), false));
    return heroClass != 0 && (heroClass & ~slotClass) == 0;
}

}  // namespace

std::optional<std::string> DailyOpTeam::Refuse(EndpointCall& call, const DailyOpsConfigRow& op,
                                               const std::vector<std::string>& heroIds) {
    if (heroIds.empty() || heroIds.size() > 3) return "a team has a leader and up to two wingmen";
    if (std::set<std::string>(heroIds.begin(), heroIds.end()).size() != heroIds.size())
        return "a hero is in the team twice";
    std::map<std::string, HeroesConfigRow> rows;
    for (HeroesConfigRow& row : PlayerRecords::Rows<HeroesConfigRow>(call, "HeroesConfig"))
        rows.emplace(row.heroId(), std::move(row));
    const auto heroes = PlayerRecords::Load<HeroesDataRaw>(call, "heroes");
    const ElementType element = ConfigParsing::GetDamageType(op.damageType(), false);
    const auto leaderClass = static_cast<int32_t>(ConfigParsing::GetHeroType(op.heroType(), false));
    for (size_t i = 0; i < heroIds.size(); ++i) {
        const std::string& id = heroIds[i];
        const auto row = rows.find(id);
        const auto hero = heroes->heroes.find(id);
        // This has to precede the checks below, which dereference both iterators and the hero.
        if (row == rows.end() || hero == heroes->heroes.end() || !hero->second) return "the player has no hero " + id;
        // Either source is enough: the table's flag or the player's own record.
        if (!row->second.unlocked() && !hero->second->isUnlocked()) return "the hero " + id + " is locked";
        if (hero->second->raidStatus == RaidStatus::OnRaid) return "the hero " + id + " is on a raid";
        if (ConfigParsing::GetDamageType(row->second.damageType(), false) != element)
            return "the hero " + id + " is not of the operation's element";
        if (!FitsClass(row->second, i == 0 ? leaderClass : op.wingmanType()))
            return "the hero " + id + " does not fit the slot's weapon class";
    }
    return std::nullopt;
}

}  // namespace Kelvo::Local
