#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"
#include "game/model/objectives/ObjectiveSeams.h"
#include "game/start/data/IKelvoDataManager.h"

namespace Engine {
class Container;
}
namespace Tarnwick::Core {
class ServerModule;
}

namespace Kelvo {
class BackgroundDataUpdater;
class GameReward;
class PlayerManager;
}  // namespace Kelvo

namespace Kelvo::Alliances {

class AllianceCommandsBuffer;
class AllianceManager;
class AllianceTasksData;
class AllianceTasksTier;

/// The alliance tasks on this device: it feeds the tasks' model from every player-data and alliance reply, turns
/// the counts and claims of the task objectives into alliance commands, claims tiers, marks the cycle as seen, and
/// asks for the alliance again once the cycle has ended. It lives in the core scene, so that the tasks count what
/// the player does inside missions.
class AllianceTasksManager : public Tarnwick::Core::GameManager, public IKelvoDataManager, public IObjectiveManager {
public:
    using Rewards = std::vector<Engine::Ref<GameReward>>;

    static void Describe(Engine::Type<AllianceTasksManager>& type) {
        type.Name("Kelvo::Alliances::AllianceTasksManager")
            .Base<Tarnwick::Core::GameManager>()
            .Interface<IKelvoDataManager>();
    }
    void Construct(Engine::Ref<Engine::Container> container, Engine::Ref<Tarnwick::Core::ServerModule> serverModule,
                   Engine::Ref<PlayerManager> playerManager, Engine::Ref<AllianceManager> allianceManager,
                   Engine::Ref<AllianceCommandsBuffer> allianceCommandsBuffer);

    Engine::Task<> InitAsync() override;
    void Dispose() override;
    void ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) override;

    void ObjectiveIncrement(const Engine::Ref<Objective>& objective, int32_t value) override;
    void ObjectiveClaim(const Engine::Ref<Objective>& objective) override;
    void ClaimTier(const Engine::Ref<AllianceTasksTier>& tier, bool fireGuiUpdate);
    /// Claims every tier in reach and gives their rewards joined, in tier order, for the reward dialog.
    Rewards ClaimTiers();
    void SetCycleSeen();

    const Engine::Ref<AllianceTasksData>& data() const { return m_Data; }
    /// The number the tasks' badge shows: claimable tasks and tiers.
    int32_t notificationCount() const;

    /// A tier was claimed; none after a claim of every tier in reach.
    Engine::Event<const Engine::Ref<AllianceTasksTier>&> TierClaimed;
    Engine::Event<> ObjectiveClaimed;
    Engine::Event<> ObjectiveIncremented;

private:
    Engine::Task<> GetNewAllianceData();
    void OnLeftAlliance(bool wasKicked, const std::optional<std::string>& allianceId);

    Engine::Ref<Engine::Container> m_Container;
    // The container the tasks' kinds are made in: it holds this manager and its factory holds it, so disposing
    // unbinds it.
    Engine::Ref<Engine::Container> m_TaskKinds;
    Engine::Ref<Tarnwick::Core::ServerModule> m_ServerModule;
    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<AllianceManager> m_AllianceManager;
    Engine::Ref<AllianceCommandsBuffer> m_CommandsBuffer;
    Engine::Ref<AllianceTasksData> m_Data;
    Engine::Ref<BackgroundDataUpdater> m_DataUpdater;
};

}  // namespace Kelvo::Alliances
