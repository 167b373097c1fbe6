#include "game/mission/weapons/explosions/DamageExplosion.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/world/physics/Collider.h"
#include "engine/world/physics/Physics.h"
#include "framework/core/sound/SoundsManager.h"
#include "game/mission/camera/GameCamera.h"
#include "game/mission/effects/ParticlesSystem.h"
#include "game/mission/enemies/DamageInfo.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/DestroyablePart.h"
#include "game/mission/level/Glass.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/runtime/KelvoLayers.h"
#include "game/mission/weapons/ammo/ThrownSetups.h"

namespace Kelvo {

KELVO_REGISTER(DamageExplosion);

void DamageExplosion::Describe(Engine::Type<DamageExplosion>& type) {
    type.Name("Kelvo::DamageExplosion")
        .Base<Engine::Component>()
        .Field("damage", &DamageExplosion::damage)
        .Field("explosionRadius", &DamageExplosion::explosionRadius)
        .Field("friendlyDamageRate", &DamageExplosion::friendlyDamageRate)
        .Field("opponentDamageRate", &DamageExplosion::opponentDamageRate)
        .Field("hitMask", &DamageExplosion::hitMask)
        .Field("cameraShakeStrength", &DamageExplosion::cameraShakeStrength)
        .Field("cameraShakeDuration", &DamageExplosion::cameraShakeDuration)
        .Field("particleName", &DamageExplosion::particleName)
        .Field("explodeSound", &DamageExplosion::explodeSound);
}

void DamageExplosion::Construct(Engine::Ref<Tarnwick::Core::SoundsManager> sounds, Engine::Ref<PlayerController> player,
                                Engine::Ref<ParticlesSystem> particles) {
    m_Sounds = std::move(sounds);
    m_Player = std::move(player);
    m_Particles = std::move(particles);
}

int DamageExplosion::Explode(Engine::Ref<IGameEntity> damageFrom, ElementType damageElement, int32_t damageType) {
    return ExplodeAtPlace(transform().position(), std::move(damageFrom), damageElement, damageType);
}

void DamageExplosion::ExplodeAs(const ExplosiveAmmoSetup& setup, float blastDamage, Engine::Vector3 position,
                                Engine::Ref<IGameEntity> damageFrom) {
    damage = blastDamage;
    explosionRadius = setup.explosionRadius;
    cameraShakeStrength = setup.cameraShakeStrength;
    cameraShakeDuration = setup.cameraShakeDuration;
    ExplodeAtPlace(position, std::move(damageFrom), setup.elementType, DamageInfo::Explosive);
}

bool DamageExplosion::BreakGlass(const Engine::Collider& collider, Engine::Vector3 position) {
    if (collider.gameObject().layer() != KelvoLayers::glass) return false;
    auto glass = collider.GetComponent<Glass>();
    if (glass) glass->DestroyGlass(collider.transform().position() - position);
    return static_cast<bool>(glass);
}

int DamageExplosion::ExplodeAtPlace(Engine::Vector3 position, Engine::Ref<IGameEntity> damageFrom,
                                    ElementType damageElement, int32_t damageType) {
    if (m_Sounds && explodeSound) m_Sounds->PlayEffect(position, explodeSound);
    const GameFaction sourceSide = damageFrom ? damageFrom->gameFaction() : GameFaction::None;
    // Gather first and strike afterwards: a kill changes the scene's lists while the blast is being dealt.
    struct Target {
        Engine::Ref<DestroyableObject> object;
        Engine::Ref<DestroyablePart> part;
        float distance;
    };
    std::vector<Target> targets;
    std::unordered_set<const DestroyableObject*> seen;
    for (const auto& collider : Engine::Physics::OverlapSphere(position, explosionRadius, hitMask)) {
        if (!collider) continue;
        if (BreakGlass(*collider, position)) continue;
        auto part = collider->GetComponent<DestroyablePart>();
        auto object = part ? part->destroyableObject() : collider->GetComponentInParent<DestroyableObject>();
        if (!object || !object->isAlive() || !seen.insert(object.get()).second) continue;
        targets.push_back({object, part, glm::distance(collider->ClosestPoint(position), position)});
    }
    for (const Target& target : targets) {
        if (!target.object || !target.object->isAlive()) continue;
        const auto& owner = target.object->owner();
        const bool sameSide = owner && owner->gameFaction() == sourceSide;
        const float fraction = explosionRadius > 0 ? target.distance / explosionRadius : 0;
        const float falloff = fraction <= damageRangeFull ? 1.0f : fraction <= damageRangeHalf ? 0.5f : 0.25f;
        const float amount = damage * (sameSide ? friendlyDamageRate : opponentDamageRate) * falloff;
        if (amount <= 0) continue;
        DamageInfo hit;
        hit.damageAmount = amount;
        hit.hitPosition = target.part ? target.part->GetCenterPoint() : target.object->GetCenterPosition();
        hit.isAOE = true;
        hit.type = damageType;
        hit.elementType = damageElement;
        hit.part = target.part;
        hit.damageFrom = damageFrom;
        target.object->DoDamage(hit);
    }
    if (m_Player && m_Player->gameCamera() && cameraShakeStrength > 0) {
        const float away = glm::distance(m_Player->transform().position(), position);
        // The camera's springs take small forces: a blast at the player's feet jolts it by a few centimetres.
        const float impact = kShakeScale * cameraShakeStrength * std::clamp(1.0f - away / 40.0f, 0.0f, 1.0f);
        if (impact > 0) m_Player->gameCamera()->ShakeCameraExplosion(impact, cameraShakeDuration);
    }
    if (m_Particles && !particleName.empty()) m_Particles->ShowHitParticle(particleName, position);
    return static_cast<int>(targets.size());
}

}  // namespace Kelvo
