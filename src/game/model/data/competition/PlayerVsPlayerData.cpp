/*
 * Turns the versus definition, the constants table and the player's record into brackets, rewards,
 * token pool and prices. LoadDefinition parses the season and rebuilds what derives from it;
 * OnLoaded, which needs a definition in place, reads the constants and level ranges. The enemy
 * probabilities set by the definition feed both the expected power and a team's own power, and
 * CalculateWinAndLoseTokensAndTrophies compares these to set the match rewards. Time checks go
 * through now(), which is 0 without a server clock.
 */
#include "game/model/data/competition/PlayerVsPlayerData.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Rounding.h"
#include "engine/data/Json.h"
#include "framework/config/ConfigurationsModule.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/data/core/VipData.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/parsing/ConfigParsing.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/rewards/VersusTokens.h"
#include "game/model/tables/versus/PlayerVsPlayerConstants.h"
#include "game/modes/versus/ranks/MultiplayerRank.h"
#include "game/modes/versus/ranks/PlayerVsPlayerLeaderBoardBracket.h"

namespace Kelvo::PVP {

namespace {

using Ids = PlayerVsPlayerConstants::Ids;

/// A definition without brackets gets one of five ranks paying soft currency, so the screens have a board.
Engine::Ref<PlayerVsPlayerBracketDataRaw> FallbackBracket() {
    auto bracket = Engine::New<PlayerVsPlayerBracketDataRaw>();
    // `kind` is a pointer to member that selects which of `top`, `better` and `below` receives
    // `place`; the row's other two keep their defaults.
    const auto rank = [&](int32_t RankRaw::* kind, int32_t place, int32_t soft) {
        auto row = Engine::New<RankRaw>();
        (*row).*kind = place;
        auto reward = Engine::New<DatabaseReward>();
        reward->type = RewardType::Soft;
        reward->amount = soft;
        row->rewards.push_back(reward);
        bracket->soloRanks.push_back(row);
    };
    rank(&RankRaw::top, 1, 1000);
    rank(&RankRaw::top, 5, 1000);
    rank(&RankRaw::top, 10, 1000);
    rank(&RankRaw::better, 95, 500);
    rank(&RankRaw::below, 95, 500);
    return bracket;
}

/// The items of a table cell that holds a JSON list; none for an empty or malformed cell, which is logged.
std::vector<Engine::Json> ListOf(const std::string& text, std::string_view row) {
    // An empty cell returns before the log, so only text that fails to parse, or parses to
    // something other than an array, is reported.
    if (text.empty()) return {};
    try {
        Engine::Json list = Engine::Json::Parse(text);
        if (list.kind() == Engine::JsonKind::Array) return list.items();
    } catch (const Engine::JsonError&) {
    }
    Engine::Log::Error("PlayerVsPlayerConstants {} is no list: {}", row, text);
    return {};
}

}  // namespace

// Services may be left empty: the methods here test the one they need and fall back to 0, null,
// false or no change.
void PlayerVsPlayerData::Bind(Services services) { m_Services = std::move(services); }

void PlayerVsPlayerData::LoadDefinition(const Engine::Ref<PlayerVsPlayerDefinitionDataRaw>& definition) {
    // A null definition leaves the one held, and everything derived from it, untouched.
    if (!definition) return;
    m_Definition = definition;
    m_Environment = ConfigParsing::GetMultiplayerEnvironment(definition->environment, true);
    m_LeaderType = ConfigParsing::GetHeroType(definition->leaderType, true);
    if (m_LeaderType == WeaponType::None) {
        Engine::Log::Error("Versus Definition has No leader type set up - using All");
        m_LeaderType = WeaponType::All;
    }
    // Cleared first, since the loop appends and a second definition would otherwise add to the
    // first one's elements.
    m_BoostedElements.clear();
    m_EnemyProbabilities.clear();
    // The boosted elements share the probability evenly: four get 0.25 each. The minimum of 1
    // avoids a division by zero when none is listed, and both lists then stay empty.
    const float share = 1.0f / static_cast<float>(std::max<size_t>(definition->boostedElements.size(), 1));
    for (const std::string& name : definition->boostedElements) {
        const ElementType element = ConfigParsing::GetDamageType(name, true);
        m_BoostedElements.push_back(element);
        m_EnemyProbabilities.emplace_back(share, element);
    }
    // The cached power rests on the leader type and probabilities just replaced; -1 marks it as
    // not calculated.
    m_CachedExpectedHeroesPower = -1;
    LoadBrackets();
}

void PlayerVsPlayerData::LoadBrackets() {
    m_SoloBrackets.clear();
    // Only an absent list brings the fallback. A list that is present but empty leaves no
    // brackets, and GetBracket then returns null.
    if (!m_Definition->brackets) {
        Engine::Log::Error("No brackets send from server in versus definition, creating fake ones.");
        m_SoloBrackets.push_back(Engine::New<PlayerVsPlayerLeaderBoardBracket>(*FallbackBracket()));
        return;
    }
    for (const auto& bracket : *m_Definition->brackets)
        if (bracket) m_SoloBrackets.push_back(Engine::New<PlayerVsPlayerLeaderBoardBracket>(*bracket));
}

void PlayerVsPlayerData::OnLoaded() {
    DataAccessObject::OnLoaded();
    ReadConstants();
    m_BracketLevels.clear();
    // Each entry is the last level of its bracket, and the next bracket starts one above it: 10,
    // 20 gives (1, 10) and (11, 20).
    int32_t first = 1;
    for (const int32_t last : m_Definition->bracketLevels) {
        m_BracketLevels.emplace_back(first, last);
        first = last + 1;
    }
}

void PlayerVsPlayerData::ReadConstants() {
    // Without the table Constant returns 0 and ConstantText an empty string, so the values built
    // on them are 0 or empty.
    if (m_Services.configurations)
        m_ConstantsConfig = m_Services.configurations->GetConfig<PlayerVsPlayerConstants>("PlayerVsPlayerConstants");
}

void PlayerVsPlayerData::UpdateTokenPool(int32_t used, int64_t timestamp) {
    // The two values belong together: remainingInPool counts `used` only until `timestamp` has
    // passed.
    rawData().usedFromPool = used;
    rawData().poolResetTimestamp = timestamp;
}

int32_t PlayerVsPlayerData::TeamPower(const std::vector<Engine::Ref<Hero>>& heroes, std::string* log) {
    int32_t power = 0;
    for (const auto& hero : heroes) {
        // A null hero adds 0 power but still gets a line in the log, so the log shows empty places
        // of the team.
        const int32_t heroPower = hero ? HeroManager::PowerAgainst(*hero, m_EnemyProbabilities) : 0;
        power += heroPower;
        if (log) *log += hero ? fmt::format("Hero: {} power: {}\n", hero->heroId(), heroPower) : "null\n";
    }
    return power;
}

int32_t PlayerVsPlayerData::ExpectedHeroesPower() {
    // A cached 0 is a valid result and is not calculated again. Without a hero manager the -1 is
    // returned as 0 but stays in the cache, so a call after Bind can still calculate it.
    if (m_CachedExpectedHeroesPower >= 0 || !m_Services.heroManager) return std::max(m_CachedExpectedHeroesPower, 0);
    // The team is picked from unlocked heroes with the same probabilities TeamPower uses, which
    // keeps the expected and the actual power comparable.
    const auto team = m_Services.heroManager->GetAutoFillHeroes([](const Hero& hero) { return !hero.isLockedHero(); },
                                                                m_LeaderType, WeaponType::All, m_EnemyProbabilities);
    std::string log;
    m_CachedExpectedHeroesPower = TeamPower(team, &log);
    Engine::Log::Info("Expected heroes power: {} was calculated from:\n{}", m_CachedExpectedHeroesPower, log);
    return m_CachedExpectedHeroesPower;
}

void PlayerVsPlayerData::CalculateWinAndLoseTokensAndTrophies(const std::vector<Engine::Ref<Hero>>& heroes) {
    const int32_t expected = ExpectedHeroesPower();
    const int32_t power = TeamPower(heroes, nullptr);
    // The casts cut the constants to whole numbers before the formula: 12.9 counts as 12.
    m_VictoryTokens = TokensReward(VersusTokens(power, expected, static_cast<int32_t>(Constant(Ids::WinReward)),
                                                static_cast<int32_t>(Constant(Ids::MinimumWinReward))));
    m_DefeatTokens = TokensReward(VersusTokens(power, expected, static_cast<int32_t>(Constant(Ids::DefeatReward)),
                                               static_cast<int32_t>(Constant(Ids::MinimumDefeatReward))));
    // Without this callback the tokens are still renewed, while the trophies keep their previous
    // values.
    if (!m_Services.bracketTrophies) return;
    const auto [win, lose] = m_Services.bracketTrophies(power);
    m_VictoryTrophies = win;
    m_DefeatTrophies = lose;
}

Engine::Ref<GameReward> PlayerVsPlayerData::TokensReward(int32_t amount) const {
    auto reward = Engine::New<DatabaseReward>();
    reward->type = RewardType::VersusToken;
    // Equal minimum and maximum make the reward a fixed amount rather than a range.
    reward->amount = reward->minAmount = reward->maxAmount = amount;
    return m_Services.rewardParsing ? m_Services.rewardParsing->ConvertToGameReward(reward) : nullptr;
}

float PlayerVsPlayerData::Constant(Ids id) const {
    const auto row = m_ConstantsConfig ? m_ConstantsConfig->GetRow(id) : Engine::Ref<PlayerVsPlayerConstantsRow>();
    return row ? row->floatValue() : 0.0f;
}

std::string PlayerVsPlayerData::ConstantText(Ids id) const {
    const auto row = m_ConstantsConfig ? m_ConstantsConfig->GetRow(id) : Engine::Ref<PlayerVsPlayerConstantsRow>();
    return row ? row->stringValue() : std::string();
}

Engine::Ref<PlayerVsPlayerLeaderBoardBracket> PlayerVsPlayerData::GetBracket(int32_t index) const {
    if (m_SoloBrackets.empty()) return {};
    // An index outside the list takes the nearest bracket: of three brackets, 7 gives the last and
    // -1 the first. The empty list has to be ruled out first, as the upper bound would be -1.
    return m_SoloBrackets[static_cast<size_t>(std::clamp<int32_t>(index, 0, int32_t(m_SoloBrackets.size()) - 1))];
}

Engine::Ref<MultiplayerRank> PlayerVsPlayerData::GetSoloRank(int32_t bracketIndex, int64_t count,
                                                             int32_t position) const {
    const auto bracket = GetBracket(bracketIndex);
    return bracket ? bracket->GetSoloRank(count, position) : nullptr;
}

bool PlayerVsPlayerData::HasReward(const GameReward& reward) const {
    // Tokens are paid for victory and defeat, apart from the ranks, so they count even without a
    // bracket.
    if (reward.type() == RewardType::VersusToken) return true;
    const auto bracket = GetBracket(soloBracketIndex());
    if (!bracket) return false;
    const auto& ranks = bracket->soloRanks();
    return std::any_of(ranks.begin(), ranks.end(),
                       [&reward](const auto& rank) { return rank && reward.IsSameTypeAsAny(rank->data()->rewards); });
}

double PlayerVsPlayerData::now() const {
    return m_Services.serverTime ? m_Services.serverTime->currentTimeStamp() : 0.0;
}

int64_t PlayerVsPlayerData::SecondsTo(int64_t timestamp) const {
    // The fraction is cut toward zero: 1.5 seconds ahead gives 1, and 1.5 seconds past gives -1.
    return static_cast<int64_t>(std::trunc(static_cast<double>(timestamp) - now()));
}

Engine::DateTime PlayerVsPlayerData::midnight() const { return ServerTime::GetServerDateTime(m_Definition->midnight); }

Engine::DateTime PlayerVsPlayerData::soloLeaderboardEnd() const {
    return ServerTime::GetServerDateTime(m_Definition->versusLeaderboardEnd);
}

bool PlayerVsPlayerData::shouldGetNewData() const {
    // Without a day there is nothing to renew: the next player data brings one.
    return m_Definition->midnight > 0 && m_Services.serverTime && m_Services.serverTime->hasDownloadedDataTime() &&
           now() > static_cast<double>(m_Definition->midnight);
}

std::vector<std::string> PlayerVsPlayerData::unlockDialogHeroes() const {
    std::vector<std::string> heroes;
    const auto row = m_ConstantsConfig ? m_ConstantsConfig->GetRow(Ids::unlockDialogHeroes)
                                       : Engine::Ref<PlayerVsPlayerConstantsRow>();
    for (const Engine::Json& hero : ListOf(row ? row->stringValue() : std::string(), "unlockDialogHeroes"))
        if (hero.kind() == Engine::JsonKind::String) heroes.push_back(hero.AsString());
    return heroes;
}

int32_t PlayerVsPlayerData::poolCapacity() const {
    return m_Services.vipData ? m_Services.vipData->versusTokenPoolCapacity() : 0;
}

Engine::DateTime PlayerVsPlayerData::poolResetTime() const {
    return ServerTime::GetServerDateTime(raw().poolResetTimestamp);
}

int32_t PlayerVsPlayerData::remainingInPool() const {
    // Once the reset time is reached the used count is ignored, though the record still holds it.
    // With a capacity of 100 and 30 used, 70 remain before the reset and 100 from then on.
    const bool running = static_cast<double>(raw().poolResetTimestamp) > now();
    return running ? poolCapacity() - raw().usedFromPool : poolCapacity();
}

int32_t PlayerVsPlayerData::storeRestockCost() const {
    const std::vector<Engine::Json> prices = ListOf(ConstantText(Ids::StoreRestockPrice), "StoreRestockPrice");
    if (prices.empty()) return 0;
    // The restock count indexes the price list, and counts past its end keep the last price: with
    // 10, 20, 50, count 1 costs 20 and count 5 costs 50.
    const auto& price =
        prices[static_cast<size_t>(std::clamp<int32_t>(raw().restockCount, 0, int32_t(prices.size()) - 1))];
    // An entry that is not a number makes the restock cost 0, as does an empty list.
    return price.IsNumber() ? static_cast<int32_t>(price.AsInt()) : 0;
}

// Rounds half to even, unlike the casts used for the token constants: 2.5 gives 2 and 3.5 gives 4.
int32_t PlayerVsPlayerData::adRestocksAllowed() const { return Engine::RoundToInt<int32_t>(Constant(Ids::AdsPerDay)); }

}  // namespace Kelvo::PVP
