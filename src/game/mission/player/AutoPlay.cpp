#include "game/mission/player/AutoPlay.h"

#include "game/start/events/MissionStartEvents.h"

namespace Kelvo {

KELVO_REGISTER(AutoPlay);

void AutoPlay::Construct(Engine::Ref<PlayerInput> playerInput, Engine::Ref<AimInputProcessor> aimInput,
                         Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator) {
    m_PlayerInput = std::move(playerInput);
    m_AimInput = std::move(aimInput);
    if (eventAggregator)
        m_MissionStartEvent = eventAggregator->Subscribe<MissionStartedEvent>(this, &AutoPlay::OnMissionStarted);
}

void AutoPlay::OnMissionStarted(const Engine::Ref<MissionStartedEvent>&) {
    // Auto-play does not steer yet, so the player does from the start, once per mission.
    if (m_AimRegistration || !m_PlayerInput || !m_AimInput) return;
    m_AimRegistration = m_PlayerInput->Register(m_AimInput);
}

void AutoPlay::OnDestroy() {
    m_MissionStartEvent.Dispose();
    if (m_AimRegistration && m_PlayerInput) m_PlayerInput->UnRegister(m_AimRegistration);
    m_AimRegistration = {};
}

}  // namespace Kelvo
