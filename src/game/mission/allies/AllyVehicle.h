#pragma once
#include "engine/scene/Component.h"
#include "engine/tasks/Disposable.h"
#include "game/mission/enemies/IGameEntity.h"
#include "game/mission/player/IPlayerMover.h"

namespace Tarnwick::Core {
class EventAggregator;
}

namespace Kelvo {

class AllyVehicleMovement;
class MissionStartedEvent;
class PathCheckPointRestrictions;

/// A friendly vehicle that drives the mission's route: the enemies attack it, and the route's checkpoints hold
/// it and set its speed as they would the player's.
class AllyVehicle : public Engine::Component, public IGameEntity, public IMoveOnPath {
public:
    static void Describe(Engine::Type<AllyVehicle>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::EventAggregator>> eventAggregator);

    Engine::Ref<DestroyableObject> destroyableObject() const override { return m_DestroyableObject; }
    GameFaction gameFaction() const override { return GameFaction::Allies; }
    Engine::Ref<IPathBasedMover> pathMovement() const override;
    Engine::Ref<PathCheckPointRestrictions> restrictions() const override { return m_Restrictions; }
    float requestedSpeed() const override { return m_RequestedSpeed; }
    void requestedSpeed(float value) override { m_RequestedSpeed = value; }
    Engine::Ref<IPlayerMover> movement() const override;
    const Engine::Ref<AllyVehicleMovement>& vehicleMovement() const { return m_Movement; }

private:
    void Awake() override;
    void OnDestroy() override { m_MissionStarted.Dispose(); }
    /// It sets off with the mission.
    void OnMissionStarted(const Engine::Ref<MissionStartedEvent>& started);

    Engine::Ref<AllyVehicleMovement> m_Movement;
    float m_RequestedSpeed = 5;
    Engine::Ref<DestroyableObject> m_DestroyableObject;
    Engine::Ref<PathCheckPointRestrictions> m_Restrictions;
    Engine::Disposable m_MissionStarted;
};

}  // namespace Kelvo
