/*
 * Works out what a crate purchase may do and what it yields: which rows belong together, whether a
 * limit or free-crate time allows it, and the rewards rolled from the sheets. Callers bring the
 * counters up to date with `StartNewDays`, find the rows with `RowsOf`, ask the checks and then
 * call `Open`, which joins the random, guaranteed and bonus rewards. Limits and progress change in
 * the player's counters in memory, and storing them is left to the caller. The chances depend on
 * the player's level and, for arena crates, on the day's arena.
 */
#include "local/server/crates/CrateRules.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/core/StableSort.h"
#include "engine/data/JsonSerializer.h"
#include "game/model/data/core/TutorialData.h"
#include "game/model/parsing/ConfigParsing.h"
#include "game/model/records/core/PlayerDetailDataRaw.h"
#include "game/model/records/core/TutorialDataRaw.h"
#include "game/model/records/store/CrateItemConfigData.h"
#include "game/model/tables/heroes/HeroesConfig.h"
#include "game/model/tables/store/CrateConfig.h"
#include "local/server/GameServer.h"
#include "local/server/arena/ArenaDay.h"
#include "local/server/missions/PlayerRecords.h"
#include "local/server/players/PlayerClock.h"

namespace Kelvo::Local {

namespace {

constexpr int64_t kDay = PlayerClock::kDay;

// One step of a bonus chain: after `cratesToGet` opened crates, `amount` of one hero drawn from
// `heroIds`.
struct BonusStep {
    int32_t cratesToGet = 0;
    int32_t amount = 0;
    std::vector<std::string> heroIds;
};

// An empty or unreadable cell gives an empty list, so callers treat it as a crate without those
// contents.
template <class T>
std::vector<T> JsonList(const std::string& text) {
    if (text.empty()) return {};
    try {
        return Engine::JsonSerializer::FromText<std::vector<T>>(text);
    } catch (const std::exception&) {
        return {};
    }
}

// A missing or non-numeric value reads as 0, which in `cratesToGet` stops the chain at that step.
int32_t IntOf(const Engine::Json& entry, std::string_view key) {
    const Engine::Json* value = entry.Find(key);
    return value && value->IsNumber() ? static_cast<int32_t>(value->AsInt()) : 0;
}

/// The chain of a row's "BonusCrate" cell; an unreadable cell has none.
std::vector<BonusStep> BonusChain(const std::string& text) {
    std::vector<BonusStep> steps;
    if (text.empty()) return steps;
    try {
        const Engine::Json chain = Engine::Json::Parse(text);
        for (const Engine::Json& entry : chain.items()) {
            BonusStep step{IntOf(entry, "cratesToGet"), IntOf(entry, "amount"), {}};
            if (const Engine::Json* heroes = entry.Find("heroIds"))
                for (const Engine::Json& hero : heroes->items()) step.heroIds.push_back(hero.AsString());
            steps.push_back(std::move(step));
        }
    } catch (const std::exception&) {
        // One bad entry drops the steps read before it too, so a chain is used whole or not at
        // all.
        steps.clear();
    }
    return steps;
}

// The id alone decides the reward's kind: a ticket carries no `param`, and an id that is neither
// ticket nor nanobot becomes a card.
Engine::Ref<DatabaseReward> Record(const std::string& rewardId, int32_t amount) {
    auto reward = Engine::New<DatabaseReward>();
    if (rewardId == "ticket" || rewardId == "tickets") {
        reward->type = RewardType::QuickWinTicket;
    } else {
        reward->type = ConfigParsing::IsNanobot(rewardId) ? RewardType::NanoBot : RewardType::Card;
        reward->param = rewardId;
    }
    reward->amount = amount;
    return reward;
}

// Copies the step into the player's record, with the progress already made towards it. `index`
// must lie within the chain.
Engine::Ref<BonusRewardCrateDataRaw> StepRecord(const std::vector<BonusStep>& chain, size_t index, int32_t progress) {
    auto record = Engine::New<BonusRewardCrateDataRaw>();
    record->bonusIndex = static_cast<int32_t>(index);
    record->bonusProgress = progress;
    record->bonusRequired = chain[index].cratesToGet;
    record->bonusAmount = chain[index].amount;
    record->bonusHeroes = chain[index].heroIds;
    return record;
}

}  // namespace

CrateRules::CrateRules(EndpointCall& call, PlayerCratesDataRaw& counters)
    : m_Call(call),
      m_Counters(counters),
      m_Table(PlayerRecords::Rows<CrateShopConfigRow>(call, "CrateShopConfig")),
      m_Random(call.server.NextRollSeed()) {}

// Takes the rows of the same crate type and keeps the two with the smallest amounts, smallest
// first. With amounts 1, 10 and 50, the id of the 50 row gives none, though it is in the table. A
// result is never empty, so callers may use `front()` and `back()`.
std::optional<std::vector<CrateShopConfigRow>> CrateRules::RowsOf(int32_t crateId) const {
    const auto row = std::find_if(m_Table.begin(), m_Table.end(), [&](const auto& r) { return r.Id() == crateId; });
    if (row == m_Table.end()) return std::nullopt;
    std::vector<CrateShopConfigRow> rows;
    for (const CrateShopConfigRow& other : m_Table)
        if (other.CrateType() == row->CrateType()) rows.push_back(other);
    Engine::StableSort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.Amount() < b.Amount(); });
    if (rows.size() > 2) rows.resize(2);
    const bool used = std::any_of(rows.begin(), rows.end(), [&](const auto& r) { return r.Id() == crateId; });
    if (!used) return std::nullopt;
    return rows;
}

