#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"
#include "game/start/data/IKelvoDataManager.h"

namespace Engine {
class Container;
}
namespace Tarnwick::Core {
class ConfigurationsModule;
}

namespace Kelvo {

class BackgroundDataUpdater;
class EventCyclesData;
class PlayerManager;
class StoresManager;

/// Owns the event cycles: builds their data, registers both cycle stores, feeds them every player-data reply and
/// fetches new player data once a cycle has run out. Every reader reaches the cycles through `data`.
class EventCycleManager : public Tarnwick::Core::GameManager, public IKelvoDataManager {
public:
    static void Describe(Engine::Type<EventCycleManager>& type) {
        type.Name("Kelvo::EventCycleManager").Base<Tarnwick::Core::GameManager>().Interface<IKelvoDataManager>();
    }
    static constexpr int32_t kDataOrder = 100;
    EventCycleManager();
    ~EventCycleManager() override;
    void Construct(Engine::Ref<Engine::Container> container, Engine::Ref<PlayerManager> playerManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::ConfigurationsModule>> configurations,
                   Engine::Optional<Engine::Ref<StoresManager>> storesManager);
    Engine::Task<> InitAsync() override;
    void Dispose() override;
    void ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) override;

    const Engine::Ref<EventCyclesData>& data() const { return m_Data; }
    /// Minutes before the faction month's end from which the token reminder may show; 0 when unreadable.
    int32_t minutesReminder() const;
    bool reminderCanBeShown() const;

private:
    Engine::Task<> UpdatePlayerData();

    Engine::Ref<Engine::Container> m_DiContainer;
    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_ConfigurationsModule;
    Engine::Ref<StoresManager> m_StoresManager;
    Engine::Ref<BackgroundDataUpdater> m_DataUpdater;
    Engine::Ref<EventCyclesData> m_Data;
};

}  // namespace Kelvo
