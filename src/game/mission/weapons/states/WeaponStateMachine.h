#pragma once
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Kelvo {

class GameCamera;
class WeaponRenderer;
class WeaponState;

/// The weapon's timed poses: a requested state takes over once the current state's switch time has run down,
/// and then poses the renderer and sets the camera's zoom.
class WeaponStateMachine : public Engine::Object {
public:
    WeaponStateMachine(Engine::Ref<WeaponRenderer> renderer, Engine::Ref<GameCamera> camera)
        : m_WeaponRenderer(std::move(renderer)), m_GameCamera(std::move(camera)) {}

    /// False when disabled, already wanted, or (clearing a pending switch) already the actual state.
    bool Switch(const Engine::Ref<WeaponState>& state);
    /// At once, raising the change twice.
    void ForceSwitch(const Engine::Ref<WeaponState>& state);
    /// At once and without spring motion.
    void LoadState(const Engine::Ref<WeaponState>& state);
    /// Once a frame.
    void DoUpdate();
    void Disable() { m_Enabled = false; }
    void Enable() { m_Enabled = true; }

    const Engine::Ref<WeaponState>& actualState() const { return m_ActualState; }
    const Engine::Ref<WeaponState>& wantedState() const { return m_WantedState; }
    bool operateInRealTime() const { return m_OperateInRealTime; }
    void operateInRealTime(bool value) { m_OperateInRealTime = value; }
    float timeToSwitch() const { return m_TimeToSwitch; }

    Engine::Event<> StateChanged;

private:
    Engine::Ref<WeaponRenderer> m_WeaponRenderer;
    Engine::Ref<GameCamera> m_GameCamera;
    float m_TimeToSwitch = 0;
    bool m_Enabled = true;
    bool m_OperateInRealTime = false;
    Engine::Ref<WeaponState> m_ActualState;
    Engine::Ref<WeaponState> m_WantedState;
};

}  // namespace Kelvo
