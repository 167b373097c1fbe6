#pragma once
#include <vector>

#include "engine/particles/Particle.h"
#include "engine/scene/Component.h"

namespace Engine {
class SceneParticles;
}

namespace Kelvo {

/// Pulls the particles of the effect on its object towards a target, harder with a higher force; relative to
/// distance, the pull follows how far the target moved in the frame, so a still target pulls nothing.
class ParticleGravityPoint : public Engine::Component {
public:
    static void Describe(Engine::Type<ParticleGravityPoint>& type) {
        type.Name("Kelvo::ParticleGravityPoint")
            .Base<Engine::Component>()
            .Field("target", &ParticleGravityPoint::target)
            .Field("Force", &ParticleGravityPoint::Force)
            .Field("DistanceRelative", &ParticleGravityPoint::DistanceRelative);
    }

    Engine::Ref<Engine::Transform> target;
    float Force = 1;
    bool DistanceRelative = false;

private:
    void Start() override;
    void LateUpdate() override;
    Engine::Vector3 TargetPoint() const;

    Engine::Ref<Engine::SceneParticles> m_Particles;
    std::vector<Engine::Particle> m_Buffer;
    Engine::Vector3 m_PrevPos{0};
};

}  // namespace Kelvo
