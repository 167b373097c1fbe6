/*
 * Decides whether a chosen team may play a dark-zone mission and, if so, takes its stamina. Spend
 * loads the player's heroes, has RecordedHeroPower reckon over them, and passes each id to a
 * TeamCheck, which gives the first broken rule as a reason or else adds the hero to the team's
 * total. That total is then held against RequiredPower. Stamina is raised and the heroes are
 * stored only once every check has passed, so a refused team pays nothing.
 */
#include "local/server/zones/DarkZoneTeam.h"

#include <algorithm>
#include <map>
#include <set>

#include "game/model/parsing/ConfigParsing.h"
#include "game/model/records/progression/HeroesDataRaw.h"
#include "game/model/tables/heroes/HeroesConfig.h"
#include "game/model/tables/missions/DarkZonePowerTier.h"
#include "game/model/zones/DarkZoneRules.h"
#include "local/server/config/ServerTables.h"
#include "local/server/events/EventCalendar.h"
#include "local/server/events/EventCycleHeroes.h"
#include "local/server/heroes/RecordedHeroPower.h"
#include "local/server/missions/PlayerRecords.h"
#include "local/server/zones/DarkZoneLadder.h"

namespace Kelvo::Local {

namespace {

/// The share of a hero's power that a hero of one of the mission's enemy elements adds, as the game counts it.
constexpr float kElementBonusShare = 0.25f;

/// The heroes of the running month, who never tire in the dark zone.
std::set<std::string> UntiringHeroes(EndpointCall& call) {
    // Fill runs on the cycles before newHeroes is read from them. With no primary cycle the set is
    // empty and every hero tires.
    EventCyclesDefinition cycles = EventCalendar::At(call.now);
    EventCycleHeroes::Fill(call, cycles);
    return cycles.primaryCycle ? cycles.primaryCycle->newHeroes : std::set<std::string>{};
}

std::set<ElementType> EnemyElements(const DarkZoneMissionRaw& mission) {
    std::set<ElementType> elements;
    for (const auto& [name, weight] : mission.elements)
        if (weight > 0) elements.insert(ConfigParsing::GetDamageType(name, false));
    return elements;
}

// Holds the stage's limits and the running totals of one team. Take comes first, once per hero;
// power and SpendStamina speak for the team only after the last Take. The hero pointers it keeps
// point into the caller's record, which must outlive it.
class TeamCheck {
public:
    TeamCheck(EndpointCall& call, const DarkZoneStageRaw& stage, const DarkZoneMissionRaw& mission)
        : m_Class(static_cast<int32_t>(ConfigParsing::GetHeroType(stage.leaderWeaponType, false))),
          m_Elements(EnemyElements(mission)),
          m_Untiring(UntiringHeroes(call)),
          m_Stamina(DarkZoneLadder::ConstantInt(call, "HeroStamina", 3)) {
        // A repeated hero id keeps its first row, since emplace does not overwrite.
        for (HeroesConfigRow& row : PlayerRecords::Rows<HeroesConfigRow>(call, "HeroesConfig"))
            m_Rows.emplace(row.heroId(), std::move(row));
    }

    /// Why the hero may not play; none when it may, and its power against the mission is counted.
    std::optional<std::string> Take(const std::string& id, HeroDataRaw* hero) {
        const auto row = m_Rows.find(id);
        // The null pointer is how Spend says that the player's record lacks the id.
        if (!hero || row == m_Rows.end()) return "the player has no hero " + id;
        if (!row->second.unlocked() && !hero->isUnlocked()) return "the hero " + id + " is locked";
        if (hero->raidStatus == RaidStatus::OnRaid) return "the hero " + id + " is on a raid";
        const auto heroClass = static_cast<int32_t>(ConfigParsing::GetHeroType(row->second.heroType(), false));
        // Classes are compared as bit masks: a hero needs at least one bit and none outside the
        // stage's. For a stage of 6 (binary 110) a hero of 2 passes, while 1 and 3 fail on the
        // lowest bit and 0 fails for having no class.
        if (heroClass == 0 || (heroClass & ~m_Class) != 0) return "the hero " + id + " is not of the stage's class";
        const bool untiring = m_Untiring.contains(id);
        // With a limit of 3, a hero that has used 2 may still play and one that has used 3 may
        // not.
        if (!untiring && hero->usedDarkZoneStamina >= m_Stamina) return "the hero " + id + " is tired";
        Count(*hero, row->second);
        if (!untiring) m_Tiring.push_back(hero);
        return std::nullopt;
    }

