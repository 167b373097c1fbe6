/*
 * Two handlers, added to the server's command table while the program loads, change a player's
 * raids, heroes and wallet through one RaidBook per call. Both start the day first, then read the
 * book, check the whole request, and write and save only after the last check. A refused command
 * therefore returns before it has changed the book. The hero's raidStatus links them: starting
 * needs None and sets OnRaid, while motivating turns Used back into None.
 */
#include <algorithm>
#include <set>

#include "game/model/parsing/ConfigParsing.h"
#include "game/model/tables/heroes/HeroesConfig.h"
#include "local/server/missions/MissionForms.h"
#include "local/server/missions/PlayerRecords.h"
#include "local/server/raids/RaidBook.h"

// The raids' buffered commands: a raid started with the player's own free heroes that fit its slots, its finish
// time taken from the server's clock; and a used hero motivated for the server's price, within the VIP level's
// daily motivations.
namespace Kelvo::Local {

namespace {

// An empty type or "any" takes everyone, and "Hero" compares the id alone, so neither needs a
// config row. The other restrictions read the row, and a hero without one is refused. With
// slotType "Class", slotParam must equal the row's heroType.
bool Fits(const RaidSlotRaw& slot, const HeroesConfigRow* row, const std::string& heroId) {
    if (slot.slotType.empty() || slot.slotType == "any") return true;
    if (slot.slotType == "Hero") return slot.slotParam == heroId;
    if (!row) return false;
    if (slot.slotType == "Faction") return slot.slotParam == row->factionType();
    if (slot.slotType == "Element") return slot.slotParam == row->damageType();
    if (slot.slotType == "Class") return slot.slotParam == row->heroType();
    return true;
}

// Returns a pointer into `roster`, valid only while that vector lives unchanged, or null when no
// row has the id.
const HeroesConfigRow* RowOf(const std::vector<HeroesConfigRow>& roster, const std::string& heroId) {
    const auto found =
        std::find_if(roster.begin(), roster.end(), [&](const auto& row) { return row.heroId() == heroId; });
    return found == roster.end() ? nullptr : &*found;
}

int StartRaid(EndpointCall& call, const Engine::Json& fields) {
    RaidBook::BeginDay(call);
    RaidBook book(call);
    RaidRaw* raid = book.Raid(MissionForms::Text(fields, "raidId"));
    const std::vector<std::string> heroIds = MissionForms::Texts(MissionForms::Text(fields, "heroes"));
    // A finishTime of 0 marks a raid that was not started yet, so a second start of the same raid
    // is refused here.
    if (!raid || raid->finishTime != 0 || raid->isClaimed || raid->duration <= 0) return ResultCode::BadRequest;
    if (heroIds.size() != raid->heroSlots.size()) return ResultCode::BadRequest;
    // The set drops repeats: two slots filled with the same hero give a set of 1 against a list of
    // 2.
    if (std::set<std::string>(heroIds.begin(), heroIds.end()).size() != heroIds.size()) return ResultCode::BadRequest;
    const auto roster = PlayerRecords::Rows<HeroesConfigRow>(call, "HeroesConfig");
    // This pass only checks. A bad hero in the last slot must not leave the earlier ones locked.
    for (size_t i = 0; i < heroIds.size(); ++i) {
        const HeroDataRaw* hero = book.Hero(heroIds[i]);
        if (!hero || hero->raidStatus != RaidStatus::None || !raid->heroSlots[i]) return ResultCode::BadRequest;
        if (!Fits(*raid->heroSlots[i], RowOf(roster, heroIds[i]), heroIds[i])) return ResultCode::BadRequest;
    }
    // The lockedHero written here is how the finish finds the heroes again, to sum their power and
    // to free them.
    for (size_t i = 0; i < heroIds.size(); ++i) {
        raid->heroSlots[i]->lockedHero = heroIds[i];
        book.Hero(heroIds[i])->raidStatus = RaidStatus::OnRaid;
    }
    // The duration is in hours and is multiplied before the cast, so 0.5 gives 1800 seconds
    // instead of being cut to 0.
    raid->finishTime = call.now + static_cast<int64_t>(raid->duration * 3600.0);
    book.Save();
    return ResultCode::Success;
}

/// An event hero goes again for nothing; anyone else for the server's price in hard currency or in stimulation
/// packs, whichever the game paid with.
int MotivateHero(EndpointCall& call, const Engine::Json& fields) {
    RaidBook::BeginDay(call);
    RaidBook book(call);
    HeroDataRaw* hero = book.Hero(MissionForms::Text(fields, "heroId"));
    if (!hero || hero->raidStatus != RaidStatus::Used) return ResultCode::BadRequest;
    // The posted amounts only choose the way of paying; what is charged comes from the config. A
    // missing or unreadable number counts as 0.
    const int32_t hard = MissionForms::Int(MissionForms::Text(fields, "price")).value_or(0);
    const int32_t packs = MissionForms::Int(MissionForms::Text(fields, "stimpackPrice")).value_or(0);
    if (hard > 0) {
        const int32_t price = book.Config(RaidConfig::Ids::MotivatePrice);
        if (book.MotivationsLeft() == 0 || book.wallet->hard < price) return ResultCode::BadRequest;
        book.wallet->hard -= price;
        book.raids->motivationCount += 1;
    } else if (packs > 0) {
        // Paying with packs neither checks nor raises the daily motivation count, which belongs to
        // hard currency.
        const int32_t price = book.Config(RaidConfig::Ids::MotivateStimpackPrice);
        if (book.wallet->raidStimpacks < price) return ResultCode::BadRequest;
        book.wallet->raidStimpacks -= price;
    } else if (!book.HasUnlimitedRaids(MissionForms::Text(fields, "heroId"))) {
        return ResultCode::BadRequest;
    }
    hero->raidStatus = RaidStatus::None;
    book.Save();
    return ResultCode::Success;
}

// The comma expression runs both registrations during static initialization; the value itself is
// just true.
const bool registered = (ServerEndpoints::AddCommand("startraid", StartRaid),
                         ServerEndpoints::AddCommand("motivatehero", MotivateHero), true);

}  // namespace

}  // namespace Kelvo::Local
