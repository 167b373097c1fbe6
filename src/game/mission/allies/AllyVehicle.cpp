/*
 * Makes a vehicle part of the mission: it joins its movement, its health object and its checkpoint
 * restrictions, and sets off when the mission starts. Awake prepares these parts and initialises
 * the movement, which afterwards reads the requested speed and the restrictions from here.
 */
#include "game/mission/allies/AllyVehicle.h"

#include "engine/scene/GameObject.h"
#include "framework/core/events/EventAggregator.h"
#include "game/mission/allies/AllyVehicleMovement.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/player/PathCheckPointRestrictions.h"
#include "game/start/events/MissionStartEvents.h"

namespace Kelvo {

KELVO_REGISTER(AllyVehicle);

void AllyVehicle::Describe(Engine::Type<AllyVehicle>& type) {
    type.Name("Kelvo::AllyVehicle")
        .Base<Engine::Component>()
        .Interface<IGameEntity>()
        .Interface<IMove>()
        .Interface<IMoveOnPath>()
        .Field("m_Movement", &AllyVehicle::m_Movement)
        .Field("m_RequestedSpeed", &AllyVehicle::m_RequestedSpeed);
}

void AllyVehicle::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::EventAggregator>> eventAggregator) {
    if (eventAggregator.value)
        m_MissionStarted = eventAggregator.value->Subscribe<MissionStartedEvent>(this, &AllyVehicle::OnMissionStarted);
}

void AllyVehicle::OnMissionStarted(const Engine::Ref<MissionStartedEvent>& /*started*/) {
    // The subscription is dropped first, so the vehicle answers only one mission start.
    m_MissionStarted.Dispose();
    // A truck of another of the map's missions stays parked.
    if (m_Movement && gameObject().activeInHierarchy()) m_Movement->StartMoving();
}

void AllyVehicle::Awake() {
    // Has to exist before the movement is initialised, because its Update uses the restrictions
    // without a null check.
    m_Restrictions = Engine::New<PathCheckPointRestrictions>();
    m_DestroyableObject = GetComponent<DestroyableObject>();
    // A movement set in the field wins over one found on the same object.
    if (!m_Movement) m_Movement = GetComponent<AllyVehicleMovement>();
    if (m_Movement) m_Movement->Init(Engine::Ref<AllyVehicle>(this));
}

Engine::Ref<IPathBasedMover> AllyVehicle::pathMovement() const { return m_Movement.As<IPathBasedMover>(); }

Engine::Ref<IPlayerMover> AllyVehicle::movement() const { return m_Movement.As<IPlayerMover>(); }

}  // namespace Kelvo
