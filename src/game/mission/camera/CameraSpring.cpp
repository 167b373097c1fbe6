/*
 * Drives a 3-vector toward its rest state through a velocity that both outside pushes and the
 * spring's own pull change. A push is capped and moves the state at once; Step plays the front
 * soft force first, then adds the pull, damps, caps and moves again. Move clamps the state to its
 * limits.
 */
#include "game/mission/camera/CameraSpring.h"

#include <algorithm>

#include "game/mission/camera/GameCameraSetup.h"

namespace Kelvo {

void CameraSpring::Load(const SpringSettings& settings) {
    stiffness = Engine::Vector3(settings.stiffnes);
    damping = Engine::Vector3(1 - settings.damping);
}

void CameraSpring::AddForce(const Engine::Vector3& force, float timeScale) {
    Engine::Vector3 scaled = force;
    // At a time scale of 0.5 a force of 2 becomes 4, and Move halves it again, so the push still
    // shifts the state by 2.
    if (timeScale < 1 && timeScale > 0) scaled /= timeScale;
    Accelerate(scaled);
    Move(timeScale);
}

void CameraSpring::AddSoftForce(const Engine::Vector3& force, int frames) {
    const size_t count = std::clamp<size_t>(static_cast<size_t>(std::max(frames, 1)), 1, kSoftForceFrames);
    for (size_t i = 0; i < count; ++i) m_SoftForces[i] += force / static_cast<float>(count);
}

void CameraSpring::Stop() {
    velocity = Engine::Vector3(0);
    m_SoftForces.fill(Engine::Vector3(0));
}

void CameraSpring::Step(float timeScale) {
    if (m_SoftForces.front() != Engine::Vector3(0)) {
        Accelerate(m_SoftForces.front());
        Move(timeScale);
    }
    // The slot just played goes to the back and is emptied; left filled, it would play again 120
    // steps later.
    std::rotate(m_SoftForces.begin(), m_SoftForces.begin() + 1, m_SoftForces.end());
    m_SoftForces.back() = Engine::Vector3(0);
    const Engine::Vector3 offset = restState - state;
    if (glm::dot(offset, offset) < 1e-10f) return;
    velocity += offset * stiffness;
    velocity *= damping;
    if (glm::length(velocity) > maxVelocity) velocity = glm::normalize(velocity) * maxVelocity;
    if (glm::dot(velocity, velocity) > minVelocity * minVelocity) {
        Move(timeScale);
    } else {
        state = restState;
        velocity = Engine::Vector3(0);
    }
}

void CameraSpring::Accelerate(const Engine::Vector3& force) {
    velocity += force;
    if (glm::length(velocity) > maxVelocity) velocity = glm::normalize(velocity) * maxVelocity;
}

void CameraSpring::Move(float timeScale) { state = glm::clamp(state + velocity * timeScale, minState, maxState); }

}  // namespace Kelvo
