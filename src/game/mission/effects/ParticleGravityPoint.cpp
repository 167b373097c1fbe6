/*
 * Bends particle paths by adding to their velocities once a frame, in LateUpdate. It copies the
 * particles into a reused buffer, changes the velocities there and writes the buffer back. The
 * target's position from the previous frame is kept to measure its move.
 */
#include "game/mission/effects/ParticleGravityPoint.h"

#include "engine/core/Time.h"
#include "engine/core/Vectors.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/world/rendering/SceneParticles.h"

namespace Kelvo {

KELVO_REGISTER(ParticleGravityPoint);

void ParticleGravityPoint::Start() {
    m_Particles = GetComponent<Engine::SceneParticles>();
    // Needs m_Particles, since the point depends on the simulation space. Starting from the real
    // point keeps the first frame from seeing a jump from the origin.
    m_PrevPos = TargetPoint();
}

// Gives the target in the space the particles' own positions use, so the two can be subtracted.
// Without a system or target, or in another space, it is the zero vector.
Engine::Vector3 ParticleGravityPoint::TargetPoint() const {
    const auto& system = m_Particles ? m_Particles->system() : Engine::Ref<Engine::ParticleSystem>();
    if (!system || !target) return Engine::Vector3(0);
    switch (system->settings().main.simulationSpace) {
        case Engine::SimulationSpace::Local:
            return transform().InverseTransformPoint(target->position());
        case Engine::SimulationSpace::World:
            return target->position();
        default:
            return Engine::Vector3(0);
    }
}

void ParticleGravityPoint::LateUpdate() {
    const auto& system = m_Particles ? m_Particles->system() : Engine::Ref<Engine::ParticleSystem>();
    if (!system) return;
    const size_t limit = static_cast<size_t>(std::max(system->settings().main.maxParticles, 0));
    if (m_Buffer.size() < limit) m_Buffer.resize(limit);
    const int count = system->GetParticles(m_Buffer);
    const Engine::Vector3 point = TargetPoint();
    // A change of velocity: at 0.02 seconds and a Force of 5 it is 0.1, and a target that moved
    // 0.5 makes it 0.05 when relative to distance.
    float pull = Engine::Time::deltaTime() * Force;
    if (DistanceRelative) pull *= Engine::Vectors::Magnitude(point - m_PrevPos);
    // Relative to distance, every particle is pulled along the target's own move.
    const Engine::Vector3 along = Engine::Vectors::Normalize(point - m_PrevPos);
    for (int i = 0; i < count; ++i) {
        Engine::Particle& particle = m_Buffer[static_cast<size_t>(i)];
        const Engine::Vector3 direction =
            DistanceRelative ? along : Engine::Vectors::Normalize(point - particle.position);
        particle.velocity += direction * pull;
    }
    system->SetParticles(std::span<const Engine::Particle>(m_Buffer.data(), static_cast<size_t>(count)));
    m_PrevPos = point;
}

}  // namespace Kelvo
