#pragma once
#include "engine/core/Ref.h"
#include "framework/core/states/IStateMachineState.h"

namespace Tarnwick::Core {

/// Base of the framework's states: does nothing by default, and names the state its owner should switch to once
/// its work is done.
class StateMachineState : public Engine::Object, public IStateMachineState {
public:
    void Enter() override {}
    void DoUpdate() override {}
    void Exit() override {}
    virtual void Reset() = 0;
    void FastForward() override {}
    void ReTranslate() override {}

    const Engine::Ref<StateMachineState>& switchState() const { return m_SwitchState; }

protected:
    Engine::Ref<StateMachineState> m_SwitchState;
};

}  // namespace Tarnwick::Core
