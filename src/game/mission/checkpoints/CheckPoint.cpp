/*
 * A checkpoint that holds its mover from the trigger until the fight is won. Activation notes
 * whether it closes the list, the trigger sets the block, and completion lifts it and passes
 * control on.
 */
#include "game/mission/checkpoints/CheckPoint.h"

#include "engine/tasks/Wait.h"
#include "game/mission/checkpoints/CheckPoints.h"
#include "game/mission/player/PathCheckPointRestrictions.h"

namespace Kelvo {

KELVO_REGISTER(CheckPointConfig);
KELVO_REGISTER(CheckPoint);

void CheckPoint::Activate() {
    m_LastCheckPoint =
        m_CheckPoints && !m_CheckPoints->checkPoints.empty() && m_CheckPoints->checkPoints.back().get() == this;
    KillTargetsCheckPoint::Activate();
}

void CheckPoint::OnTriggered() {
    // The block goes in first: the base call may find no targets left and complete at once, and a
    // block set after that removal would stay.
    if (m_BlockPlayerMovementUntilCompleted)
        if (auto blocks = restrictions()) blocks->BlockOnCheckpoint(Engine::Ref<CheckPointBase>(this));
    KillTargetsCheckPoint::OnTriggered();
}

void CheckPoint::OnAllTargetsAreDestroyed() {
    // With the defaults a middle checkpoint completes at once and the last one after 1.5 seconds.
    if (m_DelayBeforeComplete > 0 && (!m_OnlyDelayIfLastCheckpoint || m_LastCheckPoint))
        StartRoutine(CompleteAfter(m_DelayBeforeComplete));
    else
        Complete();
}

Engine::Task<> CheckPoint::CompleteAfter(float seconds) {
    co_await Engine::Wait::Seconds(seconds);
    Complete();
}

void CheckPoint::Complete() {
    SetEnabled(false);
    if (auto blocks = restrictions()) blocks->RemoveCheckpointBlock(Engine::Ref<CheckPointBase>(this));
    LeaveList();
}

}  // namespace Kelvo
