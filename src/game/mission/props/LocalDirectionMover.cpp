/*
 * Flies an object by adding up speed and attitude frame by frame: StartMove sets the whole flight
 * state, and Update moves, turns and finally deactivates the object.
 */
#include "game/mission/props/LocalDirectionMover.h"

#include <algorithm>

#include "engine/core/Quaternions.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Kelvo {

KELVO_REGISTER(LocalDirectionMover);

void LocalDirectionMover::StartMove(Engine::Vector3 startPosition, Engine::Vector3 pointInFront, float duration) {
    transform().SetPosition(startPosition);
    const Engine::Vector3 way = pointInFront - startPosition;
    // A point in front that matches the start gives no direction, so the object keeps its
    // rotation.
    const Engine::Quaternion look =
        glm::length(way) > 1e-5f ? Engine::Quaternions::LookRotation(glm::normalize(way)) : transform().rotation();
    m_ComputedTargetRotation = look * Engine::Quaternions::Euler(m_TargetRotation);
    transform().SetRotation(look * Engine::Quaternions::Euler(m_StartRotation));
    m_Timer = 0;
    m_Speed = m_StartSpeed;
    m_MoveEnd = duration;
    gameObject().SetActive(true);
}

void LocalDirectionMover::Update() {
    const float step = Engine::Time::deltaTime();
    // Only the part of the frame inside the acceleration time counts: at 4.99 s of 5, a 0.02 s
    // frame adds 0.01 s of acceleration.
    if (m_Timer < m_AccelerationTime) m_Speed += m_Acceleration * std::min(m_AccelerationTime - m_Timer, step);
    Engine::Transform& moved = transform();
    // The speed is in local axes, so the path bends as the attitude turns.
    moved.SetPosition(moved.position() + moved.rotation() * (m_Speed * step));
    moved.SetRotation(
        Engine::Quaternions::RotateTowards(moved.rotation(), m_ComputedTargetRotation, m_RotationSpeed * step));
    m_Timer += step;
    if (m_Timer > m_MoveEnd) gameObject().SetActive(false);
}

}  // namespace Kelvo
