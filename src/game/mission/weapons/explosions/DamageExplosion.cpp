#include "game/mission/weapons/explosions/DamageExplosion.h"

#include <algorithm>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/world/physics/Collider.h"
#include "engine/world/physics/Physics.h"
#include "framework/core/sound/SoundsManager.h"
#include "game/menu/chrome/KelvoVibrations.h"
#include "game/mission/camera/GameCamera.h"
#include "game/mission/effects/ParticlesSystem.h"
#include "game/mission/enemies/DamageInfo.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/DestroyablePart.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/weapons/ammo/ThrownSetups.h"
#include "game/start/settings/SettingsManager.h"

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
                                Engine::Ref<ParticlesSystem> particles,
                                Engine::Optional<Engine::Ref<SettingsManager>> settings) {
    m_Sounds = std::move(sounds);
    m_Player = std::move(player);
    m_Particles = std::move(particles);
    m_SettingsManager = std::move(settings.value);
}

float DamageExplosion::DamageFactor(GameFaction sourceSide, GameFaction targetSide, float relativeDistance) const {
    const float rate = sourceSide == targetSide ? friendlyDamageRate : opponentDamageRate;
    const float band = relativeDistance <= damageRangeFull ? 1.0f : relativeDistance <= damageRangeHalf ? 0.5f : 0.25f;
    return rate * band;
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

int DamageExplosion::ExplodeAtPlace(Engine::Vector3 position, Engine::Ref<IGameEntity> damageFrom,
                                    ElementType damageElement, int32_t damageType) {
    if (m_Sounds && explodeSound) m_Sounds->PlayEffect(position, explodeSound, kSoundLayer);
    const GameFaction sourceSide = damageFrom ? damageFrom->gameFaction() : GameFaction::None;
    // Gather first and strike afterwards: a kill changes the scene's lists while the blast is being dealt. Each
    // object is struck once, through the last of its colliders the sphere met.
    struct Target {
        Engine::Ref<DestroyableObject> object;
        Engine::Ref<Engine::Collider> collider;
    };
    std::vector<Target> targets;
    for (const auto& collider : Engine::Physics::OverlapSphere(position, explosionRadius, hitMask)) {
        if (!collider) continue;
        auto part = collider->GetComponent<DestroyablePart>();
        auto object = part ? part->destroyableObject() : collider->GetComponentInParent<DestroyableObject>();
        if (!object || !object->isAlive()) continue;
        auto same = std::find_if(targets.begin(), targets.end(), [&](const Target& t) { return t.object == object; });
        if (same != targets.end())
            same->collider = collider;
        else
            targets.push_back({object, collider});
    }
    for (const Target& target : targets) {
        if (!target.object || !target.object->isAlive() || !target.collider) continue;
        const auto& owner = target.object->owner();
        const Engine::Vector3 nearest = target.collider->ClosestPoint(position);
        const float relative = explosionRadius > 0 ? glm::distance(nearest, position) / explosionRadius : 0;
        const float amount =
            damage * DamageFactor(sourceSide, owner ? owner->gameFaction() : GameFaction::None, relative);
        if (amount <= 0) continue;
        auto part = target.collider->GetComponent<DestroyablePart>();
        if (!part && !target.object->destroyableParts().empty()) part = target.object->destroyableParts().front();
        const Engine::Vector3 away = target.object->transform().position() - position;
        DamageInfo hit;
        hit.damageAmount = amount;
        hit.force =
            ((glm::length(away) > 1e-6f ? glm::normalize(away) : Engine::Vector3(0)) + Engine::Vector3(0, 1, 0)) *
            1.15f;
        hit.hitPosition = nearest;
        hit.normal = nearest - position;
        hit.isAOE = true;
        hit.type = damageType;
        hit.elementType = damageElement;
        hit.part = part;
        hit.damageFrom = damageFrom;
        target.object->DoDamage(hit);
    }
    if (m_Player && m_Player->gameCamera() && cameraShakeStrength > 0) {
        const float away = glm::distance(m_Player->transform().position(), position);
        // The camera's springs take small forces: a blast at the player's feet jolts it by a few centimetres.
        const float impact = kShakeScale * cameraShakeStrength * std::clamp(1.0f - away / 40.0f, 0.0f, 1.0f);
        if (impact > 0) m_Player->gameCamera()->ShakeCameraExplosion(impact, cameraShakeDuration);
    }
    if (m_SettingsManager && m_SettingsManager->data() && m_SettingsManager->data()->haptics())
        KelvoVibrations::SmallVibration();
    if (m_Particles && !particleName.empty()) m_Particles->ShowHitParticle(particleName, position);
    return static_cast<int>(targets.size());
}

}  // namespace Kelvo
