/*
 * Works out figures over a group of targets: mean centre, nearest member, summed health and
 * bounding box. The centre is stored rather than derived on demand, so CalculateCenter has to run
 * after the member list changes and before GetNearestToCenter, which measures from it.
 */
#include "game/mission/targeting/TargetCluster.h"

#include <limits>

#include "game/mission/enemies/DestroyableObject.h"

namespace Kelvo {

void TargetCluster::Reset() {
    m_Center = Engine::Vector3(0);
    m_ClusteredObjects.clear();
}

void TargetCluster::CalculateCenter() {
    Engine::Vector3 sum(0);
    for (const auto& member : m_ClusteredObjects) sum += member->GetCenterPosition();
    m_Center = sum / static_cast<float>(m_ClusteredObjects.size());
}

Engine::Ref<DestroyableObject> TargetCluster::GetNearestToCenter() const {
    Engine::Ref<DestroyableObject> nearest;
    float best = std::numeric_limits<float>::max();
    for (const auto& member : m_ClusteredObjects) {
        const Engine::Vector3 offset = member->GetCenterPosition() - m_Center;
        const float distance = glm::dot(offset, offset);
        // The null test admits the first member at whatever distance, even when the centre is not
        // a number and no comparison holds; ties keep the earlier member.
        if (!nearest || distance < best) {
            nearest = member;
            best = distance;
        }
    }
    return nearest;
}

float TargetCluster::GetTotalHealth() const {
    float total = 0;
    for (const auto& member : m_ClusteredObjects) total += member->actualHP();
    return total;
}

Engine::Bounds TargetCluster::GetBounds() const {
    if (m_ClusteredObjects.empty()) return Engine::Bounds{};
    // Starts as a point on the first member; a box begun at the origin would stretch to include
    // it.
    Engine::Bounds box{m_ClusteredObjects.front()->GetCenterPosition(), Engine::Vector3(0)};
    for (const auto& member : m_ClusteredObjects) box.Encapsulate(member->GetCenterPosition());
    return box;
}

}  // namespace Kelvo
