/*
 * Flies a rig with the player on it between shoot points, with smoothed position, heading and
 * banking. Construct finds the settings and builds the rig, and StartMoving snaps it to the first
 * point. Each Update then runs the hover timer, picks the current point, moves and turns the rig
 * towards it, and refills the timer on arrival. The velocity, acceleration, angular velocity and
 * heading carry over from frame to frame, so the order of the steps in Update matters.
 */
#include "game/mission/player/movers/HelicopterMover.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Quaternions.h"
#include "engine/core/Time.h"
#include "engine/core/Vectors.h"
#include "engine/scene/GameObject.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/runtime/Map.h"

namespace Kelvo {

KELVO_REGISTER(HelicopterWanderSettings::HelicopterMovementSettings);
KELVO_REGISTER(HelicopterWanderSettings::ShootPoint);
KELVO_REGISTER(HelicopterWanderSettings);
KELVO_REGISTER(HelicopterMover);

using Engine::Quaternions;
using Engine::Vector3;
using Engine::Vectors;

namespace {

// Drops pitch and roll, so a shoot point that is tipped over still gives a level heading.
Engine::Quaternion YawOnly(const Engine::Quaternion& rotation) {
    return Quaternions::Euler(0, Quaternions::ToEuler(rotation).y, 0);
}

}  // namespace

void HelicopterWanderSettings::HelicopterMovementSettings::Describe(Engine::Type<HelicopterMovementSettings>& type) {
    type.Name("Kelvo::HelicopterWanderSettings::HelicopterMovementSettings")
        .Field("maxSpeed", &HelicopterMovementSettings::maxSpeed)
        .Field("maxAngularSpeed", &HelicopterMovementSettings::maxAngularSpeed)
        .Field("smoothingDuration", &HelicopterMovementSettings::smoothingDuration)
        .Field("angularSmoothingDuration", &HelicopterMovementSettings::angularSmoothingDuration);
}

void HelicopterWanderSettings::ShootPoint::Describe(Engine::Type<ShootPoint>& type) {
    type.Name("Kelvo::HelicopterWanderSettings::ShootPoint")
        .Field("point", &ShootPoint::point)
        .Field("waitDuration", &ShootPoint::waitDuration)
        .Field("stoppingDistance", &ShootPoint::stoppingDistance)
        .Field("changeMovement", &ShootPoint::changeMovement)
        .Field("movementSettings", &ShootPoint::movementSettings);
}

void HelicopterWanderSettings::Describe(Engine::Type<HelicopterWanderSettings>& type) {
    type.Name("Kelvo::HelicopterWanderSettings")
        .Base<Engine::Component>()
        .Field("shootPoints", &HelicopterWanderSettings::shootPoints)
        .Field("movementSettings", &HelicopterWanderSettings::movementSettings);
}

Vector3 HelicopterWanderSettings::ShootPoint::position() const { return point ? point->position() : Vector3(0, 0, 0); }

Engine::Quaternion HelicopterWanderSettings::ShootPoint::rotation() const {
    return point ? point->rotation() : Quaternions::identity;
}

const Engine::TypeInfo* HelicopterMover::requiredComponent() const {
    return &Engine::TypeOf<HelicopterWanderSettings>();
}

void HelicopterMover::Construct() {
    m_HeliSettings = missionSetting() ? missionSetting()->GetComponent<HelicopterWanderSettings>() : nullptr;
    // Without settings no rig is created; the methods that use the rig therefore check the
    // settings or the list first.
    if (!m_HeliSettings) return;
    auto parent = Engine::GameObject::Create("Helicopter Parent", &m_HeliSettings->transform());
    m_ParentTransform = Engine::Ref<Engine::Transform>(&parent->transform());
    PlacePlayer();
}

void HelicopterMover::PlacePlayer() {
    Engine::Transform& player = m_PlayerController->transform();
    player.SetParent(m_ParentTransform.get(), false);
    player.SetLocalPosition({0, 0, 0});
    player.SetLocalRotation(Quaternions::identity);
}

float HelicopterMover::maximumSpeed() const {
    if (!m_HeliSettings) return 0;
    return CurrentMovement().maxSpeed;
}

void HelicopterMover::maximumSpeed(float value) {
    // Changes the shared settings only. While the rig flies to a point with changeMovement set,
    // maximumSpeed() goes on returning that point's own value.
    if (m_HeliSettings) m_HeliSettings->movementSettings.maxSpeed = value;
}

const HelicopterWanderSettings::HelicopterMovementSettings& HelicopterMover::CurrentMovement() const {
    const auto& points = m_HeliSettings->shootPoints;
    // A point's own settings count only while moving; the index check comes first so that an empty
    // list falls through to the shared ones.
    if (m_IsMoving && m_CurrentPointIndex < static_cast<int>(points.size()) &&
        points[static_cast<size_t>(m_CurrentPointIndex)].changeMovement)
        return points[static_cast<size_t>(m_CurrentPointIndex)].movementSettings;
    return m_HeliSettings->movementSettings;
}

void HelicopterMover::SnapToFirstPoint() {
    if (!m_HeliSettings || m_HeliSettings->shootPoints.empty()) return;
    const auto& first = m_HeliSettings->shootPoints.front();
    m_Heading = YawOnly(first.rotation());
    m_ParentTransform->SetPositionAndRotation(first.position(), m_Heading);
    PlacePlayer();
}

void HelicopterMover::StartMoving() {
    // Starting again after a stop goes back to the first point rather than on from where the rig
    // halted.
    SnapToFirstPoint();
    m_CurrentPointIndex = 0;
    m_IsMoving = true;
}

void HelicopterMover::Update() {
    if (!m_IsMoving || !m_HeliSettings || m_HeliSettings->shootPoints.empty()) return;
    const float dt = Engine::Time::deltaTime();
    const auto& points = m_HeliSettings->shootPoints;
    // A timer of 0 or more counts down the hover; a negative one means the rig is under way. With
    // a wait of 2 and frames of 0.3, it reaches 0.2 after six frames and -0.1 on the seventh,
    // which selects the next point. It begins at 0, so the first frame with time in it already
    // leaves point 0.
    if (m_TimeToMove >= 0) {
        m_TimeToMove -= dt;
        if (m_TimeToMove < 0) {
            // Raised before the index wraps, so listeners still read the last point's index; with
            // three points it then goes from 2 to 0.
            if (m_CurrentPointIndex == static_cast<int>(points.size()) - 1) EndReached.Raise();
            m_CurrentPointIndex = (m_CurrentPointIndex + 1) % static_cast<int>(points.size());
        }
    }
    const auto& point = points[static_cast<size_t>(m_CurrentPointIndex)];
    // Read after the index may have advanced, so the new point's settings already govern the
    // flight towards it.
    const auto& movement = CurrentMovement();
    Engine::Transform& rig = *m_ParentTransform;
    const Vector3 oldVelocity = PlayerMover::velocity();
    // SmoothDamp updates this copy in place; the old velocity is kept so that the change over the
    // frame can drive the banking.
    Vector3 smoothing = oldVelocity;
    rig.SetPosition(Vectors::SmoothDamp(rig.position(), point.position(), smoothing, movement.smoothingDuration, dt,
                                        movement.maxSpeed));
    PlayerMover::velocity(smoothing);
    const float h = std::fmin(Engine::Time::fixedDeltaTime(), dt);
    // A running average of the velocity change per frame. With h at 0.02 it keeps 98 percent of
    // the old value and adds 2 percent of the new change; capping h stops a long frame from
    // jerking the tilt.
    m_Acceleration = m_Acceleration * (1 - h) + (smoothing - oldVelocity) * h;

    const Engine::Quaternion currentYaw = m_Heading, targetYaw = YawOnly(point.rotation());
    const float remaining = Quaternions::Angle(currentYaw, targetYaw);
    // The angle has no sign, so it is damped from -remaining up to 0, and only the resulting
    // angular velocity is used. At 12 degrees a second and a frame of 0.02, the heading turns 0.24
    // degrees, and RotateTowards does not pass the target.
    Engine::Mathf::SmoothDamp(-remaining, 0, m_AngularVelocity, movement.angularSmoothingDuration, dt,
                              movement.maxAngularSpeed);
    const Engine::Quaternion yaw =
        remaining == 0 ? targetYaw
                       : Quaternions::RotateTowards(currentYaw, targetYaw, std::abs(m_AngularVelocity) * dt);

    const Vector3 horizontal(m_Acceleration.x, 0, m_Acceleration.z);
    const float length = Vectors::Magnitude(horizontal);
    // The square root makes the lean grow ever more slowly with acceleration. A length of 0.0201
    // gives k = 0.01, so up is pushed sideways by 0.2, a tilt of about 11 degrees.
    const float k = std::sqrt(length + 1) - 1;
    const Engine::Quaternion tilt =
        Quaternions::FromToRotation(Vectors::up, Vectors::up + Vectors::Normalize(horizontal) * (k * 20));
    m_Heading = yaw;
    // Yaw applies first and the tilt after it in world axes, so the rig leans along its world
    // acceleration whichever way it faces.
    rig.SetRotation(tilt * yaw);
    if (m_TimeToMove <= 0 && Vectors::Distance(rig.position(), point.position()) < point.stoppingDistance)
        m_TimeToMove = point.waitDuration;
}

}  // namespace Kelvo
