/*
 * Keeps the list of checkpoints that block a route follower, and a retreat limit that
 * BlockRetreatBeyondPoint only moves forwards.
 */
#include "game/mission/player/PathCheckPointRestrictions.h"

#include <algorithm>

#include "game/mission/checkpoints/CheckPointBase.h"

namespace Kelvo {

void PathCheckPointRestrictions::BlockOnCheckpoint(const Engine::Ref<CheckPointBase>& checkpoint) {
    // Null and repeated checkpoints are dropped, so each is listed once and one removal lifts its
    // block.
    if (!checkpoint || std::ranges::find(m_BlockingCheckpoints, checkpoint) != m_BlockingCheckpoints.end()) return;
    m_BlockingCheckpoints.push_back(checkpoint);
}

void PathCheckPointRestrictions::RemoveCheckpointBlock(const Engine::Ref<CheckPointBase>& checkpoint) {
    std::erase(m_BlockingCheckpoints, checkpoint);
}

bool PathCheckPointRestrictions::HasBlockingCheckpoint(const PathLocation& location) const {
    return std::ranges::any_of(m_BlockingCheckpoints, [&location](const auto& checkpoint) {
        // A checkpoint further along the route does not block yet; one exactly at the location
        // does.
        return checkpoint && checkpoint->pathLocation().CompareTo(location) <= 0;
    });
}

void PathCheckPointRestrictions::BlockRetreatBeyondPoint(const PathLocation& location) {
    if (location.CompareTo(m_FinalRetreatPoint) >= 0) m_FinalRetreatPoint = location;
}

}  // namespace Kelvo
