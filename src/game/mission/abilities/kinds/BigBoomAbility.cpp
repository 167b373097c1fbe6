/*
 * Picks a spot and drops a pooled missile on it from above. Init copies the ability's values into
 * one MissileSetup that is used for every bomb, and DoAbility starts the hands animation and the
 * delayed routine that ends in SpawnBomb. SpawnBomb takes from ChooseDropPoint both the place and
 * a height that serves only for the smoke rate. FindClearSpot, ShortOfObstacle and TrailRate do
 * the geometry from their arguments alone, without touching the ability's state.
 */
#include "game/mission/abilities/kinds/BigBoomAbility.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/world/physics/Collider.h"
#include "engine/world/physics/Physics.h"
#include "game/mission/abilities/AbilityAnimations.h"
#include "game/mission/camera/GameCamera.h"
#include "game/mission/effects/ParticlesSystem.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/runtime/KelvoLayers.h"
#include "game/mission/runtime/KelvoPool.h"
#include "game/mission/targeting/AlienTargeting.h"
#include "game/mission/targeting/TargetCluster.h"
#include "game/mission/targeting/ZombieDetector.h"
#include "game/mission/weapons/EmptyWeapon.h"
#include "game/mission/weapons/ammo/Missile.h"
#include "game/model/heroes/Hero.h"

