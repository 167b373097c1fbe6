/*
 * Joins a Bezier follower, which holds the speed and position, to the mover interface, which also
 * asks for a location on a waypoint path. Construct has to run before the other methods, since it
 * settles which follower, curve and waypoint path they use.
 */
#pragma once
#include "game/mission/paths/BezierPathFollow.h"
#include "game/mission/paths/WayPointPath.h"
#include "game/mission/player/PlayerMover.h"

namespace Kelvo {

/// Carries the player along the Bezier curve laid over the map's waypoint path; after a stop it goes on from
/// where it stopped.
class PlayerBezierPathMover : public PlayerMover, public IPathBasedMover {
public:
    static void Describe(Engine::Type<PlayerBezierPathMover>& type) {
        type.Name("Kelvo::PlayerBezierPathMover")
            .Base<PlayerMover>()
            .Interface<IPathBasedMover>()
            .Field("angleToPath", &PlayerBezierPathMover::m_AngleToPath)
            .Field("pathFollow", &PlayerBezierPathMover::m_PathFollow);
    }
    void Construct();

    float maximumSpeed() const override;
    void maximumSpeed(float value) override;
    Engine::Vector3 velocity() const override;
    void SnapToFirstPoint() override;
    void StartMoving() override;
    void StopMoving() override;
    Engine::Event<>& EndReached() override { return m_EndReached; }
    PathLocation pathLocation() const override;
    bool endReached() const override { return m_EndReachedFlag; }

private:
    void OnEnd();

    float m_AngleToPath = 0;
    // Set on arrival and not cleared by a later start or snap.
    bool m_EndReachedFlag = false;
    // Separates the first start from a resume; StopMoving leaves it set.
    bool m_Started = false;
    Engine::Event<> m_EndReached;
    Engine::Ref<BezierPathFollow> m_PathFollow;
    Engine::Ref<WayPointPath> m_WaypointPath;
    // Stays null when the map has no path or its object has no supplier; velocity and pathLocation
    // then return zero.
    Engine::Ref<BezierPath> m_BezierPath;
};

}  // namespace Kelvo
