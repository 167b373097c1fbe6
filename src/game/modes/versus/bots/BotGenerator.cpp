/*
 * Turns the player's selected team and the versus tables into a complete bot lobby. ReadConfigs
 * fills the tuning first; until then its zeros give windows no wider than the player's own values.
 * CreateLobbyData then drives the rest in a fixed order, since each result feeds the next: heroes,
 * then a team level at which they can have their powers, then the VIP level for that team level.
 * Heroes come from one shrinking pool, narrowed by filters that leave at least one candidate.
 * Levels are drawn from weighted entries laid end to end on a number line.
 */
#include "game/modes/versus/bots/BotGenerator.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Rounding.h"
#include "engine/data/Json.h"
#include "framework/config/ConfigurationsModule.h"
#include "game/mission/enemies/introductions/EnemyIntroductionManager.h"
#include "game/model/data/core/EnemyIntroData.h"
#include "game/model/data/core/PlayerDetailData.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/items/HeroItemsFactory.h"
#include "game/model/items/ascension/AscensionManager.h"
#include "game/model/power/HeroPower.h"
#include "game/model/tables/versus/PlayerVsPlayerBotVIPLevels.h"
#include "game/model/tables/versus/PlayerVsPlayerConstants.h"
#include "game/modes/versus/PlayerVsPlayerManager.h"
#include "game/modes/versus/bots/PlayerVsBotNamesData.h"
#include "game/modes/versus/lobby/PlayerLobbyData.h"
#include "game/start/profile/PlayerDetailManager.h"

