#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/tasks/Task.h"
#include "game/model/parsing/ConfigEnums.h"
#include "game/model/records/alliances/PlayerTitansDataRaw.h"
#include "game/model/records/alliances/TitansDataRaw.h"
#include "game/model/records/core/Enums.h"
#include "game/modes/titans/TitanState.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
}

namespace Kelvo {
class GameReward;
class GameRewardParsing;
class PlayerManager;
class TitanMission;
}  // namespace Kelvo

namespace Kelvo::Alliances {

class AllianceManager;
class TitansManager;

/// One alliance titan as the player sees it: the alliance's record joined with the player's own part in it, the
/// values the screens show, its state and the player's rewards. The server decides every change of the titan; the
/// state is derived from the time stamps it sent and from the player's own submissions under way.
class TitanData : public Engine::Object {
public:
    using Rewards = std::vector<Engine::Ref<GameReward>>;

    static void Describe(Engine::Type<TitanData>& type) { type.Name("Kelvo::Alliances::TitanData"); }
    void Construct(Engine::Ref<PlayerManager> playerManager, Engine::Ref<AllianceManager> allianceManager,
                   Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations,
                   Engine::Ref<GameRewardParsing> rewardParsing);
    /// The manager that owns the model; kept weak, as it owns this titan.
    void SetManager(Engine::Weak<TitansManager> manager) { m_TitansManager = std::move(manager); }

    void Init(Engine::Ref<TitanDataRaw> rawData, Engine::Ref<PlayerTitanRarityDataRaw> playerData, int32_t index);
    TitanState GetState() const;
    /// Evaluates the state; a new one is published through `StateChanged`.
    void UpdateState();
    TitanState state() const { return m_State; }
    Engine::Event<TitanState> StateChanged;

    int32_t minimumAllianceLevel() const { return rules().minAllianceLevel; }
    int32_t requiredIntel() const { return rules().requiredIntel; }
    int32_t submitIntel() const { return rules().submitIntel; }
    int32_t maxHearts() const { return rules().maxHearts; }
    int32_t maxHeartsCap() const { return rules().maxHeartsCap; }
    int32_t minRewardPercent() const { return rules().minRewardsPercent; }
    int64_t coolDownSeconds() const { return int64_t{60} * rules().respawnCoolDown; }
    int64_t liveSeconds() const { return int64_t{60} * rules().liveTime; }
    int32_t actualIntel() const { return m_RawData ? m_RawData->actualIntel : 0; }
    int32_t actualHearts() const { return m_RawData ? m_RawData->actualHearts : -1; }
    int32_t guiHearts() const { return actualHearts(); }
    float guiProgress() const;
    int32_t rarity() const { return m_Index; }
    Engine::Ref<TitanMission> titanMission() const;
    TitanType titanType() const;
    int64_t titanSpawnedTime() const { return m_RawData ? m_RawData->spawnedTime : 0; }
    int64_t allianceMemberFirstSubmitTime() const { return m_RawData ? m_RawData->firstSubmitTime : 0; }
    int64_t remainingCooldown() const;
    int64_t remainingFightTime() const;
    bool isSpawned() const;
    std::string id() const { return std::to_string(titanSpawnedTime()); }
    bool isCurrentSubmit() const;
    bool isCurrentFight() const;
    int32_t submittedIntelByPlayer() const;
    int32_t brokenHeartsByPlayer() const;
    bool shouldGetRewards() const { return submittedIntelByPlayer() >= 1 || brokenHeartsByPlayer() > 0; }
    bool hasWinRewards() const { return m_PlayerData && m_PlayerData->titanReward; }
    bool hasLoseRewards() const { return m_PlayerData && m_PlayerData->titanFailedReward; }
    const Rewards& playerRewards() const { return hasWinRewards() ? m_PlayerRewards : m_PlayerFailedRewards; }
    bool rewardsFromActualTitan() const;
    bool hasSpawnedNotification() const;
    bool hasNotification() const { return hasWinRewards() || hasLoseRewards() || hasSpawnedNotification(); }
    ElementType element() const { return m_Element; }
    const Rewards& baseRewards() const { return m_BaseRewards; }
    const Rewards& maxRewards() const { return m_MaxRewards; }
    std::string GetTitanId() const;

    Rewards CalculateMaxRewards(const Rewards& rewards) const;
    Rewards CalculateCurrentRewards() const;
    bool ContainsCardReward(const std::string& cardId) const;
    bool ContainsReward(const GameReward& reward) const;

    /// Starts the submission and does not wait for it.
    void SubmitIntel(int32_t intel);
    Engine::Task<bool> PlayMission();
    /// Takes the pending rewards off the player's record at once and buffers the claim; `claimClientInstant`
    /// grants them on the device too, for callers that show no reward dialog. False, doing nothing, when no reward
    /// is pending.
    bool ClaimReward(bool claimClientInstant);
    /// Drops the pending win and failed rewards from the player's record as it stands.
    void ForgetPendingRewards();
    void SaveSpawnedTitanSeen();

private:
    const TitanRarityDefinition& rules() const;
    double now() const;
    Rewards Scaled(const Rewards& rewards, int32_t percent) const;
    Rewards Convert(const Engine::Ref<TitanReward>& reward) const;
    void LoadBaseRewards();
    const Rewards* ListsForState() const;

    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<AllianceManager> m_AllianceManager;
    Engine::Weak<TitansManager> m_TitansManager;
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_Configurations;
    Engine::Ref<GameRewardParsing> m_RewardParsing;
    Engine::Ref<PlayerTitanRarityDataRaw> m_PlayerData;
    Engine::Ref<TitanDataRaw> m_RawData;
    int32_t m_Index = 0;
    Rewards m_PlayerRewards;
    Rewards m_PlayerFailedRewards;
    Rewards m_BaseRewards;
    Rewards m_MaxRewards;
    TitanState m_State = TitanState::Locked;
    ElementType m_Element = ElementType::None;
};

}  // namespace Kelvo::Alliances
