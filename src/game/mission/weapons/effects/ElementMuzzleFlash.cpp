/*
 * Answers each shot of the weapon on the same object with a second, element-coloured flash. Start
 * subscribes to the weapon's Fired event and builds one flash, with the element's particle burst
 * under it; later shots reuse both. Each shot then runs ShowAfterDelay, which waits, places and
 * tints the flash and lights it.
 */
#include "game/mission/weapons/effects/ElementMuzzleFlash.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/tasks/Wait.h"
#include "game/mission/weapons/PlayerWeapon.h"

namespace Kelvo {

KELVO_REGISTER(ElementMuzzleFlash);
KELVO_REGISTER(ElementMuzzleFlashes);
KELVO_REGISTER(ElementMuzzleFlashes::ElementMuzzleFlashData);

ElementType ElementMuzzleFlash::element() const {
    // The weapon takes the element of the hero that carries it.
    return m_Weapon ? m_Weapon->elementType() : ElementType::None;
}

void ElementMuzzleFlash::Start() {
    m_Weapon = GetComponent<PlayerWeapon>();
    if (!m_Weapon) return;
    m_Weapon->Fired.Add(this, [this](WeaponBase*, Engine::Vector3) { OnFired(); });
    // Without a prefab the subscription stays, but ShowAfterDelay finds no flash and ends after
    // its wait.
    if (!m_MuzzleFlashPrefab) return;
    auto made = Engine::Instantiate(m_MuzzleFlashPrefab->gameObject(), transform().parent());
    made->SetLayer(gameObject().layer());
    m_MuzzleFlash = made->GetComponent<MuzzleFlash>();
    // The particles are picked once, for the element held at this moment, whereas the tint is
    // looked up again at every shot.
    const auto* burst = m_ElementMuzzleFlashes ? m_ElementMuzzleFlashes->GetElementMuzzleFlashData(element()) : nullptr;
    if (!burst || !burst->muzzleFlashParticleSystem || !m_MuzzleFlash) return;
    auto particles = Engine::Instantiate(burst->muzzleFlashParticleSystem->gameObject(), &m_MuzzleFlash->transform());
    particles->SetLayer(gameObject().layer());
    m_ElementMuzzleFlashVfx = particles->GetComponent<Engine::SceneParticles>();
    m_ElementMuzzleFlashVfxEmitCount = burst->count;
}

void ElementMuzzleFlash::OnDestroy() {
    // The handler captures a bare `this`, so it must leave the event before the component goes.
    if (m_Weapon) m_Weapon->Fired.RemoveAll(this);
}

Engine::Task<> ElementMuzzleFlash::ShowAfterDelay() {
    // The divisor is a double on purpose: 50 / 1000.0 gives 0.05 s, where whole-number division
    // would give 0.
    co_await Engine::Wait::Seconds(m_Delay / 1000.0);
    const auto* setup = m_Colours ? m_Colours->Find(element()) : nullptr;
    if (!m_MuzzleFlash || !setup) co_return;
    m_MuzzleFlash->SetFadeSpeed(m_FadeSpeed);
    if (const auto& spawn = m_Weapon ? m_Weapon->muzzleFlashSpawnPoint() : Engine::Ref<Engine::Transform>())
        m_MuzzleFlash->transform().SetPositionAndRotation(spawn->position(), spawn->rotation());
    m_MuzzleFlash->transform().SetLocalScale({m_MuzzleScale, m_MuzzleScale, m_MuzzleScale});
    // Colour and startAlpha must be set before Shoot, which takes its alpha from startAlpha and
    // passes the colour on to the flash's effects.
    m_MuzzleFlash->color(m_Colours->ColourOf(element()));
    m_MuzzleFlash->startAlpha = m_StartAlpha;
    m_MuzzleFlash->Shoot();
    if (m_ElementMuzzleFlashVfx && m_ElementMuzzleFlashVfx->system())
        m_ElementMuzzleFlashVfx->system()->Emit(m_ElementMuzzleFlashVfxEmitCount);
}

}  // namespace Kelvo