namespace Kelvo::PVP {

KELVO_REGISTER(BotGenerator);

namespace {

using Ids = PlayerVsPlayerConstants::Ids;

// Text that parses to something other than an array gives no weights and no log entry; only text
// that fails to parse is logged. With no weights, GenerateVipLevel ends at VIP level 0.
std::vector<int32_t> Weights(const std::string& text) {
    std::vector<int32_t> weights;
    try {
        const Engine::Json list = Engine::Json::Parse(text);
        if (list.kind() == Engine::JsonKind::Array)
            for (const Engine::Json& weight : list.items())
                if (weight.IsNumber()) weights.push_back(static_cast<int32_t>(weight.AsInt()));
    } catch (const Engine::JsonError&) {
        Engine::Log::Error("PlayerVsPlayerBotVIPLevels vipMaps is no list of weights: {}", text);
    }
    return weights;
}

}  // namespace

// Later code tests the configurations, ascension manager and introductions for null, so those may
// be absent. The hero, player detail and versus managers are used untested and must be set before
// a bot is made.
void BotGenerator::Construct(Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations,
                             Engine::Ref<HeroManager> heroManager, Engine::Ref<PlayerDetailManager> playerDetailManager,
                             Engine::Ref<AscensionManager> ascensionManager, Engine::Ref<PlayerVsPlayerManager> versus,
                             Engine::Ref<EnemyIntroductionManager> introductions) {
    m_Configs = std::move(configurations);
    m_HeroManager = std::move(heroManager);
    m_PlayerDetailManager = std::move(playerDetailManager);
    m_AscensionManager = std::move(ascensionManager);
    m_PlayerVsPlayerManager = std::move(versus);
    m_EnemyIntroductionManager = std::move(introductions);
}

void BotGenerator::ReadConfigs() {
    if (!m_Configs) return;
    m_BotVipLevels = m_Configs->GetConfig<PlayerVsPlayerBotVIPLevels>("PlayerVsPlayerBotVIPLevels");
    const auto constants = m_Configs->GetConfig<PlayerVsPlayerConstants>("PlayerVsPlayerConstants");
    // A missing table or row reads as 0, so a lookup here does not fail.
    const auto number = [&](Ids id) {
        const auto row = constants ? constants->GetRow(id) : nullptr;
        return row ? row->floatValue() : 0.0f;
    };
    // The cast cuts the fraction off: 2.9 becomes 2.
    const auto whole = [&](Ids id) { return static_cast<int32_t>(number(id)); };
    // The values are matched to Tuning by position, so this list must keep the order of the
    // struct's fields. The hero choice is held to 0 to 1 because it is compared with a random
    // value as a chance.
    m_Tuning = {whole(Ids::BotLevelBaseWeight),
                whole(Ids::BotLevelWeightMinimum),
                whole(Ids::BotLevelWeightDecrease),
                number(Ids::BotLowerHeroPower),
                number(Ids::BotHigherHeroPower),
                whole(Ids::BotLowerHeroTier),
                whole(Ids::BotHigherHeroTier),
                whole(Ids::BotLowerHeroAscension),
                whole(Ids::BotHigherHeroAscension),
                std::clamp(number(Ids::BotHeroChoice), 0.0f, 1.0f),
                whole(Ids::BotNameDelay)};
}

Engine::Ref<PlayerLobbyData> BotGenerator::CreateLobbyData() {
    auto lobby = Engine::New<PlayerLobbyData>();
    if (m_EnemyIntroductionManager && m_EnemyIntroductionManager->data())
        lobby->introductions = m_EnemyIntroductionManager->data()->introducedAliens();
    const auto& team = m_PlayerVsPlayerManager->selectedHeroes();
    // Heroes come before the levels: GenerateTeamLevel checks its level against their tiers,
    // ascensions and powers.
    const std::vector<HeroInfo> heroes = GenerateHeroes(team);
    for (const HeroInfo& info : heroes) {
        auto hero = Engine::New<PlayerHeroLobbyData>();
        hero->heroId = info.hero->heroId();
        hero->heroTier = info.tier;
        hero->heroAscension = info.ascensionIndex;
        hero->heroPower = info.power;
        lobby->heroes.push_back(hero);
    }
    lobby->playerLevel = GenerateTeamLevel(heroes);
    lobby->vipLevel = GenerateVipLevel(lobby->playerLevel);
    // The portrait is drawn from all visible heroes, independently of the bot's team.
    const auto visible = m_HeroManager->visibleHeroes();
    if (!visible.empty())
        lobby->heroId = visible[static_cast<size_t>(random().Range(0, int(visible.size())))]->heroId();
    // Renting a name also ages the name locks by one round, so each lobby made with names set
    // counts as one round.
    lobby->name = m_Names ? m_Names->RentName(m_Tuning.nameDelay) : std::string();
    return lobby;
}

std::vector<BotGenerator::HeroInfo> BotGenerator::GenerateHeroes(const std::vector<Engine::Ref<Hero>>& playerHeroes) {
    // The pool is a copy that lasts for one team. GenerateHero takes its pick out of it, which
    // keeps a hero from appearing twice.
    Cache cache{m_HeroManager->visibleHeroes(), {}};
    const auto& boosted = m_PlayerVsPlayerManager->data()->boostedElements();
    cache.boostedElements.insert(boosted.begin(), boosted.end());
    std::vector<HeroInfo> team;
    // An empty slot is skipped without passing its role on: with slot 0 empty, no bot hero is
    // treated as the leader. The pool test matters because GenerateHero needs at least one
    // candidate to draw from.
    for (size_t i = 0; i < playerHeroes.size() && !cache.heroPool.empty(); ++i)
        if (playerHeroes[i]) team.push_back(GenerateHero(cache, *playerHeroes[i], i == 0));
    return team;
}

// The fallback ignores tier, ascension and boost as well, so for such a hero the lowest and
// highest powers in GenerateHero are the same number.
int32_t BotGenerator::PowerFor(Hero& hero, int32_t level, int32_t tier, int32_t ascension, bool boosted) {
    // Without its items a hero has only its plain power, whatever the level.
    if (!hero.items().ascension) return hero.totalPower();
    return HeroItemsFactory::PowerOf(hero).ComputeTotalPowerFor(level, tier, ascension, boosted);
}

BotGenerator::HeroInfo BotGenerator::GenerateHero(Cache& cache, Hero& reference, bool isLeader) {
    const auto& versus = m_PlayerVsPlayerManager->data();
    // The player's hero is measured by its power against the mode's enemy probabilities, and the
    // power window is built around that figure.
    const float power = static_cast<float>(HeroManager::PowerAgainst(reference, versus->enemyProbabilities()));
    const Window tiers{reference.tier() - m_Tuning.lowerHeroTier, reference.tier() + m_Tuning.higherHeroTier};
    const Window ascensions{reference.ascensionBoughtIndex() - m_Tuning.lowerHeroAscension,
                            reference.ascensionBoughtIndex() + m_Tuning.higherHeroAscension};
    // With a power of 1000 and tunings of 0.1 below and 0.2 above, the window runs from 900 to
    // 1200.
    const Window powers{Engine::RoundToInt<int32_t>((1.0f - m_Tuning.lowerHeroPower) * power),
                        Engine::RoundToInt<int32_t>((1.0f + m_Tuning.higherHeroPower) * power)};
    const auto isBoosted = [&](const Hero& hero) { return cache.boostedElements.count(hero.damageType()) > 0; };

    // The filters work on a copy, so heroes dropped for this slot stay in the pool for the next.
    // Their order is their priority: each sees only what the earlier ones left, and once a single
    // candidate remains, later filters cannot drop it even if it does not match.
    std::vector<Engine::Ref<Hero>> candidates = cache.heroPool;
    const bool leaderFilter = isLeader && WhereNonEmpty(candidates, [&](const auto& hero) {
                                  return hero->classType() != versus->leaderType();
                              });
    // Drops heroes whose tier range misses the window altogether. For a window of 4 to 6, a hero
    // starting at tier 7 or ending at tier 3 goes, while one spanning 1 to 4 stays.
    const bool tierFilter = WhereNonEmpty(
        candidates, [&](const auto& hero) { return hero->startTier() > tiers.top || hero->maxTier() < tiers.bottom; });
    // The same overlap test for power: a hero goes if its weakest form is above the window or its
    // strongest form is below it.
    const bool powerFilter = WhereNonEmpty(candidates, [&](const auto& hero) {
        const bool boosted = isBoosted(*hero);
        return PowerFor(*hero, hero->minLevelPossible(), tiers.bottom, ascensions.bottom, boosted) > powers.top ||
               PowerFor(*hero, hero->maxLevelPossible(), tiers.top, ascensions.top, boosted) < powers.bottom;
    });
    // This filter removes the boosted heroes, so heroChoice is the chance that the bot is steered
    // away from them. At 0 it does not run.
    const bool boostFilter = random().value() < m_Tuning.heroChoice &&
                             WhereNonEmpty(candidates, [&](const auto& hero) { return isBoosted(*hero); });
    const auto used = [](bool filtered) { return filtered ? "Yes" : "No"; };
    // "No" can also mean that a filter ran but dropped nobody.
    Engine::Log::Info(
        "#PVP# [Bot] Leader filter was used: {} Tier filter was used: {} Power filter was used: {} "
        "Boost filter was used: {}",
        used(leaderFilter), used(tierFilter), used(powerFilter), used(boostFilter));

    HeroInfo info;
    info.hero = candidates[static_cast<size_t>(random().Range(0, static_cast<int>(candidates.size())))];
    std::erase(cache.heroPool, info.hero);
    Hero& pick = *info.hero;
    info.isBoosted = isBoosted(pick);
    // Tier, ascension and power are each drawn from the overlap of the window and what the hero
    // itself can have.
    info.tier = random().Range(std::max(pick.startTier(), tiers.bottom), std::min(tiers.top, pick.maxTier()));
    // The window may reach below zero, for example 1 bought less a tuning of 2 gives -1, hence the
    // floor of 0.
    info.ascensionIndex = random().Range(std::max(ascensions.bottom, 0), std::min(ascensions.top, pick.maxTier()));
    // This has to come before the power limits below, which are computed from the final ascension.
    if (m_AscensionManager && info.tier < m_AscensionManager->minimumTierForAscending()) info.ascensionIndex = 0;
    const int32_t lowest = PowerFor(pick, pick.minLevelPossible(), info.tier, info.ascensionIndex, info.isBoosted);
    const int32_t highest = PowerFor(pick, pick.maxLevelPossible(), info.tier, info.ascensionIndex, info.isBoosted);
    // With a window of 900 to 1200 and a hero able to reach 700 to 1100, the limits of the draw
    // are 900 and 1100.
    info.power = random().Range(std::max(powers.bottom, lowest), std::min(powers.top, highest));
    return info;
}

// Lays the levels out as adjoining spans. With base weight 100, minimum 10, decrease 30 and level
// 20, levels 20, 19 and 18 get 0-100, 100-170 and 170-210; the next weight, 10, is not above the
// minimum and ends the loop. Levels 21 and 22 follow with 210-280 and 280-320.
std::vector<BotGenerator::WeightedEntry> BotGenerator::TeamLevelEntries(int32_t level, int32_t lowest, int32_t highest,
                                                                        const Tuning& tuning) {
    std::vector<WeightedEntry> entries;
    int32_t sum = 0;
    const auto add = [&](int32_t at, int32_t weight) {
        entries.push_back({at, sum, sum + weight});
        sum += weight;
    };
    int32_t weight = tuning.levelBaseWeight;
    for (int32_t at = level; at >= lowest && weight > tuning.levelWeightMinimum; --at) {
        add(at, weight);
        weight -= tuning.levelWeightDecrease;
    }
    // The player's own level was already added, so the upward run starts one decrease lower and
    // mirrors the weights below.
    weight = tuning.levelBaseWeight - tuning.levelWeightDecrease;
    for (int32_t at = level + 1; at <= highest && weight > tuning.levelWeightMinimum; ++at) {
        add(at, weight);
        weight -= tuning.levelWeightDecrease;
    }
    return entries;
}

// The position in the list is the VIP level: weights 5, 3 and 2 give the spans 0-5, 5-8 and 8-10,
// and a draw of 6 picks level 1.
std::vector<BotGenerator::WeightedEntry> BotGenerator::VipEntries(const std::vector<int32_t>& weights) {
    std::vector<WeightedEntry> entries;
    int32_t sum = 0;
    for (size_t level = 0; level < weights.size(); ++level) {
        entries.push_back({static_cast<int32_t>(level), sum, sum + weights[level]});
        sum += weights[level];
    }
    return entries;
}

// Neighbouring spans share an end, and the earlier entry wins it: with spans 0-5 and 5-8, a draw
// of 5 gives the first value.
int32_t BotGenerator::Pick(const std::vector<WeightedEntry>& entries, int32_t draw) {
    for (const WeightedEntry& entry : entries)
        if (entry.from <= draw && draw <= entry.to) return entry.value;
    return entries.empty() ? 0 : entries.back().value;
}

int32_t BotGenerator::GenerateTeamLevel(const std::vector<HeroInfo>& heroes) {
    const auto& player = m_PlayerDetailManager->data();
    const int32_t highest = player->maxLevel();
    const auto entries = TeamLevelEntries(player->levelNumber(), PlayerDetailData::minLevel(), highest, m_Tuning);
    // Without entries the total and the picked level are both 0, and the climb below starts from
    // there.
    int32_t level = Pick(entries, random().Range(0, Total(entries)));
    // A bot's heroes are held back at its level, as a player's are: the level rises until they reach their power.
    const auto fits = [&](int32_t at) {
        return std::all_of(heroes.begin(), heroes.end(), [&](const HeroInfo& info) {
            return PowerFor(*info.hero, at, info.tier, info.ascensionIndex, info.isBoosted) >= info.power;
        });
    };
    while (level < highest && !fits(level)) ++level;
    return level;
}

int32_t BotGenerator::GenerateVipLevel(int32_t teamLevel) {
    if (!m_BotVipLevels) return 0;
    // The first row whose range reaches the level is used, so the result depends on row order.
    // With rows 10, 20 and 30, level 15 uses the row for 20; a level beyond every row gives 0.
    for (const auto& row : m_BotVipLevels->rows)
        if (row->teamLevelRange() >= teamLevel) {
            const auto entries = VipEntries(Weights(row->vipMaps()));
            return Pick(entries, random().Range(0, Total(entries)));
        }
    return 0;
}

}  // namespace Kelvo::PVP
