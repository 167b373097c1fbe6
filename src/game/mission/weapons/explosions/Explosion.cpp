/*
 * Carries out a blast from sound to particle, leaving the damage itself to derived classes. All
 * the `Explode` variants end in `ExplodeAtPlace`, which breaks glass, gathers living targets from
 * a physics sphere and then passes them to the virtual `DealDamage`. Feedback for the player
 * follows: camera shake by distance, vibration if the settings allow it, and the particle. Radius,
 * mask and shake values are read from the fields during the call, so they must be set beforehand.
 */
#include "game/mission/weapons/explosions/Explosion.h"

#include <algorithm>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/world/physics/Collider.h"
#include "engine/world/physics/Physics.h"
#include "framework/core/sound/SoundsManager.h"
#include "game/menu/chrome/KelvoVibrations.h"
#include "game/mission/camera/GameCamera.h"
#include "game/mission/effects/ParticlesSystem.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/DestroyablePart.h"
#include "game/mission/level/Glass.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/runtime/KelvoLayers.h"
#include "game/mission/weapons/IWeapon.h"
#include "game/start/settings/SettingsManager.h"

namespace Kelvo {

KELVO_REGISTER(Explosion);

void Explosion::Describe(Engine::Type<Explosion>& type) {
    type.Name("Kelvo::Explosion")
        .Base<Engine::Component>()
        .Field("explosionRadius", &Explosion::explosionRadius)
        .Field("shakeCoeficient", &Explosion::shakeCoeficient)
        .Field("shakeDuration", &Explosion::shakeDuration)
        .Field("hitMask", &Explosion::hitMask)
        .Field("explodeSound", &Explosion::explodeSound)
        .Field("particleName", &Explosion::particleName);
}

void Explosion::Construct(Engine::Ref<Tarnwick::Core::SoundsManager> sounds, Engine::Ref<PlayerController> player,
                          Engine::Ref<ParticlesSystem> particles,
                          Engine::Optional<Engine::Ref<SettingsManager>> settings) {
    m_SoundsManager = std::move(sounds);
    m_PlayerController = std::move(player);
    m_ParticleSystem = std::move(particles);
    // The settings are optional and may be empty, in which case the blast gives no vibration.
    m_SettingsManager = std::move(settings.value);
}

int Explosion::Explode(Engine::Ref<IGameEntity> damageFrom, ElementType damageElement, int32_t damageType) {
    return ExplodeAtPlace(transform().position(), std::move(damageFrom), damageElement, {}, damageType);
}

int Explosion::Explode(Engine::Ref<IWeapon> weapon, ElementType damageElement, int32_t damageType) {
    // The owner is fetched before the weapon is moved into the call below.
    auto owner = weapon ? weapon->owner() : Engine::Ref<IGameEntity>();
    return ExplodeAtPlace(transform().position(), std::move(owner), damageElement, std::move(weapon), damageType);
}

bool Explosion::BreakGlass(const Engine::Collider& collider, Engine::Vector3 position) {
    if (collider.gameObject().layer() != KelvoLayers::glass) return false;
    auto glass = collider.GetComponent<Glass>();
    if (glass) glass->DestroyGlass(collider.transform().position() - position);
    // True only if a `Glass` was found. A collider on the glass layer without one goes on to the
    // search for a destroyable object.
    return static_cast<bool>(glass);
}

int Explosion::ExplodeAtPlace(Engine::Vector3 position, Engine::Ref<IGameEntity> damageFrom, ElementType damageElement,
                              Engine::Ref<IWeapon> weapon, int32_t damageType) {
    if (m_SoundsManager && explodeSound) m_SoundsManager->PlayEffect(position, explodeSound, kSoundLayer);
    // Gather first and strike afterwards: a kill changes the scene's lists while the blast is being dealt. Each
    // object is struck once, through the last of its colliders the sphere met.
    struct Target {
        Engine::Ref<DestroyableObject> object;
        Engine::Ref<Engine::Collider> collider;
    };
    std::vector<Target> targets;
    for (const auto& collider :
         Engine::Physics::OverlapSphere(position, explosionRadius, hitMask, Engine::QueryTriggers::Ignore)) {
        if (!collider) continue;
        if (BreakGlass(*collider, position)) continue;
        auto part = collider->GetComponent<DestroyablePart>();
        // A part names its object directly; any other collider is matched to the nearest
        // destroyable object found through its parents.
        auto object = part ? part->destroyableObject() : collider->GetComponentInParent<DestroyableObject>();
        if (!object || !object->isAlive()) continue;
        // Keeps one entry per object: three colliders of the same object give one target, holding
        // the third collider, and add 1 to the result.
        auto same = std::find_if(targets.begin(), targets.end(), [&](const Target& t) { return t.object == object; });
        if (same != targets.end())
            same->collider = collider;
        else
            targets.push_back({object, collider});
    }
    // Life is checked again because an earlier strike in this loop can have killed a target that
    // was alive when gathered.
    for (const Target& target : targets)
        if (target.object && target.object->isAlive() && target.collider)
            DealDamage(target.object, *target.collider, position, damageFrom, 0, damageElement, weapon, damageType);
    if (m_PlayerController) CameraShakeDistance(glm::distance(m_PlayerController->transform().position(), position));
    if (m_SettingsManager && m_SettingsManager->data() && m_SettingsManager->data()->haptics())
        KelvoVibrations::SmallVibration();
    if (m_ParticleSystem && !particleName.empty()) m_ParticleSystem->ShowHitParticle(particleName, position);
    // Counts the gathered objects, including those that died before their turn or that
    // `DealDamage` spared. Broken panes are not counted.
    return static_cast<int>(targets.size());
}

void Explosion::CameraShake(float coefficient) {
    if (!m_PlayerController || !m_PlayerController->gameCamera()) return;
    // The fixed 0.2 scales every blast: a `shakeCoeficient` of 1 at a share of 0.5 asks the camera
    // for 0.1.
    m_PlayerController->gameCamera()->ShakeCameraExplosion(shakeCoeficient * 0.2f * coefficient, shakeDuration);
}

float Explosion::ShakeCoefficient(float distance, float reach) {
    // Falls off with the square of the distance, and `reach` is itself a squared distance. For a
    // reach of 50, 5 metres gives 25 and full shake, while 10 metres gives 50/100, or 0.5. The
    // division happens only beyond the reach, so distance 0 does not divide by zero.
    const float squared = distance * distance;
    return squared > reach ? reach / squared : 1.0f;
}

void Explosion::CameraShakeDistance(float distance) { CameraShake(ShakeCoefficient(distance, 50)); }

DamageInfo Explosion::HitRecord(const DestroyableObject& object, const Engine::Collider& collider,
                                Engine::Vector3 explosionPosition, const Engine::Ref<IGameEntity>& damageFrom,
                                int nrOfDamaged, ElementType damageElement, int32_t damageType) {
    const Engine::Vector3 away = object.transform().position() - explosionPosition;
    const Engine::Vector3 nearest = collider.ClosestPoint(explosionPosition);
    DamageInfo hit;
    // Normalising a zero vector would give NaN, so an object at the blast's very centre is pushed
    // straight up. Otherwise the upward part is added to a unit direction: an object level with
    // the blast along x gets (1.15, 1.15, 0), whatever its distance.
    hit.force =
        ((glm::length(away) > 1e-6f ? glm::normalize(away) : Engine::Vector3(0)) + Engine::Vector3(0, 1, 0)) * 1.15f;
    hit.hitPosition = nearest;
    hit.normal = nearest - explosionPosition;
    hit.isAOE = true;
    hit.type = damageType;
    hit.elementType = damageElement;
    hit.damageFrom = damageFrom;
    hit.nrOfDamages = nrOfDamaged;
    return hit;
}

}  // namespace Kelvo
