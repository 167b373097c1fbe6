/*
 * Blocks the mover on triggering, then asks on each update whether the linked route has moved on,
 * and only then lifts the block and leaves the list.
 */
#include "game/mission/checkpoints/CheckPointLinked.h"

#include "game/mission/checkpoints/CheckPoints.h"
#include "game/mission/player/PathCheckPointRestrictions.h"

namespace Kelvo {

KELVO_REGISTER(CheckPointLinked);

void CheckPointLinked::OnTriggered() {
    if (auto blocks = restrictions()) blocks->BlockOnCheckpoint(Engine::Ref<CheckPointBase>(this));
}

void CheckPointLinked::Update() {
    CheckPointBase::Update();
    if (!triggered() || !m_CheckPoints || m_CheckPoints->activeCheckPoint.get() != this || !LinkPassed()) return;
    SetEnabled(false);
    if (auto blocks = restrictions()) blocks->RemoveCheckpointBlock(Engine::Ref<CheckPointBase>(this));
    LeaveList();
}

bool CheckPointLinked::LinkPassed() const {
    if (!link || !link->checkPoints()) return false;
    const Engine::Ref<CheckPoints>& other = link->checkPoints();
    // Asked first, because a finished list has no active checkpoint and its index of -1 would fail
    // the comparison below.
    if (other->finished()) return true;
    // With the link at index 1, an active index of 2 passes, while 1 or -1 (not started) holds.
    return other->IndexOf(*link) < other->activeIndex();
}

}  // namespace Kelvo
