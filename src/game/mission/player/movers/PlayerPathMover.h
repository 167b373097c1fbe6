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

/// Carries the player along the map's waypoint path (or the description's own) with a waypoint follower,
/// resuming where it stopped.
class PlayerPathMover : public PlayerMover, public IPathBasedMover {
public:
    static void Describe(Engine::Type<PlayerPathMover>& type) {
        type.Name("Kelvo::PlayerPathMover")
            .Base<PlayerMover>()
            .Interface<IPathBasedMover>()
            .Field("waypointFollow", &PlayerPathMover::m_WaypointFollow)
            .Field("angleToPath", &PlayerPathMover::m_AngleToPath);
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
    bool endReached() const override;
    bool operateInRealtime() const;
    void operateInRealtime(bool value);
    float speedBonusMultiplier() const;
    void speedBonusMultiplier(float value);
    const Engine::Ref<WaypointPathFollow>& waypointFollow() const { return m_WaypointFollow; }

private:
    void OnEnd();

    Engine::Ref<WaypointPathFollow> m_WaypointFollow;
    float m_AngleToPath = 0;
    Engine::Event<> m_EndReached;
};

/// Follows a waypoint path handed to it, for scripted walks outside the mission's route.
class PlayerWaypointFollow : public Engine::Component, public IPathBasedMover {
public:
    static void Describe(Engine::Type<PlayerWaypointFollow>& type) {
        type.Name("Kelvo::PlayerWaypointFollow")
            .Base<Engine::Component>()
            .Interface<IPathBasedMover>()
            .Field("waypointFollow", &PlayerWaypointFollow::m_WaypointFollow);
    }
    void Preset(Engine::Ref<WayPointPath> path);

    float maximumSpeed() const override;
    void maximumSpeed(float value) override;
    Engine::Vector3 velocity() const override;
    void SnapToFirstPoint() override;
    void StartMoving() override;
    void StopMoving() override;
    Engine::Event<>& EndReached() override { return m_EndReached; }
    PathLocation pathLocation() const override;
    bool endReached() const override;
    const Engine::Ref<WaypointPathFollow>& waypointPathFollow() const { return m_WaypointFollow; }

private:
    void OnEnd();

    Engine::Ref<WaypointPathFollow> m_WaypointFollow;
    bool m_MovementWasStarted = false;
    Engine::Event<> m_EndReached;
};

}  // namespace Kelvo
