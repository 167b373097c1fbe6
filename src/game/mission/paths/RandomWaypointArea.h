#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class Random;
}

namespace Kelvo {

/// A rectangle on a waypoint from which walkers pick a random point in place of the waypoint itself.
class RandomWaypointArea : public Engine::Component {
public:
    static void Describe(Engine::Type<RandomWaypointArea>& type) {
        type.Name("Kelvo::RandomWaypointArea")
            .Base<Engine::Component>()
            .Field("size", &RandomWaypointArea::size)
            .Field("centerOffset", &RandomWaypointArea::centerOffset);
    }

    Engine::Vector3 GetCenter() const;
    /// A point of the rectangle, at the height of its centre.
    Engine::Vector3 GetRandomPoint() const;
    Engine::Vector3 GetRandomPoint(Engine::Random& random) const;

    /// Width along the local x axis and depth along the local z axis.
    Engine::Vector2 size{2, 2};
    Engine::Vector3 centerOffset{0, 0, 0};
};

/// Destinations from which a boss picks where to walk.
class WalkTargets : public Engine::Component {
public:
    static void Describe(Engine::Type<WalkTargets>& type) {
        type.Name("Kelvo::WalkTargets").Base<Engine::Component>().Field("targets", &WalkTargets::m_Targets);
    }

    /// The target whose planar distance from the pivot is nearest to the hint; of equal ones the last.
    Engine::Vector3 GetClosest(float hintDistance, const Engine::Vector3& pivot) const;
    /// A random target at least the hint away from the pivot; the closest to the hint when none is.
    Engine::Vector3 GetFarRandom(float hintDistance, const Engine::Vector3& pivot) const;
    Engine::Vector3 GetFarRandom(float hintDistance, const Engine::Vector3& pivot, Engine::Random& random) const;
    /// Adds a target at the object's origin.
    void AddTarget();
    const std::vector<Engine::Ref<Engine::Transform>>& targets() const { return m_Targets; }

private:
    std::vector<Engine::Ref<Engine::Transform>> m_Targets;
};

}  // namespace Kelvo
