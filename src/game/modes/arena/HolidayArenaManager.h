#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"
#include "game/model/data/competition/HolidayArenaData.h"
#include "game/start/data/IKelvoDataManager.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
}

namespace Kelvo {
class PlayerManager;
}

namespace Kelvo::HolidayArena {

/// The seasonal arena: owns the player's holiday arena data and feeds it from every player-data reply.
// TODO(arena): the theme's mission, allowed heroes, rank look-ups and play flow once its screens exist.
class HolidayArenaManager : public Tarnwick::Core::GameManager, public IKelvoDataManager {
public:
    static void Describe(Engine::Type<HolidayArenaManager>& type) {
        type.Name("Kelvo::HolidayArena::HolidayArenaManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Ref<PlayerManager> playerManager,
                   Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations) {
        m_PlayerManager = std::move(playerManager);
        m_Configurations = std::move(configurations);
    }

    Engine::Task<> InitAsync() override;
    /// Takes the reply's holiday arena and the player's record in it; what a reply lacks stays.
    void ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) override;

    const Engine::Ref<HolidayArenaData>& data() const { return m_Data; }

private:
    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_Configurations;
    Engine::Ref<HolidayArenaData> m_Data = Engine::New<HolidayArenaData>();
};

}  // namespace Kelvo::HolidayArena
