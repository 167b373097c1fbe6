#include "local/server/versus/VersusRules.h"

#include <algorithm>
#include <functional>

#include "game/model/records/competition/PlayerVsPlayerDataRaw.h"
#include "game/model/records/progression/HeroesDataRaw.h"
#include "game/model/rewards/VersusTokens.h"
#include "game/model/tables/heroes/HeroesConfig.h"
#include "game/model/tables/versus/PlayerVsPlayerBracketsConfig.h"
#include "local/server/config/ServerTables.h"
#include "local/server/economy/VipLevel.h"
#include "local/server/missions/PlayerRecords.h"

namespace Kelvo::Local {

float VersusRules::Constant(Ids id) const {
    const auto row = ServerTables(m_Call.database).Row<PlayerVsPlayerConstants>(id);
    return row ? row->floatValue() : 0.0f;
}

int32_t VersusRules::TeamPower(const HeroesDataRaw& heroes, const std::vector<std::string>& heroIds) {
    int32_t power = 0;
    for (const std::string& id : heroIds) {
        const auto found = heroes.heroes.find(id);
        if (found != heroes.heroes.end() && found->second) power += std::max(found->second->power, 0);
    }
    return power;
}

std::set<std::string> VersusRules::OwnedHeroes(const HeroesDataRaw& heroes) const {
    std::set<std::string> owned;
    for (const auto& row : PlayerRecords::Rows<HeroesConfigRow>(m_Call, "HeroesConfig"))
        if (row.unlocked() && heroes.heroes.count(row.heroId())) owned.insert(row.heroId());
    for (const auto& [id, hero] : heroes.heroes)
        if (hero && hero->isUnlocked()) owned.insert(id);
    return owned;
}

int32_t VersusRules::BestTeamPower(const HeroesDataRaw& heroes, const std::set<std::string>& owned) {
    std::vector<int32_t> powers;
    for (const auto& [id, hero] : heroes.heroes)
        if (hero && owned.count(id)) powers.push_back(std::max(hero->power, 0));
    std::sort(powers.begin(), powers.end(), std::greater<>());
    int32_t best = 0;
    for (size_t i = 0; i < powers.size() && i < 3; ++i) best += powers[i];
    return best;
}

int32_t VersusRules::Tokens(bool won, int32_t power, int32_t bestPower) const {
    return VersusTokens(power, bestPower, Whole(won ? Ids::WinReward : Ids::DefeatReward),
                        Whole(won ? Ids::MinimumWinReward : Ids::MinimumDefeatReward));
}

int32_t VersusRules::Trophies(bool won, int32_t power) const {
    const auto table = ServerTables(m_Call.database).Get<PlayerVsPlayerBracketsConfig>("PlayerVsPlayerBracketsConfig");
    if (!table || table->rows.empty()) return 0;
    auto row = table->rows.front();
    for (const auto& candidate : table->rows)
        if (candidate->maxPower() > power) {
            row = candidate;
            break;
        }
    return won ? row->winTrophies() : row->loseTrophies();
}

PVP::ReconnectBudget VersusRules::ReconnectBudget() const {
    return {Whole(Ids::maxReconnectAttempts), Constant(Ids::maxReconnectTime)};
}

int32_t VersusRules::PoolCapacity() const {
    const auto row = VipLevel::Row(m_Call);
    return row ? row->versusTokenPoolSize() : 0;
}

int32_t VersusRules::TakeFromPool(PVP::PlayerVsPlayerDataRaw& record, int32_t tokens) const {
    if (record.poolResetTimestamp <= m_Call.now) {
        record.usedFromPool = 0;
        record.poolResetTimestamp = m_Call.now + std::max(Whole(Ids::TokenRefresh), 1);
    }
    const int32_t taken = std::clamp(tokens, 0, std::max(PoolCapacity() - record.usedFromPool, 0));
    record.usedFromPool += taken;
    return taken;
}

void VersusRules::MoveHandicap(PVP::PlayerVsPlayerDataRaw& record, bool won) const {
    // A winner meets a quicker bot next (a lower handicap), a loser a slower one.
    const int32_t step = won ? -Whole(Ids::HandicapReduce) : Whole(Ids::HandicapIncrease);
    const int32_t low = Whole(Ids::HandicapMinimum);
    record.handicap = std::clamp(record.handicap + step, low, std::max(low, Whole(Ids::HandicapMaximum)));
}

}  // namespace Kelvo::Local