// Creates the record when it is missing, so even a check such as `CanBeBought` can add an entry to
// the counters.
CrateDataRaw& CrateRules::Counters(int32_t crateId) {
    Engine::Ref<CrateDataRaw>& counters = m_Counters.crates[std::to_string(crateId)];
    if (!counters) counters = Engine::New<CrateDataRaw>();
    return *counters;
}

bool CrateRules::CanBeBought(const CrateShopConfigRow& first) {
    // A negative `MaxBuys` means no limit; zero means the crate cannot be bought.
    return first.MaxBuys() < 0 || Counters(first.Id()).buys < first.MaxBuys();
}

bool CrateRules::FreeCrateDue(const CrateShopConfigRow& first) {
    if (first.FreeCrates() <= 0) return false;
    const CrateDataRaw& counters = Counters(first.Id());
    const int64_t afterCooldown = counters.lastFreeCrateClaimTime + first.FreeCrateCooldown();
    int64_t due = afterCooldown;
    // Once the period's free crates are used up, the next is due at the midnight that brings
    // `midnights` up to `FreeCrateReset`. With a reset of 3 and 1 midnight passed, that is 3 - 1 -
    // 1 = 1 day after the coming midnight. A cooldown that ends later still holds it back.
    if (counters.freeCrateBuysCount >= first.FreeCrates()) {
        const int64_t midnight = PlayerClock::NextMidnight(m_Call.now, PlayerClock::UtcOffsetOf(m_Call));
        const int64_t days = std::max<int64_t>(0, int64_t{first.FreeCrateReset()} - counters.midnights - 1);
        due = std::max(midnight + days * kDay, afterCooldown);
    }
    return m_Call.now >= due;
}

