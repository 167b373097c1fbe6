/*
 * Tints the particle system on this object with the glow colour of an assigned ZombieSkin. Awake
 * finds the particles and subscribes to the skin's VisualChanged, and each raise runs
 * OnVisualChanged. OnDestroy ends the subscription.
 */
#include "game/mission/effects/damage/ZombieJetpackParticles.h"

#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/world/rendering/SceneParticles.h"
#include "game/mission/enemies/ZombieSkin.h"

namespace Kelvo {

KELVO_REGISTER(ZombieJetpackParticles);

void ZombieJetpackParticles::Describe(Engine::Type<ZombieJetpackParticles>& type) {
    type.Name("Kelvo::ZombieJetpackParticles")
        .Base<Engine::Component>()
        .Field("zombieSkin", &ZombieJetpackParticles::m_ZombieSkin);
}

void ZombieJetpackParticles::Awake() {
    m_ParticleSystem = GetComponent<Engine::SceneParticles>();
    if (!m_ZombieSkin) {
        Engine::Log::Error("Please assign ZombieSkin component to object {}", gameObject().name());
        return;
    }
    m_ZombieSkin->VisualChanged.Add(this, &ZombieJetpackParticles::OnVisualChanged);
}

void ZombieJetpackParticles::OnDestroy() {
    if (m_ZombieSkin) m_ZombieSkin->VisualChanged.Remove(this, &ZombieJetpackParticles::OnVisualChanged);
}

void ZombieJetpackParticles::OnVisualChanged() {
    // Without a particle system behind the component this change is dropped; the glow is read
    // afresh at the next one.
    if (!m_ParticleSystem || !m_ParticleSystem->system()) return;
    Engine::ParticleSystem& system = *m_ParticleSystem->system();
    Engine::Color glow = m_ZombieSkin->GetGlowColor();
    // Only the hue follows the skin: a glow with alpha 1 on particles that start at 0.4 still
    // gives 0.4.
    glow.a = system.settings().main.startColor.color().a;
    system.SetStartColor(glow, false);
}

}  // namespace Kelvo
