#pragma once
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Kelvo {

class DestroyableObject;

/// A group of enemies close together, for abilities that strike where the most of them stand.
class TargetCluster : public Engine::Object {
public:
    const Engine::Vector3& center() const { return m_Center; }
    /// The members in the order they joined; the list is only ever cleared, never replaced.
    std::vector<Engine::Ref<DestroyableObject>>& clusteredObjects() { return m_ClusteredObjects; }
    const std::vector<Engine::Ref<DestroyableObject>>& clusteredObjects() const { return m_ClusteredObjects; }

    void Reset();
    /// The mean of the members' centres; not a number for an empty cluster.
    void CalculateCenter();
    Engine::Ref<DestroyableObject> GetNearestToCenter() const;
    float GetTotalHealth() const;
    Engine::Bounds GetBounds() const;

private:
    Engine::Vector3 m_Center{0};
    std::vector<Engine::Ref<DestroyableObject>> m_ClusteredObjects;
};

}  // namespace Kelvo
