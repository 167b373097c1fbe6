#include "local/server/missions/MissionRewards.h"

#include "engine/core/Log.h"
#include "engine/data/JsonSerializer.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/rewards/RewardSetRolls.h"
#include "game/model/tables/missions/RewardSets.h"
#include "local/server/GameServer.h"
#include "local/server/missions/MissionForms.h"
#include "local/server/missions/PlayerRecords.h"

namespace Kelvo::Local {

MissionRewards::MissionRewards(EndpointCall& call)
    : m_Call(call), m_Credits(call), m_Random(call.server.NextRollSeed()) {}

bool MissionRewards::RollSet(const std::string& setId) {
    return AddFromSet(setId, [this](const RewardSetsRow& set) { return RewardSetRolls::RollRow(set, 1, m_Random); });
}

bool MissionRewards::AddSetMinimum(const std::string& setId) {
    return AddFromSet(setId, [](const RewardSetsRow& set) { return RewardSetRolls::MinimumRow(set); });
}

bool MissionRewards::AddFromSet(const std::string& setId, const SetRewards& rewardsOf) {
    if (setId.empty()) return true;
    auto set = PlayerRecords::Find<RewardSetsRow>(m_Call, "RewardSets", setId, &RewardSetsRow::id);
    if (!set) {
        Engine::Log::Error("#LocalServer# no reward set {}", setId);
        return false;
    }
    for (Engine::Ref<DatabaseReward>& reward : rewardsOf(*set)) Add(std::move(reward));
    return true;
}

void MissionRewards::AddHeroXp(const std::string& setId, const std::string& leader,
                               const std::vector<std::string>& wingmen) {
    auto add = [&](const std::string& heroId, const char* column) {
        const int32_t amount = MissionForms::Int(PlayerRecords::Cell(m_Call, "RewardSets", setId, column)).value_or(0);
        if (heroId.empty() || amount <= 0) return;
        auto reward = Engine::New<DatabaseReward>();
        reward->type = RewardType::HeroExperience;
        reward->param = heroId;
        reward->amount = amount;
        Add(std::move(reward));
    };
    add(leader, "heroXp");
    for (const std::string& wingman : wingmen) add(wingman, "wingmenXp");
}

void MissionRewards::Add(Engine::Ref<DatabaseReward> reward) {
    // A first win rolls two sets that give the same kinds. Each kind is one record of the reply, so the end screen
    // shows it as one tile and the future player level reads the whole experience.
    for (const Engine::Ref<DatabaseReward>& rolled : m_Rolled)
        if (rolled->IsTheSameType(*reward)) {
            rolled->amount += reward->amount;
            return;
        }
    m_Rolled.push_back(std::move(reward));
}

void MissionRewards::RollWithin(const std::vector<Engine::Ref<DatabaseReward>>& rewards) {
    for (const Engine::Ref<DatabaseReward>& dealt : rewards) {
        if (!dealt) continue;
        auto reward = Engine::New<DatabaseReward>(*dealt);
        if (dealt->maxAmount > dealt->minAmount)
            reward->amount = m_Random.Range(dealt->minAmount, dealt->maxAmount + 1);
        Add(std::move(reward));
    }
}

std::set<std::string> MissionRewards::Grant() {
    // A reward the server cannot grant (a hero the player lacks) is left out of the reply too, so that the
    // client's copy never holds what the server's does not.
    for (Engine::Ref<DatabaseReward>& reward : RewardCredits::InCreditOrder(std::move(m_Rolled)))
        if (m_Credits.Credit(*reward)) m_Granted.push_back(std::move(reward));
    m_Rolled.clear();
    return m_Credits.Save();
}

Engine::Json MissionRewards::Reply() const { return Engine::JsonSerializer::Write(m_Granted); }

}  // namespace Kelvo::Local
