/*
 * Supplies positions to walk to: a random point of a rectangle, or one of a list of targets chosen
 * by planar distance from a pivot. Null targets are skipped in both searches. GetFarRandom falls
 * back on GetClosest, which gives the zero vector when there is no target at all.
 */
#include "game/mission/paths/RandomWaypointArea.h"
#include "engine/core/Vectors.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"

namespace Kelvo {

KELVO_REGISTER(RandomWaypointArea);
KELVO_REGISTER(WalkTargets);

Engine::Vector3 RandomWaypointArea::GetCenter() const { return transform().TransformPoint(centerOffset); }

Engine::Vector3 RandomWaypointArea::GetRandomPoint() const { return GetRandomPoint(Engine::Random::Shared()); }

Engine::Vector3 RandomWaypointArea::GetRandomPoint(Engine::Random& random) const {
    // Separate initialisers fix the order of the two draws, which arguments of one call would not.
    const float u = random.value(), v = random.value();
    // With a width of 2, u = 0.75 lies 0.5 from the centre along local x; size.y runs along local
    // z.
    return transform().TransformPoint(centerOffset + Engine::Vector3((u - 0.5f) * size.x, 0, (v - 0.5f) * size.y));
}

Engine::Vector3 WalkTargets::GetClosest(float hintDistance, const Engine::Vector3& pivot) const {
    float best = std::numeric_limits<float>::infinity();
    Engine::Vector3 closest{0, 0, 0};
    for (size_t i = m_Targets.size(); i-- > 0;) {
        if (!m_Targets[i]) continue;
        // With hint 5, targets at 3, 9 and 7 miss by 2, 4 and 2, so the one at 7 wins.
        const float miss = std::abs(Engine::Vectors::DistancePlanar(m_Targets[i]->position(), pivot) - hintDistance);
        // Tested from the last: of equal ones, the one with the highest index stays.
        if (miss < best) {
            best = miss;
            closest = m_Targets[i]->position();
        }
    }
    return closest;
}

Engine::Vector3 WalkTargets::GetFarRandom(float hintDistance, const Engine::Vector3& pivot) const {
    return GetFarRandom(hintDistance, pivot, Engine::Random::Shared());
}

Engine::Vector3 WalkTargets::GetFarRandom(float hintDistance, const Engine::Vector3& pivot,
                                          Engine::Random& random) const {
    int farCount = 0;
    for (const auto& target : m_Targets)
        if (target && Engine::Vectors::DistancePlanar(target->position(), pivot) >= hintDistance) ++farCount;
    if (farCount == 0) return GetClosest(hintDistance, pivot);
    // The pick counts down over the far targets alone, so the distance tests of both loops must
    // stay exact opposites.
    int pick = random.Range(0, farCount);
    for (const auto& target : m_Targets) {
        if (!target || Engine::Vectors::DistancePlanar(target->position(), pivot) < hintDistance) continue;
        if (pick-- == 0) return target->position();
    }
    return GetClosest(hintDistance, pivot);
}

void WalkTargets::AddTarget() {
    auto target = Engine::GameObject::Create(fmt::format("Target {}", m_Targets.size()), &transform());
    m_Targets.emplace_back(&target->transform());
}

}  // namespace Kelvo