namespace Kelvo {

KELVO_REGISTER(BigBoomAbility);

namespace {

// A sphere of radius 0.25 is cast instead of a thin ray, so an opening narrower than half a metre
// counts as closed.
std::optional<Engine::PhysicsHit> CastDown(Engine::Vector3 from) {
    return Engine::Physics::SphereCast(from, 0.25f, Engine::Vector3(0, -1, 0), 500, BigBoomAbility::kDropMask,
                                       Engine::QueryTriggers::Ignore);
}

}  // namespace

Engine::Vector3 BigBoomAbility::FindClearSpot(Engine::Vector3 target, Engine::Vector3 camera, Engine::Vector3 forward,
                                              const GroundProbe& ground) {
    // The point of the camera's line nearest the target, given a `forward` of length 1. With the
    // camera at the origin looking along z and the target at (6, 0, 10), it is (0, 0, 10) and the
    // gap is 6.
    const Engine::Vector3 line = camera + forward * glm::dot(target - camera, forward);
    const Engine::Vector3 way = line - target;
    const float gap = glm::length(way);
    // A target already on the line has no direction to slide in; the zero vector avoids dividing
    // by nothing, and the loop then ends on its first pass with the target itself.
    const Engine::Vector3 unit = gap > 0.00001f ? way / gap : Engine::Vector3(0);
    float step = 1;
    Engine::Vector3 candidate = target;
    while (true) {
        // Doubled before use, so the first try is 2 m out. With a gap of 6 the tries are 2, 4 and
        // then 8 cut to 6.
        step *= 2;
        candidate = target + unit * std::min(step, gap);
        // Reaching the line ends the search without a probe, which also guarantees that the loop
        // ends however the ground answers.
        if (step >= gap) break;
        const auto height = ground(candidate);
        // Heights count both ways: for a target at height 1, a roof at 6 sends the search on,
        // while ground at 0 or a ledge at 4 ends it.
        if (!height || std::abs(*height - target.y) <= 3) break;
    }
    return candidate;
}

Engine::Vector3 BigBoomAbility::ShortOfObstacle(Engine::Vector3 camera, Engine::Vector3 ahead,
                                                std::optional<float> hitDistance) {
    if (!hitDistance) return ahead;
    const float length = glm::length(ahead - camera);
    const Engine::Vector3 direction = length > 1e-6f ? (ahead - camera) / length : Engine::Vector3(0, 0, 1);
    // Keeps 2.5 m off a far obstacle but gives up no more than 30% of the way to a near one, so
    // the point never falls behind the camera. A hit at 20 gives 17.5, a hit at 5 gives 3.5 and a
    // hit at 1 gives 0.7.
    return camera + direction * std::max(*hitDistance - 2.5f, 0.7f * *hitDistance);
}

float BigBoomAbility::TrailRate(float height, float fallSpeed) {
    // A longer fall gets a thinner trail: height 20 at fall speed 20 gives 100 / 15, about 6.7.
    // Height 3 at the same speed would make the divisor -2, so the floor of 0.5 applies and the
    // rate is 200.
    return 100.0f / std::max(height - 0.25f * fallSpeed, kLeastRateDivisor);
}

void BigBoomAbility::Init(Engine::Ref<AbilityReferenceHolder> referenceHolder, Engine::Ref<IAbilityItem> abilityItem,
                          Engine::Ref<Hero> abilityOwner) {
    DamageAbility::Init(referenceHolder, abilityItem, abilityOwner);
    // Has to come before the missile setup is filled, since most of its values are read from
    // m_AbilitySetup.
    m_AbilitySetup = RequireAbilitySetup<BigBoomSetup>(abilityItem->abilitySetup());
    m_Pool = referenceHolder->mainPool;
    m_Player = referenceHolder->player;
    m_Camera = referenceHolder->gameCamera;
    m_AlienTargeting = referenceHolder->alienTargeting;
    m_ParticlesSystem = referenceHolder->particleSystem;
    m_MissileSetup = Engine::New<MissileSetup>();
    m_MissileSetup->damage = damage;
    m_MissileSetup->criticalChance = 0;
    m_MissileSetup->castObjectsLayerMask = 0x44000000;
    m_MissileSetup->speedModifier = m_AbilitySetup->fallSpeed;
    m_MissileSetup->explosionRadius = m_AbilitySetup->explosionRadius;
    m_MissileSetup->cameraShakeStrength = m_AbilitySetup->explosionShakeStrength;
    m_MissileSetup->cameraShakeDuration = m_AbilitySetup->explosionShakeDuration;
    m_MissileSetup->scale = Engine::Vector3(1, 1, 1) * m_AbilitySetup->scale;
    m_MissileSetup->elementType = abilityOwner ? abilityOwner->damageType() : ElementType::None;
}

Engine::Task<> BigBoomAbility::LoadResourcesAsync() {
    co_await m_Pool->AddPoolOf(m_AbilitySetup->abilityAnimationPrefab, 0);
}

bool BigBoomAbility::CanBeUsedByAutoPlay() {
    return AtLeastOneZombieIsVisible() && m_AlienTargeting && m_AlienTargeting->aliens().size() > 4;
}

void BigBoomAbility::DoAbility() {
    auto hands = StartRoutine(abilityAnimations().RunMobilePhoneAnimation(
        m_AbilitySetup, owner() ? owner()->abilityItem().gameSpriteLook() : std::string()));
    StartRoutine(StartAbilityWithDelay(hands));
}

Engine::Task<> BigBoomAbility::StartAbilityWithDelay(Engine::Routine hands) {
    if (!co_await PostponeAnimation(hands)) co_return;
    PlayActivationSoundEffect();
    SpawnBomb();
}

std::pair<Engine::Vector3, float> BigBoomAbility::ChooseDropPoint() {
    RecalculateFireAngle(*m_Camera);
    const Engine::Transform& view = m_Camera->transform();
    const Engine::Vector3 camera = view.position();

    std::vector<Engine::Vector3> near;
    // Without a player or detector the list stays empty and the choice moves on to the groups.
    if (m_Player && m_Player->zombieDetector())
        for (const auto& entity : m_Player->zombieDetector()->GetEnemiesWithinRange(m_DangerDistance))
            if (auto body = entity ? entity->destroyableObject() : Engine::Ref<DestroyableObject>())
                near.push_back(body->GetCenterPosition());
    // The crowd must exceed the limit: with m_DangerEnemyCount at 3 it takes four bodies. For a
    // limit of 0 or more this also keeps the division below off an empty list.
    if (static_cast<int>(near.size()) > m_DangerEnemyCount) {
        Engine::Vector3 sum(0);
        for (const auto& point : near) sum += point;
        return {sum / static_cast<float>(near.size()), camera.y + m_SpawnHeight};
    }

    auto groups = m_AlienTargeting->GetTargetGroups(view, 3, m_FireAngle, true);
    if (groups.empty()) groups = m_AlienTargeting->GetTargetGroups(view, 3, m_FireAngle, false);
    if (!groups.empty()) {
        size_t best = 0;
        for (size_t k = 1; k < groups.size(); ++k)
            if (groups[k]->clusteredObjects().size() > groups[best]->clusteredObjects().size()) best = k;
        // Aims at a real member, because the middle of a spread group can be empty ground; the
        // centre is only the fallback.
        auto member = groups[best]->GetNearestToCenter();
        const Engine::Vector3 target = member ? member->GetCenterPosition() : groups[best]->center();
        const float height = camera.y + m_SpawnHeight - target.y;
        // Looks down the column the bomb would fall through. Meeting nothing, or an enemy first,
        // means the way is open and the target is used as it is.
        auto over = CastDown(target + Engine::Vector3(0, m_SpawnHeight, 0));
        if (over && over->collider && over->collider->gameObject().layer() != KelvoLayers::destroyableObjects) {
            // Something stands over the group: a roof, a bridge. Slide towards the camera's line to open sky.
            const auto ground = [](Engine::Vector3 point) -> std::optional<float> {
                // Probes from the same height above the point as SpawnBomb releases from, so the
                // column tested is the one the bomb will take.
                auto hit = CastDown(point + Engine::Vector3(0, m_SpawnHeight, 0));
                return hit ? std::optional<float>(hit->point.y) : std::nullopt;
            };
            return {FindClearSpot(target, camera, transform().forward(), ground), height};
        }
        return {target, height};
    }

    const Engine::Vector3 ahead = camera + view.forward() * m_MaximalBombDistance;
    const float length = glm::length(ahead - camera);
    const Engine::Vector3 direction = length > 1e-6f ? (ahead - camera) / length : view.forward();
    auto hit = Engine::Physics::SphereCast(camera + Engine::Vector3(0, 3, 0), 0.25f, direction, length, kDropMask,
                                           Engine::QueryTriggers::Ignore);
    return {ShortOfObstacle(camera, ahead, hit ? std::optional<float>(hit->distance) : std::nullopt),
            camera.y + m_SpawnHeight};
}

void BigBoomAbility::SpawnBomb() {
    const auto [drop, height] = ChooseDropPoint();
    auto bomb = m_Pool->Rent<Missile>(std::string(kPoolName));
    if (!bomb) return;
    if (m_AbilitySetup->colorByElement) {
        // Hooked up before Fire, so that the handler is in place whenever the missile completes.
        bomb->completed.Add(this, &BigBoomAbility::AddElementParticleOnExplosion);
        bomb->ModifyTrailColor(m_AbilitySetup->elementColor);
    }
    bomb->transform().SetRotation(Engine::Quaternions::Euler(90, 0, 0));
    const Engine::Vector3 release = drop + Engine::Vector3(0, m_SpawnHeight, 0);
    // Set on every rental, because a pooled missile may still hold the rates of its last use.
    bomb->playerDamageRate = 0;
    bomb->alienDamageRate = 1;
    auto weapon = Engine::New<EmptyWeapon>(Engine::Ref<IGameEntity>(static_cast<IGameEntity*>(this)));
    // The aim point lies straight below the release point, so only its direction matters here: the
    // bomb falls vertically onto the drop point.
    bomb->Fire(weapon, release, release - Engine::Vector3(0, 128, 0), m_MissileSetup);
    bomb->gameObject().SetActive(true);
    bomb->ModifySmokeTrailSize(m_AbilitySetup->scale);
    bomb->ModifySmokeTrailRate(TrailRate(height, m_AbilitySetup->fallSpeed));
}

void BigBoomAbility::AddElementParticleOnExplosion(Missile* missile) {
    if (!missile) return;
    if (m_ParticlesSystem && !m_AbilitySetup->particleName.empty())
        m_ParticlesSystem->ShowParticle(m_AbilitySetup->particleName, missile->transform(),
                                        missile->transform().rotation());
    // The missile can be rented again, and a handler left on it would show this ability's particle
    // once more at a later explosion. It is removed even when no particle was shown.
    missile->completed.Remove(this, &BigBoomAbility::AddElementParticleOnExplosion);
}

}  // namespace Kelvo
