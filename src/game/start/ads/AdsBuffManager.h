#pragma once
#include "framework/core/scenes/GameManager.h"
#include "game/start/ads/AdBuffFactory.h"

namespace Kelvo {

class MissionStartedEvent;

/// Applies the mission-buff ad's bonus once when a mission that carries one starts; the HUD reads `buff`.
class AdsBuffManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<AdsBuffManager>& type) {
        type.Name("Kelvo::AdsBuffManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Ref<AdBuffFactory> buffFactory) { m_BuffFactory = std::move(buffFactory); }
    Engine::Task<> InitAsync() override;

    /// The buff of the running mission, or none.
    const Engine::Ref<AdBuff>& buff() const { return m_Buff; }

private:
    void OnMissionStarted(const Engine::Ref<MissionStartedEvent>& started);

    Engine::Ref<AdBuffFactory> m_BuffFactory;
    Engine::Ref<AdBuff> m_Buff;
};

}  // namespace Kelvo