// A type with "tutorial" in its name, in any letter case, is open at once. Every other one needs
// the three named tutorials and the last of the order; an entry stored as false counts as not
// done.
bool CrateRules::FreeCratesOpen(const CrateShopConfigRow& first) const {
    std::string type = first.CrateType();
    // `std::tolower` is undefined for negative values, hence the unsigned char.
    std::ranges::transform(type, type.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (type.find("tutorial") != std::string::npos) return true;
    const auto tutorials = PlayerRecords::Load<TutorialDataRaw>(m_Call, "tutorial");
    const auto done = [&](std::string_view id) {
        const auto found = tutorials->completedTutorials.find(std::string(id));
        return found != tutorials->completedTutorials.end() && found->second;
    };
    return done(TutorialData::TUT_MISSION_ID) && done(TutorialData::TUT_SNIPER_TUTORIAL_ID) &&
           done(TutorialData::TUT_RELOAD_TUTORIAL_ID) && done(TutorialData::m_TutorialOrder.back());
}

int32_t CrateRules::PlayerLevel() const {
    const auto player = PlayerRecords::Load<PlayerDetailDataRaw>(m_Call, "player");
    // The stored index counts from zero, while `Chances` compares levels that count from one.
    return player->levelIndex + 1;
}

// Flattens the sheet named by the crate type into one weighted list, leaving out rows above the
// player's level. An arena crate also leaves out rewards that are not heroes of the day's arena.
std::vector<CrateRules::Chance> CrateRules::Chances(const std::string& type) const {
    std::vector<Chance> chances;
    const int32_t level = PlayerLevel();
    const bool arena = type.find("ArenaCrate") != std::string::npos;
    const auto arenaHeroes = arena ? ArenaHeroes() : std::map<std::string, bool>();
    for (const CrateConfigRow& row : PlayerRecords::Rows<CrateConfigRow>(m_Call, type)) {
        if (row.teamLevel() > level) continue;
        for (const auto& item : JsonList<Engine::Ref<CrateItemConfigData>>(row.items())) {
            const auto hero = item ? arenaHeroes.find(item->rewardId) : arenaHeroes.end();
            // For an arena crate this rules out `end()`, so `hero` can be read below; for other
            // crates it is never read.
            if (!item || (arena && hero == arenaHeroes.end())) continue;
            // A hero of the arena's element is likelier by the bonus, on its first stack.
            int32_t bonus = arena && hero->second ? kArenaElementBonus : 0;
            // `std::exchange` hands the bonus to the first usable stack and zeroes it for the
            // rest. Entries without weight or amount are skipped before that, so they do not use
            // it up.
            for (const auto* list : {&item->separateRecords, &item->probabilities})
                for (const auto& entry : *list)
                    if (entry && entry->weight > 0 && entry->amount > 0)
                        chances.push_back({item->rewardId, entry->amount, entry->weight + std::exchange(bonus, 0)});
        }
    }
    return chances;
}

// Holds the heroes of the arena's weapon, each with whether its element matches too. Without a
// bracket the map is empty, and an arena crate then has no chances.
std::map<std::string, bool> CrateRules::ArenaHeroes() const {
    // The day's arena asks the same of every bracket.
    const ArenaDataRaw arena = ArenaDay::Definition(m_Call);
    const ArenaBracketDataRaw* bracket = arena.brackets.empty() ? nullptr : arena.brackets.front().get();
    std::map<std::string, bool> heroes;
    if (!bracket) return heroes;
    const WeaponType weapon = ConfigParsing::GetHeroType(bracket->classId, false);
    const ElementType element = ConfigParsing::GetDamageType(bracket->elementId, false);
    for (const HeroesConfigRow& hero : PlayerRecords::Rows<HeroesConfigRow>(m_Call, "HeroesConfig"))
        if (ConfigParsing::GetHeroType(hero.heroType(), false) == weapon)
            heroes[hero.heroId()] = ConfigParsing::GetDamageType(hero.damageType(), false) == element;
    return heroes;
}

// `BuyCrate` asks this before taking the price, as `Roll` returns nothing from an empty list.
// Guaranteed and bonus rewards do not count here.
bool CrateRules::HoldsAnything(const CrateShopConfigRow& row) const { return !Chances(row.CrateType()).empty(); }

std::vector<RolledCrateReward> CrateRules::Roll(const std::string& type, int32_t count) {
    const std::vector<Chance> chances = Chances(type);
    int32_t total = 0;
    for (const Chance& chance : chances) total += chance.weight;
    std::vector<RolledCrateReward> rewards;
    for (int32_t crate = 0; crate < count && total > 0; ++crate) {
        // The weights are laid end to end and the pick falls into one of them. With weights 5, 3
        // and 2, a pick of 6 leaves 1 after the first and -2 after the second, so the second is
        // given. Nothing is removed from the list, so several crates can give the same reward.
        int32_t pick = m_Random.Range(0, total);
        for (const Chance& chance : chances) {
            if ((pick -= chance.weight) >= 0) continue;
            rewards.push_back({Record(chance.rewardId, chance.amount), 0});
            break;
        }
    }
    return rewards;
}

void CrateRules::AddGuaranteed(const CrateShopConfigRow& row, std::vector<RolledCrateReward>& rewards) const {
    // Read through the sheet's raw cells: the generated row keeps the guaranteed item for the server alone.
    const std::string item = PlayerRecords::Cell(m_Call, "CrateShopConfig", std::to_string(row.Id()), "GuaranteedItem");
    const auto counts = JsonList<int32_t>(row.GuaranteedItemCount());
    if (item.empty() || counts.empty()) return;
    // Of several counts the smallest is granted: 3, 5 and 4 give 3.
    const int32_t amount = *std::min_element(counts.begin(), counts.end());
    // Granted once per opening, however many crates it holds, and listed first. The second value
    // marks where a reward came from: 0 rolled, 1 guaranteed, 2 bonus.
    if (amount > 0) rewards.insert(rewards.begin(), {Record(item, amount), 1});
}

void CrateRules::AddBonus(const CrateShopConfigRow& first, int32_t count, std::vector<RolledCrateReward>& rewards) {
    const auto chain = BonusChain(first.BonusCrate());
    if (chain.empty()) return;
    // Keyed by crate type, so the smaller and the larger row advance the same chain.
    Engine::Ref<BonusRewardCrateDataRaw>& record = m_Counters.bonus[first.CrateType()];
    if (!record) record = StepRecord(chain, 0, 0);
    int32_t progress = record->bonusProgress + count;
    // A step that needs no crates would complete for ever.
    while (record->bonusRequired > 0 && progress >= record->bonusRequired) {
        progress -= record->bonusRequired;
        // The stored index may lie beyond a chain that has become shorter, so it is clamped before
        // use.
        const size_t step = static_cast<size_t>(std::clamp<int32_t>(record->bonusIndex, 0, chain.size() - 1));
        const auto& heroes = chain[step].heroIds;
        if (!heroes.empty() && chain[step].amount > 0) {
            const auto& hero = heroes[static_cast<size_t>(m_Random.Range(0, static_cast<int>(heroes.size())))];
            rewards.push_back({Record(hero, chain[step].amount), 2});
        }
        // The step advances even when it had no hero to give, and after the last one the chain
        // starts again.
        record = StepRecord(chain, (step + 1) % chain.size(), progress);
    }
    record->bonusProgress = progress;
}

// `count` sets the number of rolls and the bonus progress. `row` names the guaranteed item, while
// `first` holds the bonus chain.
std::vector<RolledCrateReward> CrateRules::Open(const CrateShopConfigRow& row, const CrateShopConfigRow& first,
                                                int32_t count) {
    std::vector<RolledCrateReward> rewards = Roll(row.CrateType(), count);
    AddGuaranteed(row, rewards);
    AddBonus(first, count, rewards);
    return rewards;
}

// Counts the midnights passed since the last call and ends the free-crate periods that are over.
// It returns true when the counters must be stored; the day marker it writes itself.
bool CrateRules::StartNewDays(EndpointCall& call, PlayerCratesDataRaw& counters) {
    // The offset is added before dividing, so the day changes at the player's own midnight.
    const int64_t today = (call.now + PlayerClock::UtcOffsetOf(call)) / kDay;
    const auto stored = PlayerSections::Read(call.database, call.playerId, "cratesDay");
    const Engine::Json* day = stored ? stored->Find("day") : nullptr;
    // Without a marker the last day is taken as today, so the first call only writes the marker.
    const int64_t last = day && day->IsNumber() ? day->AsInt() : today;
    // When the clock has moved back, the later marker stays and no day is counted twice.
    if (day && last >= today) return false;
    Engine::Json marker = Engine::Json::Object();
    marker["day"] = today;
    PlayerSections::Write(call.database, call.playerId, "cratesDay", marker);
    const int64_t passed = today - last;
    if (passed <= 0) return false;
    for (const CrateShopConfigRow& row : PlayerRecords::Rows<CrateShopConfigRow>(call, "CrateShopConfig")) {
        const auto found = counters.crates.find(std::to_string(row.Id()));
        // Midnights count only once a free crate has been claimed in the period.
        if (found == counters.crates.end() || !found->second || found->second->freeCrateBuysCount == 0) continue;
        CrateDataRaw& record = *found->second;
        // The sum is made in 64 bits and capped, so a far jump of the clock cannot overflow the
        // field.
        record.midnights = static_cast<int32_t>(std::min<int64_t>(record.midnights + passed, 1 << 20));
        // With a reset of 3, 1 midnight counted and 2 more passed make 3, and the period's free
        // crates are available anew.
        if (record.midnights >= row.FreeCrateReset()) {
            record.freeCrateBuysCount = 0;
            record.midnights = 0;
        }
    }
    // Ad opens are counted per day, so they start over however many days have passed.
    counters.crateWatchedAd.clear();
    return true;
}

}  // namespace Kelvo::Local
