#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"
#include "game/modes/versus/bots/PlayerVsBotPreRecordedProgress.h"

namespace Engine {
class Container;
}

namespace Kelvo {
class PlayerDetailManager;
}

namespace Kelvo::PVP {

class BotGenerator;
class PlayerVsBotNamesData;
class PlayerVsBotProgressData;

/// Owns what versus bots need for the whole game: the generator of bot opponents, their names, and the kill
/// times they replay, shipped and recorded.
class PlayerVsBotManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<PlayerVsBotManager>& type) {
        type.Name("Kelvo::PVP::PlayerVsBotManager")
            .Base<Tarnwick::Core::GameManager>()
            .Field("preRecordedProgress", &PlayerVsBotManager::m_PreRecordedProgress);
    }
    void Construct(Engine::Ref<Engine::Container> container, Engine::Ref<PlayerDetailManager> playerDetailManager);

    Engine::Task<> InitAsync() override;
    /// Saves the names, so that a name in use stays locked after a restart.
    void Dispose() override;

    const Engine::Ref<BotGenerator>& botGenerator() const { return m_BotGenerator; }
    const Engine::Ref<PlayerVsBotNamesData>& botNamesData() const { return m_BotNamesData; }
    const Engine::Ref<PlayerVsBotProgressData>& botProgressData() const { return m_BotProgressData; }
    const Engine::Ref<PlayerVsBotPreRecordedProgress>& preRecordedProgress() const { return m_PreRecordedProgress; }

private:
    Engine::Ref<Engine::Container> m_Container;
    Engine::Ref<PlayerDetailManager> m_PlayerDetailManager;
    Engine::Ref<PlayerVsBotPreRecordedProgress> m_PreRecordedProgress;
    Engine::Ref<BotGenerator> m_BotGenerator;
    Engine::Ref<PlayerVsBotNamesData> m_BotNamesData;
    Engine::Ref<PlayerVsBotProgressData> m_BotProgressData;
};

}  // namespace Kelvo::PVP