    /// The team's power, or none when the tables cannot reckon a hero's.
    std::optional<int32_t> power() const { return m_PowerKnown ? std::optional<int32_t>(m_Power) : std::nullopt; }
    // Raises the counts in memory only, and by one at each call, so it is called once per play and
    // before the record is stored.
    void SpendStamina() const {
        for (HeroDataRaw* hero : m_Tiring) hero->usedDarkZoneStamina += 1;
    }

private:
    void Count(const HeroDataRaw& hero, const HeroesConfigRow& row) {
        // One hero without a positive power makes the whole total unknown, as the sum would come
        // out too low.
        if (hero.power <= 0) m_PowerKnown = false;
        const int32_t power = std::max(hero.power, 0);
        const bool matches = m_Elements.contains(ConfigParsing::GetDamageType(row.damageType(), false));
        // The bonus is cut to a whole number per hero: a matching hero of 1001 adds 1001 + 250 =
        // 1251.
        m_Power += power + (matches ? static_cast<int32_t>(static_cast<float>(power) * kElementBonusShare) : 0);
    }

    int32_t m_Class;
    std::set<ElementType> m_Elements;
    std::set<std::string> m_Untiring;
    int32_t m_Stamina;
    std::map<std::string, HeroesConfigRow> m_Rows;
    std::vector<HeroDataRaw*> m_Tiring;
    int32_t m_Power = 0;
    bool m_PowerKnown = true;
};

}  // namespace

int32_t DarkZoneTeam::RequiredPower(EndpointCall& call, const DarkZoneDataRaw& record, int32_t stageIndex,
                                    int32_t missionIndex) {
    const auto& stage = record.stages.at(static_cast<size_t>(stageIndex));
    const auto tiers = ServerTables(call.database).Get<DarkZonePowerTier>("DarkZonePowerTier");
    // Without the tier table the tier factor is 1. An index outside the stages has already thrown
    // at the lookup above.
    const float tier = tiers ? DarkZoneRules::GetMultiplier(*tiers, record.powerTier, stageIndex) : 1.0f;
    return DarkZoneRules::RequiredPower(DarkZoneRules::FloatList(DarkZoneLadder::Constant(call, "MissionMultipliers")),
                                        missionIndex, tier, stageIndex, stage->teamMaxPower);
}

std::optional<std::string> DarkZoneTeam::Spend(EndpointCall& call, const DarkZoneDataRaw& record, int32_t stageIndex,
                                               int32_t missionIndex, const std::vector<std::string>& heroIds) {
    // An empty team would skip the loop below, and with it every check on a hero.
    if (heroIds.empty() || heroIds.size() > 3) return "a team has one to three heroes";
    const std::set<std::string> distinct(heroIds.begin(), heroIds.end());
    if (distinct.size() != heroIds.size()) return "a hero is in the team twice";
    const DarkZoneStageRaw& stage = *record.stages.at(static_cast<size_t>(stageIndex));
    auto heroes = PlayerRecords::Load<HeroesDataRaw>(call, "heroes");
    // This comes before the checks because TeamCheck reads each hero's power from this same
    // record.
    RecordedHeroPower(call.database).Reckon(*heroes);
    TeamCheck check(call, stage, *stage.missions.at(static_cast<size_t>(missionIndex)));
    for (const std::string& id : heroIds) {
        const auto found = heroes->heroes.find(id);
        if (auto why = check.Take(id, found == heroes->heroes.end() ? nullptr : found->second.get())) return why;
    }
    // A power the tables cannot reckon is not held against the team: the game checks it before every play.
    const auto power = check.power();
    if (power && *power < RequiredPower(call, record, stageIndex, missionIndex)) return "the team is too weak";
    check.SpendStamina();
    PlayerRecords::Store(call, "heroes", *heroes);
    return std::nullopt;
}

}  // namespace Kelvo::Local
