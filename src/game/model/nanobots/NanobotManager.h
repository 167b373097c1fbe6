#pragma once
#include "engine/core/Ref.h"
#include "framework/core/scenes/GameManager.h"
#include "game/model/data/core/NanobotsData.h"
#include "game/start/data/IKelvoDataManager.h"

namespace Engine {
class Container;
}

namespace Kelvo {

class PlayerManager;

/// Owns the nanobots model and feeds it from every player-data reply that carries the section.
class NanobotManager : public Tarnwick::Core::GameManager, public IKelvoDataManager {
public:
    static void Describe(Engine::Type<NanobotManager>& type) {
        type.Name("Kelvo::NanobotManager").Base<Tarnwick::Core::GameManager>().Interface<IKelvoDataManager>();
    }
    void Construct(Engine::Ref<Engine::Container> diContainer, Engine::Ref<PlayerManager> playerManager);
    Engine::Task<> InitAsync() override;
    void ProcessPlayerData(Engine::Ref<GetKelvoDataResult> result) override;

    /// None before the start-up.
    const Engine::Ref<NanobotsData>& data() const { return m_Data; }

private:
    static constexpr int32_t kDataOrder = 100;

    Engine::Ref<NanobotsData> m_Data;
    Engine::Ref<Engine::Container> m_DiContainer;
    Engine::Ref<PlayerManager> m_PlayerManager;
};

}  // namespace Kelvo
