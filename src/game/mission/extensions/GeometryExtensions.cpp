/*
 * Draws a random point in an axis-aligned box, one independent draw per axis; a box flat on one
 * axis gives points in that plane.
 */
#include "game/mission/extensions/GeometryExtensions.h"

#include "engine/core/Random.h"

namespace Kelvo::Extensions {

Engine::Vector3 GeometryExtensions::RandomPoint(const Engine::Bounds& bounds) {
    const Engine::Vector3 low = bounds.min(), high = bounds.max();
    auto& random = Engine::Random::Shared();
    const float x = random.Range(low.x, high.x);
    const float y = random.Range(low.y, high.y);
    const float z = random.Range(low.z, high.z);
    return {x, y, z};
}

}  // namespace Kelvo::Extensions
