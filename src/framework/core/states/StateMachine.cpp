/*
 * Passes calls on to the current state and does nothing while there is none.
 */
#include "framework/core/states/StateMachine.h"

#include <stdexcept>

namespace Tarnwick::Core {

void StateMachine::ChangeState(const Engine::Ref<IStateMachineState>& newState) {
    // Checked before Exit, so a rejected change leaves the current state in place.
    if (!newState) throw std::invalid_argument("a state machine can only change to a state");
    if (m_CurrentState) m_CurrentState->Exit();
    // Stored before Enter, so the new state already counts as active while it is being entered.
    m_CurrentState = newState;
    m_CurrentState->Enter();
    StateChanged.Raise();
}

void StateMachine::DoUpdate() {
    if (m_CurrentState) m_CurrentState->DoUpdate();
}

void StateMachine::FastForwardCurrentState() {
    if (m_CurrentState) m_CurrentState->FastForward();
}

void StateMachine::ReTranslate() {
    if (m_CurrentState) m_CurrentState->ReTranslate();
}

}  // namespace Tarnwick::Core
