#pragma once
#include "engine/core/Random.h"
#include "game/mission/paths/WayPointPath.h"

namespace Kelvo {

/// Where an enemy walking a path heads for at a point: a random spot of the point's area, when it has one, or
/// the point itself.
inline Engine::Vector3 PathGoal(const WayPointPath& path, int index) {
    const auto& areas = path.randomAreas();
    if (index >= 0 && index < static_cast<int>(areas.size()) && areas[static_cast<size_t>(index)])
        return areas[static_cast<size_t>(index)]->GetRandomPoint();
    return path.Item(index);
}

/// A uniform draw between a pair's two values.
inline float DrawBetween(Engine::Vector2 range) { return Engine::Random::Shared().Range(range.x, range.y); }

/// Counts the points an enemy passes without taking a step, so that a lap of points it already stands at
/// ends in a wait for the next frame instead of going round for ever.
class LapGuard {
public:
    explicit LapGuard(int points) : m_Points(points) {}
    /// Called for each point passed; true when a whole lap went by in this frame.
    bool Passed() { return ++m_Passed >= m_Points; }
    void Walked() { m_Passed = 0; }

private:
    int m_Points;
    int m_Passed = 0;
};

}  // namespace Kelvo
