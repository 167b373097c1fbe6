#pragma once
#include <cstdint>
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
}  // namespace Engine

namespace Tarnwick::Core {
class ConfigurationsModule;
class ServerModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class DataStateChangeAwaiter;
class GameRewardParsing;
class Operation;
class OperationPack;
class OperationPacksData;
class PlayerManager;

/// The player's operation packs: loaded from every player-data reply, counted and claimed on the device, told to
/// the server as buffered commands; an operation's claim asks the server for the pack's next operation.
class OperationPacksManager : public Tarnwick::Core::GameManager, public IKelvoDataManager, public IObjectiveManager {
public:
    static void Describe(Engine::Type<OperationPacksManager>& type) {
        type.Name("Kelvo::OperationPacksManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Ref<Engine::Container> container, Engine::Ref<Tarnwick::Core::ServerModule> serverModule,
                   Engine::Ref<PlayerManager> playerManager, Engine::Ref<GameRewardParsing> parsing,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::ConfigurationsModule>> configurations);

    Engine::Task<> InitAsync() override;
    /// Takes the reply's "operationPacks"; a reply without them keeps the packs.
    void ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) override;
    void Dispose() override;

    void ObjectiveClaim(const Engine::Ref<Objective>& objective) override;
    void ObjectiveIncrement(const Engine::Ref<Objective>& objective, int32_t value) override;
    /// Sends the claim and tells at once; tells again once the reply has put the next operation in place.
    void OperationClaim(Engine::Ref<Operation> operation, Engine::Ref<OperationPack> pack, bool isBonusRewards);

    /// A new list of the catalogue keys of every pack's pictures.
    std::vector<std::string> GetDependencies() const;
    const Engine::Ref<OperationPacksData>& data() const { return m_Data; }

    Engine::Event<> OperationClaimed;
    Engine::Event<> ObjectiveClaimed;
    Engine::Event<> ObjectiveIncremented;
    /// The packs that run changed; the operations no longer running were stopped first.
    Engine::Event<> OperationPackExpired;

private:
    Engine::Task<> ClaimAsync(Engine::Ref<OperationPack> pack, std::string packId, int32_t operationId,
                              bool isBonusRewards);
    Engine::Task<> StateChanged();

    Engine::Ref<Engine::Container> m_DiContainer;
    Engine::Ref<Tarnwick::Core::ServerModule> m_ServerModule;
    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<GameRewardParsing> m_Parsing;
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_Configurations;
    Engine::Ref<DataStateChangeAwaiter> m_DataStateChangeAwaiter;
    Engine::Ref<OperationPacksData> m_Data;
};

}  // namespace Kelvo
