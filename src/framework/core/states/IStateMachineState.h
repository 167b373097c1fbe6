#pragma once

namespace Tarnwick::Core {

/// A state of a `StateMachine`: entered, updated once a frame, exited, hurried to its end, re-translated.
class IStateMachineState {
public:
    virtual ~IStateMachineState() = default;
    virtual void Enter() = 0;
    virtual void DoUpdate() = 0;
    virtual void Exit() = 0;
    virtual void FastForward() = 0;
    virtual void ReTranslate() = 0;
};

}  // namespace Tarnwick::Core
