/*
 * Drives a vehicle between random points as a small state machine run from Update: it waits while
 * remainingTimeToMove is above zero, picks a target while isMoving is false, and drives otherwise.
 * PickTarget sets the target and starts the drive; Drive ends it on arrival and draws the next
 * pause. Speed and heading change step by step, so the vehicle curves towards its target and does
 * not turn on the spot.
 */
#include "game/mission/props/VehicleWanderBehaviour.h"

#include <algorithm>

#include "engine/core/Quaternions.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace Kelvo {

KELVO_REGISTER(VehicleWanderBehaviour);

void VehicleWanderBehaviour::Describe(Engine::Type<VehicleWanderBehaviour>& type) {
    type.Name("Kelvo::VehicleWanderBehaviour")
        .Base<Engine::Component>()
        .Field("rotationSpeed", &VehicleWanderBehaviour::m_RotationSpeed)
        .Field("maxSpeed", &VehicleWanderBehaviour::m_MaxSpeed)
        .Field("acceleration", &VehicleWanderBehaviour::m_Acceleration)
        .Field("stoppingDistance", &VehicleWanderBehaviour::m_StoppingDistance)
        .Field("haltingDistance", &VehicleWanderBehaviour::m_HaltingDistance)
        .Field("wanderArea", &VehicleWanderBehaviour::m_WanderArea)
        .Field("delayBetweenMoves", &VehicleWanderBehaviour::m_DelayBetweenMoves)
        .Field("toMove", &VehicleWanderBehaviour::m_ToMove)
        .Field("preserveY", &VehicleWanderBehaviour::m_PreserveY);
}

float VehicleWanderBehaviour::TurnRate(float rotationSpeed, float speed, float maxSpeed) {
    if (maxSpeed <= 0) return 0;
    // At a quarter, a half and the whole of maxSpeed, the factor on rotationSpeed is about 0.44,
    // 0.75 and 0.5.
    return rotationSpeed * (1 - 0.5f * speed / maxSpeed) * std::clamp(2 * speed / maxSpeed, 0.f, 1.f);
}

void VehicleWanderBehaviour::Awake() {
    if (!m_ToMove) m_ToMove = Engine::Ref<Engine::Transform>(&transform());
}

void VehicleWanderBehaviour::Update() {
    const float step = Engine::Time::deltaTime();
    if (remainingTimeToMove > 0) {
        remainingTimeToMove -= step;
        return;
    }
    if (!isMoving)
        PickTarget();
    else
        Drive(step);
}

void VehicleWanderBehaviour::PickTarget() {
    if (!m_WanderArea) return;
    auto& random = Engine::Random::Shared();
    // Separate statements fix the order of the three draws, which constructor arguments would
    // leave open.
    const float x = random.Range(-1.f, 1.f);
    const float y = random.Range(-1.f, 1.f);
    const float z = random.Range(-1.f, 1.f);
    // Halving brings each coordinate into -0.5 to 0.5, the unit cube that the area's transform
    // then places and stretches.
    m_TargetPoint = m_WanderArea->TransformPoint(Engine::Vector3(x, y, z) * 0.5f);
    // A point too near is no journey: another is drawn next frame.
    isMoving = glm::distance(m_ToMove->position(), m_TargetPoint) >= m_StoppingDistance;
}

void VehicleWanderBehaviour::Drive(float step) {
    Engine::Transform& moved = *m_ToMove;
    // Within the stopping distance the brake weakens along with the speed: from 3, with a stopping
    // distance of 3, a 0.02 s frame leaves 2.94. The speed thus fades ever more slowly, and it is
    // the halting distance below that ends the drive.
    if (glm::distance(moved.position(), m_TargetPoint) > m_StoppingDistance)
        m_CurrentSpeed = std::min(m_CurrentSpeed + m_Acceleration * step, m_MaxSpeed);
    else if (m_StoppingDistance > 0)
        m_CurrentSpeed *= 1 - m_CurrentSpeed * step / m_StoppingDistance;
    const float height = moved.position().y;
    Engine::Vector3 next = moved.position() + moved.forward() * (m_CurrentSpeed * step);
    // The target takes the vehicle's height too, or the vehicle would pitch towards it and might
    // never come within the halting distance.
    if (m_PreserveY) {
        next.y = height;
        m_TargetPoint.y = height;
    }
    moved.SetPosition(next);
    const Engine::Vector3 way = m_TargetPoint - moved.position();
    if (glm::length(way) > 1e-5f)
        moved.SetRotation(
            Engine::Quaternions::RotateTowards(moved.rotation(), Engine::Quaternions::LookRotation(glm::normalize(way)),
                                               TurnRate(m_RotationSpeed, m_CurrentSpeed, m_MaxSpeed) * step));
    if (glm::length(way) < m_HaltingDistance) {
        m_CurrentSpeed = 0;
        isMoving = false;
        remainingTimeToMove = Engine::Random::Shared().Range(m_DelayBetweenMoves.x, m_DelayBetweenMoves.y);
    }
}

}  // namespace Kelvo
