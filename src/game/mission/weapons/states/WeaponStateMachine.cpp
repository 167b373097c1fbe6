/*
 * Moves the weapon from one pose to the next after a delay. Switch records the wanted state and
 * starts the countdown, and DoUpdate runs it down and applies the state to the renderer and
 * camera. Disabling blocks new requests, but a switch already pending still completes.
 */
#include "game/mission/weapons/states/WeaponStateMachine.h"

#include "engine/core/Time.h"
#include "game/mission/camera/GameCamera.h"
#include "game/mission/weapons/states/WeaponState.h"
#include "game/mission/weapons/view/WeaponRenderer.h"

namespace Kelvo {

KELVO_REGISTER(WeaponState);

bool WeaponStateMachine::Switch(const Engine::Ref<WeaponState>& state) {
    // Asking again for the state already wanted does not restart its countdown.
    if (!m_Enabled || state == m_WantedState) return false;
    if (state == m_ActualState) {
        m_WantedState = nullptr;
        return false;
    }
    m_WantedState = state;
    if (!m_ActualState) {
        m_TimeToSwitch = 0;
    } else if (auto found = m_ActualState->timeToSwitchTable.find(state.get());
               found != m_ActualState->timeToSwitchTable.end()) {
        // A time listed for this particular target takes precedence over the state's general one.
        m_TimeToSwitch = found->second;
    } else {
        m_TimeToSwitch = m_ActualState->timeToSwitch;
    }
    return true;
}

void WeaponStateMachine::ForceSwitch(const Engine::Ref<WeaponState>& state) {
    if (!m_Enabled) return;
    if (state == m_ActualState) {
        m_WantedState = nullptr;
        return;
    }
    m_WantedState = state;
    m_TimeToSwitch = 0;
    // With the time at zero, this call applies the state immediately instead of on the next frame.
    DoUpdate();
    StateChanged.Raise();
}

void WeaponStateMachine::LoadState(const Engine::Ref<WeaponState>& state) {
    ForceSwitch(state);
    if (m_WeaponRenderer) {
        m_WeaponRenderer->Refresh();
        m_WeaponRenderer->SnapSprings();
    }
}

void WeaponStateMachine::DoUpdate() {
    m_TimeToSwitch -= m_OperateInRealTime ? Engine::Time::unscaledDeltaTime() : Engine::Time::deltaTime();
    if (!m_WantedState || m_TimeToSwitch > 0) return;
    // Both states are settled before the event, so a listener may call Switch and its request is
    // not overwritten.
    m_ActualState = m_WantedState;
    m_WantedState = nullptr;
    if (m_WeaponRenderer) m_WeaponRenderer->LoadSetup(m_ActualState->setup, m_ActualState->scopeSettings);
    if (m_GameCamera)
        m_GameCamera->SetFOVOffset(m_ActualState->zoomOffset, m_ActualState->forceZoomOffset, m_ActualState->lockZoom);
    StateChanged.Raise();
}

}  // namespace Kelvo
