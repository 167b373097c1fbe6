/*
 * Turns a projectile's impact into an explosion: Setup arms it before the throw, and DoDamage
 * replaces the direct hit.
 */
#include "game/mission/enemies/projectiles/DamagingProjectileBarrel.h"

#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/weapons/explosions/DamageExplosion.h"

namespace Kelvo {

KELVO_REGISTER(DamagingProjectileBarrel);

void DamagingProjectileBarrel::Awake() {
    DamagingProjectile::Awake();
    if (!m_Explosion) m_Explosion = GetComponent<DamageExplosion>();
}

void DamagingProjectileBarrel::Setup(float damage) {
    // Shots cannot break it in flight; Suicide lifts this on impact.
    if (destroyableObject()) destroyableObject()->isImmortal(true);
    if (m_Explosion) m_Explosion->damage = damage;
}

void DamagingProjectileBarrel::DoDamage(const Engine::Ref<Engine::Collider>& /*collider*/,
                                        Engine::Vector3 /*impactPoint*/, Engine::Ref<DestroyablePart> /*part*/) {
    Suicide();
    // The owner is still set here, since ReturnToPool clears it a frame later at the earliest.
    if (m_Explosion) m_Explosion->Explode(m_DamageOwner, ElementType::None, DamageInfo::Explosive);
    Hide(true);
}

}  // namespace Kelvo
