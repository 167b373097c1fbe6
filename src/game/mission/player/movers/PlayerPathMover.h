#pragma once
#include "game/mission/checkpoints/CheckPoints.h"
#include "game/mission/paths/WayPointPath.h"
#include "game/mission/paths/WaypointPathFollow.h"
#include "game/mission/player/PlayerMover.h"

namespace Kelvo {

class CheckPoints;
class WayPointPath;

/// A route of the mission description's own, in place of the map's: its path, and the checkpoints along it.
class PlayerPathOverrideSettings : public Engine::Component {
public:
    static void Describe(Engine::Type<PlayerPathOverrideSettings>& type) {
        type.Name("Kelvo::PlayerPathOverrideSettings")
            .Base<Engine::Component>()
            .Field("path", &PlayerPathOverrideSettings::path)
            .Field("checkPoints", &PlayerPathOverrideSettings::checkPoints);
    }
    Engine::Ref<WayPointPath> path;
    Engine::Ref<CheckPoints> checkPoints;
};

/// What every mover that rides a waypoint follower answers through it: speed, velocity, place and end, and the
/// snap to the route's start.
template <class Base>
class WaypointFollowMover : public Base, public IPathBasedMover {
public:
    float maximumSpeed() const override { return m_WaypointFollow->maximumSpeed; }
    void maximumSpeed(float value) override { m_WaypointFollow->maximumSpeed = value; }
    Engine::Vector3 velocity() const override { return m_WaypointFollow->currentSpeed; }
    PathLocation pathLocation() const override { return m_WaypointFollow->pathLocation(); }
    bool endReached() const override { return m_WaypointFollow->hasReachedEndOfPath(); }
    Engine::Event<>& EndReached() override { return m_EndReached; }
    /// Puts the player on the route's first waypoint, standing.
    void SnapToFirstPoint() override {
        m_WaypointFollow->StartMoving(true);
        m_WaypointFollow->Pause(false, false);
    }
    const Engine::Ref<WaypointPathFollow>& waypointFollow() const { return m_WaypointFollow; }

protected:
    Engine::Ref<WaypointPathFollow> m_WaypointFollow;
    Engine::Event<> m_EndReached;
};

/// Carries the player along the map's waypoint path (or the description's own) with a waypoint follower,
/// resuming where it stopped.
class PlayerPathMover : public WaypointFollowMover<PlayerMover> {
public:
    static void Describe(Engine::Type<PlayerPathMover>& type) {
        type.Name("Kelvo::PlayerPathMover")
            .Base<PlayerMover>()
            .Interface<IPathBasedMover>()
            .Field("waypointFollow", &PlayerPathMover::m_WaypointFollow)
            .Field("angleToPath", &PlayerPathMover::m_AngleToPath);
    }
    void Construct();

    void StartMoving() override;
    void StopMoving() override;
    bool operateInRealtime() const;
    void operateInRealtime(bool value);
    float speedBonusMultiplier() const;
    void speedBonusMultiplier(float value);

private:
    void OnEnd();

    float m_AngleToPath = 0;
};

/// Follows a waypoint path handed to it, for scripted walks outside the mission's route.
class PlayerWaypointFollow : public WaypointFollowMover<Engine::Component> {
public:
    static void Describe(Engine::Type<PlayerWaypointFollow>& type) {
        type.Name("Kelvo::PlayerWaypointFollow")
            .Base<Engine::Component>()
            .Interface<IPathBasedMover>()
            .Field("waypointFollow", &PlayerWaypointFollow::m_WaypointFollow);
    }
    void Preset(Engine::Ref<WayPointPath> path);

    void StartMoving() override;
    void StopMoving() override;
    const Engine::Ref<WaypointPathFollow>& waypointPathFollow() const { return m_WaypointFollow; }

private:
    void OnEnd();

    bool m_MovementWasStarted = false;
};

}  // namespace Kelvo
