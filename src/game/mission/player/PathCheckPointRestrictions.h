#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/mission/paths/PathLocation.h"

namespace Kelvo {

class CheckPointBase;

/// The checkpoints that hold a route follower back once it reaches them, and the place it may not retreat behind.
class PathCheckPointRestrictions : public Engine::Object {
public:
    void BlockOnCheckpoint(const Engine::Ref<CheckPointBase>& checkpoint);
    void RemoveCheckpointBlock(const Engine::Ref<CheckPointBase>& checkpoint);
    /// Some blocking checkpoint lies at or before the location.
    bool HasBlockingCheckpoint(const PathLocation& location) const;
    /// Moves the retreat limit forwards to the location; it never moves back.
    void BlockRetreatBeyondPoint(const PathLocation& location);
    PathLocation finalRetreatPoint() const { return m_FinalRetreatPoint; }
    void finalRetreatPoint(PathLocation location) { m_FinalRetreatPoint = location; }
    const std::vector<Engine::Ref<CheckPointBase>>& blockingCheckpoints() const { return m_BlockingCheckpoints; }

private:
    std::vector<Engine::Ref<CheckPointBase>> m_BlockingCheckpoints;
    PathLocation m_FinalRetreatPoint;
};

}  // namespace Kelvo
