#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"
#include "game/model/data/competition/ArenaData.h"
#include "game/start/data/IKelvoDataManager.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
}

namespace Kelvo {

class PlayerManager;

/// The daily arena: owns the player's arena data and feeds it from every player-data reply.
// TODO(arena): the current mission, the rank look-ups, the play flow and "endarenagame" once the arena screens
// exist; until then the arena is read, never played.
class ArenaManager : public Tarnwick::Core::GameManager, public IKelvoDataManager {
public:
    static void Describe(Engine::Type<ArenaManager>& type) {
        type.Name("Kelvo::ArenaManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Ref<PlayerManager> playerManager,
                   Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations) {
        m_PlayerManager = std::move(playerManager);
        m_Configurations = std::move(configurations);
    }

    Engine::Task<> InitAsync() override;
    /// Takes the reply's arena definition and the player's arena record; what a reply lacks stays.
    void ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) override;

    const Engine::Ref<ArenaData>& data() const { return m_Data; }

private:
    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_Configurations;
    Engine::Ref<ArenaData> m_Data = Engine::New<ArenaData>();
};

}  // namespace Kelvo
