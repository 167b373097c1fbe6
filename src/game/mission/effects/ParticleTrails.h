#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/particles/Particle.h"
#include "engine/scene/Component.h"
#include "engine/tasks/RoutineSet.h"
#include "engine/tasks/Task.h"

namespace Engine {
class GameObject;
class SceneParticles;
}  // namespace Engine

namespace Kelvo {

/// Gives every particle of the system on this object a line of its own, made from `TrailPrefab` and known by the
/// particle's seed. The line follows its particle and takes on its colour; a dead particle's line stays where it
/// was until it is destroyed or `Clear` runs.
class ParticleTrails : public Engine::Component {
public:
    using Trails = std::unordered_map<uint32_t, Engine::Ref<Engine::GameObject>>;

    static void Describe(Engine::Type<ParticleTrails>& type) {
        type.Name("Kelvo::ParticleTrails").Base<Engine::Component>().Field("TrailPrefab", &ParticleTrails::TrailPrefab);
    }

    /// Destroys every line made so far.
    void Clear();
    /// Adds to `into` each entry of `from` whose seed it lacks.
    static void AddRange(Trails& into, const Trails* from);

    /// An object carrying a line renderer.
    Engine::Ref<Engine::GameObject> TrailPrefab;

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void ClearEmptyHashes();
    Engine::Task<> CleanEverySecond();

    Engine::Ref<Engine::SceneParticles> ps;
    std::vector<Engine::Particle> particles;
    Trails hashTrails;
    Trails newHashTrails;
    std::vector<Engine::Ref<Engine::GameObject>> currentGO;
    Engine::Routine m_Cleaning;
    bool m_Cleans = false;
};

}  // namespace Kelvo
