#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "framework/core/scenes/GameManager.h"
#include "framework/server/module/ServerModule.h"
#include "game/social/alliances/commands/IAllianceCommand.h"
#include "game/start/data/IKelvoDataManager.h"

namespace Kelvo {
class PlayerManager;
}

namespace Kelvo::Alliances {

class KelvoAllianceDataRaw;
class KelvoAlliancePlayerDataRaw;

/// Applies the player's alliance commands to the alliance records of the latest player data at once and buffers
/// them for the server; a newer reply gets the commands not yet sent applied again, so that it still shows them.
class AllianceCommandsBuffer : public Tarnwick::Core::GameManager, public IKelvoDataManager {
public:
    static void Describe(Engine::Type<AllianceCommandsBuffer>& type) {
        type.Name("Kelvo::Alliances::AllianceCommandsBuffer").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Ref<Tarnwick::Core::ServerModule> serverModule, Engine::Ref<PlayerManager> playerManager);
    /// Joins the player manager among the first, so that the other managers see the commands applied.
    Engine::Task<> InitAsync() override;
    void ProcessPlayerData(Engine::Ref<GetKelvoDataResult> result) override;

    template <class T>
    void BufferAndPerformCommand(const Engine::Ref<T>& command) {
        Perform(*command);
        m_ServerModule->BufferAction(command);
    }

    const Engine::Ref<KelvoAllianceDataRaw>& allianceData() const { return m_AllianceData; }
    const Engine::Ref<KelvoAlliancePlayerDataRaw>& playerAllianceData() const { return m_PlayerAllianceData; }

private:
    void Perform(IAllianceCommand& command);

    Engine::Ref<Tarnwick::Core::ServerModule> m_ServerModule;
    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<KelvoAllianceDataRaw> m_AllianceData;
    Engine::Ref<KelvoAlliancePlayerDataRaw> m_PlayerAllianceData;
};

}  // namespace Kelvo::Alliances
