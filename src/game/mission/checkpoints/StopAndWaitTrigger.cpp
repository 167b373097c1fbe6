/*
 * Sets the mover's requested speed to zero, waits out the stop time, restores the speed and only
 * then leaves the list.
 */
#include "game/mission/checkpoints/StopAndWaitTrigger.h"

#include "engine/tasks/Wait.h"
#include "game/mission/player/IPlayerMover.h"

namespace Kelvo {

KELVO_REGISTER(StopAndWaitTrigger);

void StopAndWaitTrigger::OnTriggered() {
    if (auto movable = mover()) {
        // Read before the zero is written, as WaitAndGo gives this value back.
        m_Speed = movable->requestedSpeed();
        movable->requestedSpeed(0);
    }
    StartRoutine(WaitAndGo());
}

Engine::Task<> StopAndWaitTrigger::WaitAndGo() {
    co_await Engine::Wait::Seconds(m_StopTime);
    if (auto movable = mover()) movable->requestedSpeed(m_Speed);
    LeaveList();
}

}  // namespace Kelvo
