/*
 * Builds game rewards from server records and prepares them for display. ConvertToGameReward is
 * the centre: lists, duplicates, ad totals and possible rewards all pass through it, and it hands
 * each reward the wallet or manager that its claim will change. Construct must therefore run
 * before any conversion. Possible rewards carry a range instead of an amount, and the rolling
 * methods turn ranges or reward set rows back into plain records. The sorting functions are
 * comparisons for Sort, which returns equal rewards in their original order.
 */
#include "game/model/rewards/GameRewardParsing.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "game/model/heroes/Hero.h"
#include "game/model/records/store/CrateItemConfigData.h"
#include "game/model/rewards/GameRewards.h"
#include "game/model/rewards/RewardSetRolls.h"
#include "game/model/tables/missions/RewardSets.h"
#include "game/start/profile/PlayerDetailManager.h"

namespace Kelvo {

KELVO_REGISTER(GameRewardParsing);

namespace {

// A reward keeps a reference to its record, and ChangeElementalRewards edits records in place, so
// a duplicate needs a record of its own.
Engine::Ref<DatabaseReward> Copy(const DatabaseReward& record) { return Engine::New<DatabaseReward>(record); }

template <class R>
bool Is(const Engine::Ref<GameReward>& reward) {
    return static_cast<bool>(reward.As<R>());
}

}  // namespace

// Wallet, card inventory and energy manager are required; the other six may be left out. Rewards
// that need one of those six receive whatever reference is stored here.
void GameRewardParsing::Construct(Engine::Ref<Wallet> wallet, Engine::Ref<CardInventory> cardInventory,
                                  Engine::Ref<EnergyManager> energyManager,
                                  Engine::Optional<Engine::Ref<NanobotManager>> nanobotManager,
                                  Engine::Optional<Engine::Ref<PlayerDetailManager>> playerDetailManager,
                                  Engine::Optional<Engine::Ref<HeroManager>> heroManager,
                                  Engine::Optional<Engine::Ref<VipManager>> vipManager,
                                  Engine::Optional<Engine::Ref<HeroSkillPointsManager>> skillPointsManager,
                                  Engine::Optional<Engine::Ref<Alliances::AllianceManager>> allianceManager) {
    m_Wallet = std::move(wallet);
    m_CardInventory = std::move(cardInventory);
    m_EnergyManager = std::move(energyManager);
    m_NanobotManager = std::move(nanobotManager.value);
    m_PlayerDetailManager = std::move(playerDetailManager.value);
    m_HeroManager = std::move(heroManager.value);
    m_VipManager = std::move(vipManager.value);
    m_SkillPointsManager = std::move(skillPointsManager.value);
    m_AllianceManager = std::move(allianceManager.value);
}

// The record must not be null, and the reward keeps it rather than a copy. The switch has no
// default, so a value without a case leaves it and reaches the fallback below. A new reward type
// needs its own case here.
Engine::Ref<GameReward> GameRewardParsing::ConvertToGameReward(const Engine::Ref<DatabaseReward>& record) const {
    using R = RewardType;
    switch (record->type) {
        case R::Soft:
            return Engine::New<GameRewardSoft>(m_Wallet, record);
        case R::PlayerExperience:
            return Engine::New<GameRewardPlayerXP>(m_PlayerDetailManager, record);
        case R::HeroExperience:
            return Engine::New<GameRewardHeroXP>(m_HeroManager, record);
        case R::Card:
            return Engine::New<GameRewardCard>(m_CardInventory, record);
        case R::NanoBot:
            return Engine::New<GameRewardNanoBot>(m_NanobotManager, record);
        case R::Hard:
            return Engine::New<GameRewardHard>(m_Wallet, record);
        case R::Energy:
            return Engine::New<GameRewardEnergy>(m_EnergyManager, record);
        case R::QuickWinTicket:
            return Engine::New<GameRewardQuickWinTicket>(m_Wallet, record);
        case R::DarkZoneToken:
            return Engine::New<GameRewardDarkZoneToken>(m_Wallet, record);
        case R::VipPoint:
            return Engine::New<GameRewardVipPoints>(m_VipManager, record);
        case R::SkillPoint:
            return Engine::New<GameRewardSkillPoints>(m_SkillPointsManager, record);
        case R::ArenaTicket:
            return Engine::New<GameRewardArenaTicket>(m_Wallet, record);
        case R::ArenaToken:
            return Engine::New<GameRewardArenaToken>(m_Wallet, record);
        case R::AllianceToken:
            return Engine::New<GameRewardAllianceToken>(m_Wallet, record);
        case R::AllianceExperience:
            return Engine::New<GameRewardAllianceXP>(m_AllianceManager, record);
        case R::EventPrimaryTokens:
            return Engine::New<GameRewardPrimaryEventToken>(m_Wallet, record);
        case R::EventSecondaryTokens:
            return Engine::New<GameRewardSecondaryEventToken>(m_Wallet, record);
        case R::DarkZoneStimulationPack:
            return Engine::New<GameRewardDarkZoneStimulationPack>(m_Wallet, record);
        case R::RaidStimulationPack:
            return Engine::New<GameRewardRaidStimulationPack>(m_Wallet, record);
        case R::VersusToken:
            return Engine::New<GameRewardVersusToken>(m_Wallet, record);
        case R::UpgradedHero:
            return Engine::New<GameRewardUpgradedHero>(m_HeroManager, record);
        case R::Intel:
            return Engine::New<GameRewardIntel>(m_Wallet, record);
        case R::AllianceTasksPoints:
            // Task points need no wallet or manager, so the record alone is passed, as for random
            // cards below.
            return Engine::New<GameRewardAllianceTaskPoints>(record);
        case R::TitanStimulationPack:
            return Engine::New<GameRewardTitanStimulationPack>(m_Wallet, record);
        case R::AbyssalZoneTicket:
            return Engine::New<GameRewardAbyssalZoneTicket>(m_Wallet, record);
        case R::RandomCard:
            return Engine::New<GameRewardRandomCard>(record);
    }
    Engine::Log::Error("Parsing unknown {} reward {}, converting to soft",
                       Engine::TypeOf<RewardType>().EnumName(static_cast<int64_t>(record->type)), record->amount);
    // The record keeps its type, so type() on this reward still reports the unknown kind although
    // the object behaves as soft currency.
    return Engine::New<GameRewardSoft>(m_Wallet, record);
}

// A null list gives an empty result and null entries are skipped, so positions in the result need
// not match positions in the list.
GameRewardParsing::Rewards GameRewardParsing::ConvertToGameRewards(const Records* records, const Comparison& comparison,
                                                                   bool alreadyClaimed) const {
    Rewards rewards;
    if (!records) return rewards;
    for (const Engine::Ref<DatabaseReward>& record : *records) {
        if (!record) continue;
        Engine::Ref<GameReward> reward = ConvertToGameReward(record);
        if (!reward) {
            Engine::Log::Error("Didn't parsed reward {} with amount {} and param {}",
                               Engine::TypeOf<RewardType>().EnumName(static_cast<int64_t>(record->type)),
                               record->amount, record->param);
            continue;
        }
        if (alreadyClaimed) reward->SetAsClaimed();
        rewards.push_back(reward);
    }
    // An empty comparison means the reply's own order is kept.
    if (comparison) Sort(rewards, comparison);
    return rewards;
}

// Only the record is carried over. The duplicate starts unclaimed, without the first-time mark,
// the weight or any display number set on the original later.
Engine::Ref<GameReward> GameRewardParsing::CreateNewDuplicate(const GameReward& reward) const {
    return ConvertToGameReward(Copy(reward.databaseReward()));
}

Engine::Ref<GameReward> GameRewardParsing::CreateNewDuplicateWithPercentAmount(const GameReward& reward,
                                                                               float percent) const {
    return ConvertToGameReward(DatabaseReward::GetPercentReward(reward.databaseReward(), percent));
}

// The base reward must already have been claimed. For an amount of 100 and a multiplier of 3, a
// reward of 200 is claimed here and one of 300 is returned for display.
Engine::Ref<GameReward> GameRewardParsing::ClaimAdReward(const GameReward& reward, int32_t multiplier) const {
    ConvertToGameReward(DatabaseReward::GetMultipleReward(reward.databaseReward(), multiplier - 1))
        ->ClaimRewardLocally();
    Engine::Ref<GameReward> total =
        ConvertToGameReward(DatabaseReward::GetMultipleReward(reward.databaseReward(), multiplier));
    // The total includes what was just applied and what was claimed before, so claiming it would
    // add everything a second time. The mark tells callers so.
    total->SetAsClaimed();
    return total;
}

// Records are changed in place, so this has to run before they are converted: GameRewardCard looks
// up its card by param in its constructor and would otherwise hold the wrong one. Null records and
// other reward types are left alone.
void GameRewardParsing::ChangeElementalRewards(Records& records, ElementType element) const {
    const std::string name = Engine::TypeOf<ElementType>().EnumName(static_cast<int64_t>(element));
    for (const Engine::Ref<DatabaseReward>& record : records)
        if (record && record->type == RewardType::Card && m_CardInventory->data()->IsElementalCard(record->param))
            record->param += name;
}

// Subtracting two comparison results gives -1, 0 or 1 without subtracting the orders themselves,
// which could overflow. Orders 5 and 9 give 0 - 1 = -1, so the first goes in front.
int GameRewardParsing::SortRewards(const Engine::Ref<GameReward>& a, const Engine::Ref<GameReward>& b) {
    return (a->sortOrderForGui() > b->sortOrderForGui()) - (a->sortOrderForGui() < b->sortOrderForGui());
}

// For most kinds the possibility order stays 0 until UpdatePossibilitySortingNumber has run, so
// call that on each reward before sorting with this.
int GameRewardParsing::SortPossibilityRewards(const Engine::Ref<GameReward>& a, const Engine::Ref<GameReward>& b) {
    const int32_t left = a->sortOrderForPossibilityGui();
    const int32_t right = b->sortOrderForPossibilityGui();
    return (left > right) - (left < right);
}

// Two rewards that are both experience, or both something else, compare as equal. With Sort this
// moves experience to the front and leaves the rest in place.
int GameRewardParsing::SortFirstPlayerXp(const Engine::Ref<GameReward>& a, const Engine::Ref<GameReward>& b) {
    const bool left = a->type() == RewardType::PlayerExperience;
    const bool right = b->type() == RewardType::PlayerExperience;
    if (left && !right) return -1;
    if (right && !left) return 1;
    return 0;
}

// The search ends at the first reward for the hero, claimed or not. A claimed 50 followed by an
// unclaimed 30 for the same hero gives 0, not 30.
int32_t GameRewardParsing::GetHeroExperienceGained(const std::vector<Engine::Ref<GameRewardHeroXP>>& rewards,
                                                   const Hero& hero) {
    for (const auto& reward : rewards) {
        if (!reward || !reward->hero() || reward->hero()->heroId() != hero.heroId()) continue;
        return reward->claimed() ? 0 : reward->amount();
    }
    return 0;
}

int32_t GameRewardParsing::GetPlayerLevelAfterClaimingRewards(const Rewards& rewards,
                                                              const PlayerDetailManager& manager) {
    // Without player data the level counts as 0.
    const int32_t current = manager.data() ? manager.data()->levelNumber() : 0;
    for (const auto& reward : rewards) {
        auto experience = reward.As<GameRewardPlayerXP>();
        if (!experience) continue;
        // Once claimed, the experience is already part of the local data, so simulating it again
        // would count it twice.
        return experience->claimed() ? current : experience->futureLevel();
    }
    return current;
}

// The switch names the kinds to hide, so a newly added reward type is shown unless it is listed
// here.
bool GameRewardParsing::IsEndScreenReward(const Engine::Ref<GameReward>& reward) {
    if (!reward) return false;
    switch (reward->type()) {
        case RewardType::HeroExperience:
        case RewardType::RandomCard:
        case RewardType::UpgradedHero:
        case RewardType::AllianceTasksPoints:
            return false;
        default:
            return true;
    }
}

// The comparison must not be empty: calling an empty std::function throws, which is why
// ConvertToGameRewards tests it first. Orders 3, 1, 2 become 1, 3, 2 and then 1, 2, 3.
void GameRewardParsing::Sort(Rewards& rewards, const Comparison& comparison) {
    // Insertion keeps equals in order, and reward lists are short.
    for (size_t i = 1; i < rewards.size(); ++i)
        for (size_t j = i; j > 0 && comparison(rewards[j], rewards[j - 1]) < 0; --j)
            std::swap(rewards[j], rewards[j - 1]);
}

// The record is made with amount 0 and the range is set on the finished reward. Sort orders
// computed in the constructor therefore see an amount of 0, so possible cards are not ordered by
// their range.
Engine::Ref<GameReward> GameRewardParsing::Possible(RewardType type, const std::string& param,
                                                    std::pair<int32_t, int32_t> range) const {
    Engine::Ref<GameReward> reward = ConvertToGameReward(RewardSetRolls::Record(type, 0, param));
    reward->SetMinNumberForGui(range.first);
    reward->SetMaxNumberForGui(range.second);
    return reward;
}

// A null row gives an empty list. Each column of the row adds its rewards only when it holds
// something.
GameRewardParsing::Rewards GameRewardParsing::GetRewards(const RewardSetsRow* row) const {
    Rewards rewards;
    if (!row) return rewards;
    // One positive bound is enough, so a range from 0 to 50 is still listed.
    if (row->softMin() > 0 || row->softMax() > 0)
        rewards.push_back(Possible(RewardType::Soft, {}, {row->softMin(), row->softMax()}));
    // Each nanobot id has its own table of outcomes, which is reduced to one reward showing the
    // table's range.
    for (const auto& [id, table] : RewardSetRolls::ParseTables(row->nanobots()))
        rewards.push_back(Possible(RewardType::NanoBot, id, RewardSetRolls::Range(table)));
    for (const auto& [id, table] : RewardSetRolls::ParseTables(row->cardRewards()))
        rewards.push_back(Possible(RewardType::Card, id, RewardSetRolls::Range(table)));
    if (auto tickets = RewardSetRolls::ParseTable(row->tickets()); !tickets.empty())
        rewards.push_back(Possible(RewardType::QuickWinTicket, {}, RewardSetRolls::Range(tickets)));
    // A fixed amount is passed as both ends of the range, so rewardRange prints one number.
    if (row->playerXp() > 0)
        rewards.push_back(Possible(RewardType::PlayerExperience, {}, {row->playerXp(), row->playerXp()}));
    if (row->hardMin() > 0 || row->hardMax() > 0)
        rewards.push_back(Possible(RewardType::Hard, {}, {row->hardMin(), row->hardMax()}));
    if (row->intel() > 0) rewards.push_back(Possible(RewardType::Intel, {}, {row->intel(), row->intel()}));
    // Equal orders keep the order in which they were added above. This decides between item cards
    // of the same grade, since their amounts are all 0 here.
    Sort(rewards, SortRewards);
    return rewards;
}

// Both lists arrive sorted, but joining them needs another sort. The first-time mark lowers an
// order by ORDER_NUMBER_START, so first-time soft currency at 9080 comes before ordinary soft
// currency at 1009080. The same kind in both lists stays as two rewards.
GameRewardParsing::Rewards GameRewardParsing::GetFirstRewards(const RewardSetsRow* rewardRow,
                                                              const RewardSetsRow* firstRewardRow) const {
    Rewards rewards = GetRewards(rewardRow);
    for (const Engine::Ref<GameReward>& first : GetRewards(firstRewardRow)) {
        first->SetFirstTimeReward(true);
        rewards.push_back(first);
    }
    Sort(rewards, SortRewards);
    return rewards;
}

GameRewardParsing::Records GameRewardParsing::GetRewards(const RewardSetsRow& row, int32_t count,
                                                         Engine::Random& random) {
    return RewardSetRolls::RollRow(row, count, random);
}

// The display range is also the range of the roll, so changing it with SetMinNumberForGui or
// SetMaxNumberForGui changes what can be rolled. Rolls follow the order of the list.
GameRewardParsing::Records GameRewardParsing::GetRewards(const Rewards& possible, Engine::Random& random) {
    Records records;
    for (const Engine::Ref<GameReward>& reward : possible)
        records.push_back(RewardSetRolls::Record(
            reward->type(), RewardSetRolls::Between(reward->minNumberForGui(), reward->maxNumberForGui(), random),
            reward->param()));
    return records;
}

GameRewardParsing::Rewards GameRewardParsing::ParseCrateConfigRow(const CrateItemConfigData& data) const {
    const std::string& id = data.rewardId;
    // Builds one possible reward for the item. An id that is neither a ticket nor a nanobot is
    // taken as a card id.
    const auto possible = [&](int32_t minimum, int32_t maximum, int32_t weight) {
        Engine::Ref<DatabaseReward> record;
        if (id == "ticket" || id == "tickets")
            record = RewardSetRolls::Record(RewardType::QuickWinTicket, 0);
        else
            record =
                RewardSetRolls::Record(ConfigParsing::IsNanobot(id) ? RewardType::NanoBot : RewardType::Card, 0, id);
        // The range must be on the record before conversion, because the GameReward constructor
        // copies it from there when the amount is 0.
        record->minAmount = minimum;
        record->maxAmount = maximum;
        Engine::Ref<GameReward> reward = ConvertToGameReward(record);
        reward->SetWeight(weight);
        // This comes after conversion because a card's possibility order uses the minimum: a hero
        // card with a minimum of 5 gets 2000 - 5 = 1995.
        reward->UpdatePossibilitySortingNumber();
        return reward;
    };
    Rewards rewards;
    for (const Engine::Ref<CrateItemConfigData::Probability>& entry : data.separateRecords)
        if (entry) rewards.push_back(possible(entry->amount, entry->amount, entry->weight));
    // Folds the probabilities into one reward: amounts 5 and 10 with weights 30 and 20 become the
    // range 5 to 10 with weight 50.
    int32_t low = 0;
    int32_t high = 0;
    int32_t weight = 0;
    bool any = false;
    for (const Engine::Ref<CrateItemConfigData::Probability>& entry : data.probabilities) {
        if (!entry) continue;
        // The first entry sets both ends. Starting the comparison from 0 would hold the minimum at
        // 0 for positive amounts.
        low = any ? std::min(low, entry->amount) : entry->amount;
        high = any ? std::max(high, entry->amount) : entry->amount;
        weight += entry->weight;
        any = true;
    }
    // When the list is empty or holds only null entries, no range reward is added.
    if (any) rewards.push_back(possible(low, high, weight));
    return rewards;
}

}  // namespace Kelvo
