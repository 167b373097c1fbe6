/*
 * Rolls a player's raid offers from a seed. Deal first clears the record of raids that are
 * unstarted or claimed, then gathers the unlocked heroes with their power and config rows, and
 * lets RollRaid build each new raid around a few of them. One random engine runs through the whole
 * deal, so adding, removing or reordering a draw changes everything rolled after it. The hero list
 * points into the roster that Deal loads, so the roster has to outlive it.
 */
#include "local/server/raids/RaidDeal.h"

#include <algorithm>
#include <array>
#include <random>
#include <vector>

#include "engine/data/JsonSerializer.h"
#include "game/model/records/core/PlayerDetailDataRaw.h"
#include "game/model/records/progression/HeroesDataRaw.h"
#include "game/model/tables/events/RaidStringConfig.h"
#include "game/model/tables/heroes/HeroesConfig.h"
#include "local/server/ServerEndpoints.h"
#include "local/server/config/ServerTables.h"
#include "local/server/economy/VipLevel.h"
#include "local/server/heroes/RecordedHeroPower.h"
#include "local/server/missions/PlayerRecords.h"

namespace Kelvo::Local {

namespace {

constexpr int32_t kBaseRaids = 3;
// Hours, in rising order. RollRaid hands out its extra rewards by the index in this array, so a
// new or moved entry also changes which raids pay them.
constexpr std::array<double, 4> kDurations{1.0, 2.0, 4.0, 8.0};
constexpr std::array<const char*, 6> kNames{"ID_RaidNameSupplyRun", "ID_RaidNameRooftops", "ID_RaidNameHospital",
                                            "ID_RaidNameDepot",     "ID_RaidNameSubway",   "ID_RaidNameHarbour"};

// `row` points into the roster passed to OwnedHeroes and is null for a hero that the roster does
// not list.
struct OwnedHero {
    std::string id;
    int32_t power = 0;
    const HeroesConfigRow* row = nullptr;
};

std::vector<OwnedHero> OwnedHeroes(EndpointCall& call, const std::vector<HeroesConfigRow>& roster) {
    const auto heroes = PlayerRecords::Load<HeroesDataRaw>(call, "heroes");
    // The power is reckoned on the loaded records before the loop below reads it.
    RecordedHeroPower(call.database).Reckon(*heroes);
    std::vector<OwnedHero> owned;
    for (const auto& [id, hero] : heroes->heroes) {
        if (!hero || !hero->isUnlocked()) continue;
        const auto row = std::find_if(roster.begin(), roster.end(), [&](const auto& r) { return r.heroId() == id; });
        // A power below 1 is raised to 1, so that every hero adds something to a raid's required
        // power.
        owned.push_back({id, std::max(hero->power, 1), row == roster.end() ? nullptr : &*row});
    }
    std::sort(owned.begin(), owned.end(), [](const OwnedHero& a, const OwnedHero& b) { return a.power > b.power; });
    return owned;
}

/// A slot that `hero` fits: open to anyone, or to the hero's faction, element or class.
Engine::Ref<RaidSlotRaw> SlotFor(const OwnedHero& hero, std::mt19937& random) {
    auto slot = Engine::New<RaidSlotRaw>();
    // Without a row there is nothing to restrict by, so the slot is open and no number is drawn.
    // With a row, the four kinds come up about equally often.
    const int kind = hero.row ? static_cast<int>(random() % 4) : 0;
    if (kind == 1) {
        slot->slotType = "Faction";
        slot->slotParam = hero.row->factionType();
    } else if (kind == 2) {
        slot->slotType = "Element";
        slot->slotParam = hero.row->damageType();
    } else if (kind == 3) {
        slot->slotType = "Class";
        slot->slotParam = hero.row->heroType();
    } else {
        slot->slotType = "any";
    }
    return slot;
}

Engine::Ref<DatabaseReward> Reward(RewardType type, int32_t amount) {
    auto reward = Engine::New<DatabaseReward>();
    reward->type = type;
    reward->amount = amount;
    return reward;
}

// Needs at least one owned hero, which Deal checks. For example, index 2 with two slots gives a 4
// hour raid that pays 400 * 4 + 100 * 2 = 1800 Soft, 80 PlayerExperience and 4 / 2 = 2
// RaidStimulationPack.
Engine::Ref<RaidRaw> RollRaid(const std::vector<OwnedHero>& owned, const std::string& id, std::mt19937& random) {
    auto raid = Engine::New<RaidRaw>();
    raid->raidId = id;
    raid->nameId = kNames[random() % kNames.size()];
    const size_t durationIndex = random() % kDurations.size();
    raid->duration = kDurations[durationIndex];
    // One to three slots, but no more than there are heroes: a player with a single hero gets one
    // slot whatever is drawn.
    const size_t slots = std::min<size_t>(owned.size(), 1 + random() % 3);
    // Each slot is cut for a different hero, so that the player's own team fills the raid.
    std::vector<size_t> picks(owned.size());
    // Shuffling the indexes and taking the first few gives distinct heroes without copying the
    // list.
    for (size_t i = 0; i < picks.size(); ++i) picks[i] = i;
    std::shuffle(picks.begin(), picks.end(), random);
    int64_t teamPower = 0;
    for (size_t i = 0; i < slots; ++i) {
        raid->heroSlots.push_back(SlotFor(owned[picks[i]], random));
        teamPower += owned[picks[i]].power;
    }
    // From 70 % to 120 % of what the chosen team brings, so that some raids are sure and some a gamble.
    const int64_t percent = 70 + static_cast<int64_t>(random() % 51);
    // The product is taken in 64 bits before the division. A team of 1000 at 70 percent needs 700;
    // a team of 1 would come to 0 and is raised to 1.
    raid->requiredPower = static_cast<int32_t>(std::max<int64_t>(1, teamPower * percent / 100));
    const auto hours = static_cast<int32_t>(raid->duration);
    raid->rewards.push_back(Reward(RewardType::Soft, 400 * hours + 100 * static_cast<int32_t>(slots)));
    raid->rewards.push_back(Reward(RewardType::PlayerExperience, 20 * hours));
    // Holds for the 4 and 8 hour raids, which give 2 and 4 packs; the next line adds Hard to the 8
    // hour raid alone.
    if (durationIndex >= 2) raid->rewards.push_back(Reward(RewardType::RaidStimulationPack, hours / 2));
    if (durationIndex == 3) raid->rewards.push_back(Reward(RewardType::Hard, 5));
    return raid;
}

}  // namespace

// With "Levels" entries 5, 10 and 20, a player at levelIndex 9 is level 10 and has reached two of
// them, which makes 3 + 2 = 5 raids before any VIP bonus.
int32_t RaidDeal::RaidCount(EndpointCall& call) {
    int32_t count = kBaseRaids;
    const auto player = PlayerRecords::Load<PlayerDetailDataRaw>(call, "player");
    const int32_t level = player->levelIndex + 1;
    const auto levels = ServerTables(call.database).Row<RaidStringConfig>(RaidStringConfig::Ids::Levels);
    // The list is parsed in full before the counting starts, so text that does not parse adds
    // nothing, and the VIP raids are still counted.
    try {
        if (levels)
            for (int32_t entry : Engine::JsonSerializer::FromText<std::vector<int32_t>>(levels->Value()))
                if (level >= entry) ++count;
    } catch (const std::exception&) {
    }
    // A negative bonus counts as 0 and cannot take base raids away.
    if (const auto vip = VipLevel::Row(call)) count += std::max(0, vip->bonusRaids());
    return count;
}

void RaidDeal::Deal(EndpointCall& call, RaidDataRaw& record, uint32_t seed) {
    // What remains has a finishTime and is unclaimed. This also covers raids whose time has run
    // out but whose reward was not fetched yet.
    std::erase_if(record.raids,
                  [](const Engine::Ref<RaidRaw>& raid) { return !raid || raid->finishTime == 0 || raid->isClaimed; });
    const auto roster = PlayerRecords::Rows<HeroesConfigRow>(call, "HeroesConfig");
    const std::vector<OwnedHero> owned = OwnedHeroes(call, roster);
    // Without an unlocked hero no slot could be cut; the record then holds just the raids kept
    // above.
    if (owned.empty()) return;
    std::mt19937 random(seed);
    // The count is for new raids and ignores those kept: two kept and five dealt leave seven in
    // the record.
    const int32_t count = RaidCount(call);
    // The seed is part of the id, as in "raid-7-0", which keeps new raids apart from kept ones as
    // long as each deal gets another seed.
    for (int32_t i = 0; i < count; ++i)
        record.raids.push_back(RollRaid(owned, "raid-" + std::to_string(seed) + "-" + std::to_string(i), random));
}

}  // namespace Kelvo::Local
