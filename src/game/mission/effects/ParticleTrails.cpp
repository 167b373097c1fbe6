/*
 * Keeps one line object per live particle, matched from frame to frame by the particle's random
 * seed. Update moves and tints the lines it knows and makes new ones, while a routine drops map
 * entries whose object is gone once a second. The map finds a particle's line; a separate list
 * holds the made lines so that Clear can destroy them, which OnDisable does.
 */
#include "game/mission/effects/ParticleTrails.h"

#include <algorithm>

#include "engine/core/Quaternions.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Wait.h"
#include "engine/world/rendering/SceneLineRenderer.h"
#include "engine/world/rendering/SceneParticles.h"

namespace Kelvo {

KELVO_REGISTER(ParticleTrails);

namespace {

// Multiplies channel by channel, alpha included: a line at alpha 1 under a tint of alpha 0.5 goes
// to 0.5, then 0.25 on the next frame.
Engine::Color Times(const Engine::Color& a, const Engine::Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

void ParticleTrails::Start() {
    ps = GetComponent<Engine::SceneParticles>();
    if (const auto& system = ps ? ps->system() : Engine::Ref<Engine::ParticleSystem>())
        particles.resize(static_cast<size_t>(std::max(system->settings().main.maxParticles, 0)));
}

void ParticleTrails::OnEnable() {
    // The flag tells whether m_Cleaning holds a started routine, so that only one cleaner runs.
    if (m_Cleans) StopRoutine(m_Cleaning);
    m_Cleaning = StartRoutine(CleanEverySecond());
    m_Cleans = true;
}

void ParticleTrails::OnDisable() {
    Clear();
    if (m_Cleans) StopRoutine(m_Cleaning);
    m_Cleans = false;
}

Engine::Task<> ParticleTrails::CleanEverySecond() {
    for (;;) {
        co_await Engine::Wait::Seconds(1);
        ClearEmptyHashes();
    }
}

void ParticleTrails::ClearEmptyHashes() {
    std::erase_if(hashTrails, [](const auto& entry) { return !entry.second; });
}

// Leaves hashTrails alone; entries whose reference has become empty are dropped by Update or by
// the cleaning routine.
void ParticleTrails::Clear() {
    for (const auto& trail : currentGO)
        if (trail) Engine::Destroy(trail);
    currentGO.clear();
}

void ParticleTrails::AddRange(Trails& into, const Trails* from) {
    if (!from) return;
    for (const auto& [seed, trail] : *from) into.emplace(seed, trail);
}

// Known seeds move from hashTrails to newHashTrails and are merged back at the end. Say seed 7 has
// a line: it is updated, taken out and put back. If seed 7's reference is empty, the entry is only
// taken out, and the next frame makes a new line for it. Seeds of dead particles are not visited
// and stay in the map.
void ParticleTrails::Update() {
    newHashTrails.clear();
    const auto& system = ps ? ps->system() : Engine::Ref<Engine::ParticleSystem>();
    if (!system) return;
    const int count = system->GetParticles(particles);
    const Engine::SimulationSpace space = system->settings().main.simulationSpace;
    for (int i = 0; i < count; ++i) {
        const Engine::Particle& particle = particles[static_cast<size_t>(i)];
        const auto known = hashTrails.find(particle.randomSeed);
        if (known != hashTrails.end()) {
            if (const auto& trail = known->second) {
                if (auto line = trail->GetComponent<Engine::SceneLineRenderer>()) {
                    // Compounds frame after frame: a dim particle fades its line further each frame.
                    const Engine::Color tint = system->CurrentColor(particle);
                    line->SetColors(Times(line->startColor(), tint), Times(line->endColor(), tint));
                }
                // World positions are used as they are, local ones go through the system's
                // transform; in other spaces the line is not moved.
                if (space == Engine::SimulationSpace::World)
                    trail->transform().SetPosition(particle.position);
                else if (space == Engine::SimulationSpace::Local)
                    trail->transform().SetPosition(ps->transform().TransformPoint(particle.position));
                newHashTrails[particle.randomSeed] = trail;
            }
            hashTrails.erase(known);
            continue;
        }
        if (!TrailPrefab) continue;
        auto made = Engine::Instantiate(*TrailPrefab, &transform());
        // Starts at this component's position; the particle's own position is applied from the
        // next Update, when the seed is known.
        made->transform().SetPositionAndRotation(transform().position(), Engine::Quaternions::identity);
        currentGO.push_back(made);
        newHashTrails[particle.randomSeed] = made;
        if (auto line = made->GetComponent<Engine::SceneLineRenderer>())
            line->SetWidth(line->startWidth() * particle.startSize, line->endWidth() * particle.startSize);
    }
    AddRange(hashTrails, &newHashTrails);
}

}  // namespace Kelvo
