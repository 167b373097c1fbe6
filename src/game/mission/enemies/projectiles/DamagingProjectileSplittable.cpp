/*
 * Breaks a dying projectile into flying pieces and, for the bottle, leaves a fire behind. Awake
 * records where each piece rests, OnDeath shows the pieces and throws them outward from those
 * recorded places, and Reset hides them and puts them back for another flight. The molotov runs
 * these steps first, then moves its fire out of the bottle on death and back in on reset.
 */
#include "game/mission/enemies/projectiles/DamagingProjectileSplittable.h"

#include "engine/core/Quaternions.h"
#include "engine/scene/GameObject.h"
#include "engine/world/physics/Rigidbody.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/hazards/FireController.h"

namespace Kelvo {

KELVO_REGISTER(DamagingProjectileSplittable);
KELVO_REGISTER(DamagingProjectileMolotov);

void DamagingProjectileSplittable::Describe(Engine::Type<DamagingProjectileSplittable>& type) {
    type.Name("Kelvo::DamagingProjectileSplittable")
        .Base<DamagingProjectile>()
        .Field("splits", &DamagingProjectileSplittable::m_Splits)
        .Field("splitInheritedVelocity", &DamagingProjectileSplittable::m_SplitInheritedVelocity)
        .Field("splitSeparationVelocity", &DamagingProjectileSplittable::m_SplitSeparationVelocity);
}

void DamagingProjectileSplittable::Awake() {
    DamagingProjectile::Awake();
    if (!m_Splits) return;
    // The poses are read before a break can move the pieces, because Reset and OnDeath both rely
    // on them.
    for (const auto& body : m_Splits->transform().GetComponentsInChildren<Engine::Rigidbody>(true))
        m_SplitInitialPositions.push_back({body, body->transform().localPosition(), body->transform().localRotation()});
}

void DamagingProjectileSplittable::Reset() {
    DamagingProjectile::Reset();
    if (m_Splits) m_Splits->SetActive(false);
    for (const auto& piece : m_SplitInitialPositions) {
        piece.rigidbody->SetVelocity(Engine::Vector3(0));
        piece.rigidbody->transform().SetLocalPosition(piece.localPosition);
        piece.rigidbody->transform().SetLocalRotation(piece.localRotation);
    }
}

void DamagingProjectileSplittable::OnDeath() {
    DamagingProjectile::OnDeath();
    if (!m_Splits) return;
    m_Splits->SetActive(true);
    for (const auto& piece : m_SplitInitialPositions) {
        const float length = glm::length(piece.localPosition);
        // A piece resting at its parent's origin has no outward direction; zero avoids dividing by
        // its length, and it keeps only the inherited velocity.
        const Engine::Vector3 outward = length > 1e-5f ? piece.localPosition / length : Engine::Vector3(0);
        // With the default factors 1 and 5, an m_Velocity of (10, 0, 0) and a piece at (0, 0, 2)
        // give (10, 0, 5).
        piece.rigidbody->SetVelocity(m_Velocity * m_SplitInheritedVelocity + outward * m_SplitSeparationVelocity);
    }
}

void DamagingProjectileMolotov::Describe(Engine::Type<DamagingProjectileMolotov>& type) {
    type.Name("Kelvo::DamagingProjectileMolotov")
        .Base<DamagingProjectileSplittable>()
        .Field("fire", &DamagingProjectileMolotov::m_Fire)
        .Field("fireDamagePerSecond", &DamagingProjectileMolotov::fireDamagePerSecond)
        .Field("fireDuration", &DamagingProjectileMolotov::fireDuration)
        .Field("fireRadius", &DamagingProjectileMolotov::fireRadius);
}

void DamagingProjectileMolotov::Reset() {
    DamagingProjectileSplittable::Reset();
    if (!m_Fire) return;
    m_Fire->gameObject().SetActive(false);
    // Takes back the fire that OnDeath detached. The parent is set first because the local pose
    // below is relative to it.
    m_Fire->transform().SetParent(&transform(), false);
    m_Fire->transform().SetLocalPosition(Engine::Vector3(0));
    m_Fire->transform().SetLocalRotation(Engine::Quaternion(1, 0, 0, 0));
}

void DamagingProjectileMolotov::OnDeath() {
    DamagingProjectileSplittable::OnDeath();
    if (!m_Fire) return;
    // Detached, the fire stops following the bottle. Its world position has to survive this, since
    // Spawn is given that position below.
    m_Fire->transform().SetParent(nullptr, true);
    m_Fire->transform().SetRotation(Engine::Quaternion(1, 0, 0, 0));
    m_Fire->gameObject().SetActive(true);
    m_Fire->Spawn(m_DamageOwner, m_Fire->transform().position(), fireDamagePerSecond, fireRadius, fireDuration,
                  ElementType::None);
}

bool DamagingProjectileMolotov::canBePooled() const {
    // A bottle still alive is still among the mission's combatants; pooled then, it would stay a target.
    const bool dead = !destroyableObject() || !destroyableObject()->isAlive();
    // A Reset during the burn would switch the fire off and pull it back into the bottle, so reuse
    // waits for it.
    return dead && (!m_Fire || !m_Fire->isActiveAndEnabled());
}

}  // namespace Kelvo
