#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/core/states/IStateMachineState.h"

namespace Tarnwick::Core {

/// Holds one current state and switches on request; the states decide when they are done, whoever drives the
/// machine calls `ChangeState`. It forwards the frame update, fast-forward and re-translation to the current state.
class StateMachine {
public:
    /// Raised after every switch, once the new state has been entered.
    Engine::Event<> StateChanged;

    void Init(const Engine::Ref<IStateMachineState>& state) { ChangeState(state); }
    /// Exits the current state (even when it is the new one), enters the new one, then raises `StateChanged`.
    void ChangeState(const Engine::Ref<IStateMachineState>& newState);
    void DoUpdate();
    void FastForwardCurrentState();
    void ReTranslate();
    bool IsActive(const Engine::Ref<IStateMachineState>& state) const {
        return m_CurrentState && state && m_CurrentState == state;
    }
    const Engine::Ref<IStateMachineState>& currentState() const { return m_CurrentState; }

private:
    Engine::Ref<IStateMachineState> m_CurrentState;
};

}  // namespace Tarnwick::Core
