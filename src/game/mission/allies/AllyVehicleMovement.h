#pragma once
#include "engine/scene/Component.h"
#include "game/mission/player/IPlayerMover.h"

namespace Kelvo {

class AllyVehicle;
class BezierPathFollow;
class IBezierPathSupplier;
class Map;
class WayPointPath;

/// Drives a vehicle along the Bezier curve laid over the mission's route, easing to a halt at a blocking
/// checkpoint and back to its requested speed when released; a destroyed vehicle stops dead.
class AllyVehicleMovement : public Engine::Component, public IPathBasedMover {
public:
    static constexpr int kSamples = 10;

    static void Describe(Engine::Type<AllyVehicleMovement>& type);
    void Construct(Engine::Optional<Engine::Ref<Map>> map) { m_Map = std::move(map.value); }

    void Init(Engine::Ref<AllyVehicle> vehicle);
    Engine::Event<>& EndReached() override { return m_EndReached; }
    PathLocation pathLocation() const override;
    bool endReached() const override { return m_EndReachedFlag; }
    float maximumSpeed() const override;
    void maximumSpeed(float value) override;
    Engine::Vector3 velocity() const override;
    void SnapToFirstPoint() override;
    void StartMoving() override;
    void StopMoving() override;
    bool operateInRealtime() const;

    /// The place on the route of a distance along the curve, the curve's length scaled to the route's.
    static PathLocation LocationAt(const WayPointPath& path, float distance);

private:
    void Update() override;
    void OnEndOfPath();
    float DistanceAlongCurve() const;

    Engine::Ref<BezierPathFollow> m_PathFollow;
    Engine::Ref<AllyVehicle> m_Vehicle;
    Engine::Ref<WayPointPath> m_WaypointPath;
    Engine::Ref<IBezierPathSupplier> m_PathSupplier;
    Engine::Ref<Map> m_Map;
    float m_Acceleration = 0;
    float m_MaxAcceleration = 8;
    float m_TotalPathLength = 0;
    float m_TotalWaypointPathLength = 0;
    bool m_EndReachedFlag = false;
    bool m_Subscribed = false;
    /// The movement drives once its vehicle has set it up.
    bool m_Ready = false;
    Engine::Event<> m_EndReached;
};

}  // namespace Kelvo
