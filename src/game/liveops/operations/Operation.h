#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/liveops/operations/OperationServices.h"
#include "game/model/objectives/ObjectiveSeams.h"

namespace Kelvo {

class GameReward;
class Objective;
class OperationDataRaw;
class OperationPack;

/// One operation of a pack: objectives to play and claim, then its rewards, then, when it has any, its bonus.
/// It becomes claimable only once every objective was claimed; the server answers its claim with what comes next.
class Operation : public Engine::Object, public IObjectiveOwner {
public:
    enum class State : int32_t { InProgress = 0, Claimable = 1, Claimed = 2 };

    Operation(Engine::Ref<OperationDataRaw> raw, Engine::Weak<OperationPack> pack, OperationServices services);
    /// Makes the objective of every raw objective whose kind is known; called once, right after construction.
    void CreateObjectives();

    std::string id() const override { return std::to_string(operationId()); }
    int32_t operationId() const;
    int32_t displayNumber() const { return operationId(); }
    const std::vector<Engine::Ref<Objective>>& objectives() const { return m_Objectives; }
    const std::vector<Engine::Ref<GameReward>>& rewards() const { return m_Rewards; }
    const std::vector<Engine::Ref<GameReward>>& bonusRewards() const { return m_BonusRewards; }
    Engine::Ref<OperationPack> operationPack() const { return m_Pack.Lock(); }

    bool isCompleted() const;
    int32_t stars() const;
    /// The rewards were claimed and a bonus waits.
    bool isBonus() const;
    State currentState() const;
    bool isClaimed() const { return currentState() == State::Claimed; }
    bool hasNotification() const { return currentState() == State::Claimable; }
    Engine::Ref<GameReward> topReward() const;
    Engine::Ref<GameReward> bonusTopReward() const;

    /// Marks the rewards, or in the bonus phase the bonus, claimed and asks the server for what comes next.
    void Claim();
    /// Claimable first, then by count, claimed last; sorts the operation's own list.
    std::vector<Engine::Ref<Objective>>& GetSortedObjectives();
    bool ContainCardReward(const std::string& cardId) const;
    bool ContainsReward(const GameReward& reward) const;
    /// Ends the counting of every objective; they stay to be shown.
    void Dispose();
    /// Ends the counting and lets the objectives go, once nothing shows the operation any more.
    void Release();

private:
    bool AllObjectivesClaimed() const;
    const std::vector<Engine::Ref<GameReward>>& phaseRewards() const { return isBonus() ? m_BonusRewards : m_Rewards; }
    std::string packId() const;

    Engine::Ref<OperationDataRaw> m_OperationDataRaw;
    Engine::Weak<OperationPack> m_Pack;
    OperationServices m_Services;
    std::vector<Engine::Ref<Objective>> m_Objectives;
    std::vector<Engine::Ref<GameReward>> m_Rewards;
    std::vector<Engine::Ref<GameReward>> m_BonusRewards;
};

}  // namespace Kelvo
