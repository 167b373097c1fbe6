/*
 * Fires a set number of missiles from beside the camera, either one after another at a single
 * target or all at once, spread over groups of enemies. Init builds one missile setup that the
 * shots share and must run before the ability is used. After the phone animation, FireMissiles
 * picks the starting side and then either runs the timed barrage itself or hands over to
 * FireSalvo. Both get posed missiles from Place and enter them in m_Missiles through KeepTrack.
 * OnMissileCompleted takes them out again and stops the activation sound after the last one.
 */
#include "game/mission/abilities/kinds/RocketAbility.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/StableSort.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "game/mission/abilities/AbilityAnimations.h"
#include "game/mission/camera/GameCamera.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/runtime/KelvoPool.h"
#include "game/mission/targeting/AlienTargeting.h"
#include "game/mission/targeting/TargetCluster.h"
#include "game/mission/targeting/ZombieDetector.h"
#include "game/mission/weapons/EmptyWeapon.h"
#include "game/mission/weapons/ammo/Missile.h"
#include "game/model/heroes/Hero.h"
#include "game/modes/missions/IMission.h"
#include "game/start/missionrun/KelvoGameManager.h"

namespace Kelvo {

KELVO_REGISTER(RocketAbility);

namespace {

// A group's centre can lie in the empty space between its members, so the aim goes to the member
// closest to it. The bare centre serves only when there is no such member.
Engine::Vector3 MemberCentre(const TargetCluster& group) {
    auto member = group.GetNearestToCenter();
    return member ? member->GetCenterPosition() : group.center();
}

/// The group with the most members; the first of equal ones.
const Engine::Ref<TargetCluster>& Largest(const std::vector<Engine::Ref<TargetCluster>>& groups) {
    // Index 0 is taken as present, so groups must not be empty; FireSalvo returns before the call
    // when it has none.
    size_t best = 0;
    for (size_t k = 1; k < groups.size(); ++k)
        if (groups[k]->clusteredObjects().size() > groups[best]->clusteredObjects().size()) best = k;
    return groups[best];
}

}  // namespace

// The side flips with each missile. With startSide 0, missiles 0, 1 and 2 get a positive, a
// negative and a positive x offset; with startSide 1 the signs are reversed. Height and depth stay
// the same.
Engine::Vector3 RocketAbility::LaunchOffset(int startSide, int index) {
    const float side = (startSide + index) % 2 == 0 ? 1.0f : -1.0f;
    return Engine::Vector3(m_SpawnOffset.x * side, m_SpawnOffset.y, m_SpawnOffset.z);
}

// Missiles go in pairs, and the first pair flies straight. With an angle of 10, indices 0 to 5
// turn by 0, 0, 10, -10, 20 and -20 degrees. The two straight ones still start apart, because
// LaunchOffset puts them on opposite sides.
float RocketAbility::FanTurn(float angle, int index) {
    const float side = index % 2 == 0 ? 1.0f : -1.0f;
    return side * angle * static_cast<float>(index / 2);
}

// The rate falls as the way gets longer: a distance of 50, if above the floor, gives 2. Shorter
// distances than kLeastRateDistance count as that distance, which keeps the rate bounded for a
// target right at the launch point.
float RocketAbility::TrailRate(float distance) { return 100.0f / std::max(distance, kLeastRateDistance); }

void RocketAbility::Init(Engine::Ref<AbilityReferenceHolder> referenceHolder, Engine::Ref<IAbilityItem> abilityItem,
                         Engine::Ref<Hero> abilityOwner) {
    DamageAbility::Init(referenceHolder, abilityItem, abilityOwner);
    m_AbilitySetup = RequireAbilitySetup<RocketAbilitySetup>(abilityItem->abilitySetup());
    m_Pool = referenceHolder->mainPool;
    m_Player = referenceHolder->player;
    m_Camera = referenceHolder->gameCamera;
    m_AlienTargeting = referenceHolder->alienTargeting;
    m_Mission = referenceHolder->gameManager ? referenceHolder->gameManager->mission() : Engine::Ref<IMission>();

    m_ForcedStartSide = -1;
    // The cap keeps the fan in front of the camera: the outermost missile turns by less than 90
    // degrees for whatever number of rockets. Eight rockets give at most 180 / 12 = 15 degrees a
    // step, and the last pair, three steps out, turns by 45.
    m_Angle = std::min(m_Angle, 180.0f / static_cast<float>(m_AbilitySetup->rocketsAmount + 4));
    m_Scale = Engine::Vector3(1, 1, 1) * m_AbilitySetup->scale;
    // A wing hero's volleys always begin on its own side of the view; the leader's on either.
    if (m_Mission && owner()) {
        if (m_Mission->wingMan1() == owner())
            m_ForcedStartSide = 0;
        else if (m_Mission->wingMan2() == owner())
            m_ForcedStartSide = 1;
    }
    if (m_Camera) RecalculateFireAngle(*m_Camera);

    m_MissileSetup = Engine::New<MissileSetup>();
    // The damage is taken over once, here. A later change to the ability's own damage does not by
    // itself reach this record.
    m_MissileSetup->damage = damage;
    m_MissileSetup->criticalChance = 0;
    m_MissileSetup->castObjectsLayerMask = 0x44000000;
    m_MissileSetup->speedModifier = m_AbilitySetup->missleSpeedCoef;
    m_MissileSetup->explosionRadius = m_AbilitySetup->explosionRadius;
    m_MissileSetup->cameraShakeStrength = m_AbilitySetup->explosionShakeStrength;
    m_MissileSetup->cameraShakeDuration = m_AbilitySetup->explosionShakeDuration;
    m_MissileSetup->flightRotationSpeed = m_AbilitySetup->eulerRotationSpeed;
    m_MissileSetup->scale = m_Scale;
    m_MissileSetup->elementType = abilityOwner ? abilityOwner->damageType() : ElementType::None;
}

Engine::Task<> RocketAbility::LoadResourcesAsync() {
    co_await m_Pool->AddPoolOf(m_AbilitySetup->abilityAnimationPrefab, 0);
}

// Besides a visible enemy, the targeting must hold at least six.
bool RocketAbility::CanBeUsedByAutoPlay() {
    return AtLeastOneZombieIsVisible() && m_AlienTargeting && m_AlienTargeting->aliens().size() > 5;
}

void RocketAbility::DoAbility() {
    auto hands = StartRoutine(abilityAnimations().RunMobilePhoneAnimation(
        m_AbilitySetup, owner() ? owner()->abilityItem().gameSpriteLook() : std::string()));
    StartRoutine(StartAbilityWithDelay(hands));
}

Engine::Task<> RocketAbility::StartAbilityWithDelay(Engine::Routine hands) {
    if (!co_await PostponeAnimation(hands)) co_return;
    // The sound waits for the hands, so a use that ends in the line above makes none.
    PlayActivationSoundEffect();
    StartRoutine(FireMissiles());
}

// Gives back a missile that is posed and active but not yet fired, or null when the pool has none,
// which callers must skip. Its forward direction matters later: shots without a target fly along
// it, and FireSalvo sorts by it.
Engine::Ref<Missile> RocketAbility::Place(int startSide, int index, float fanTurn) {
    auto missile = m_Pool->Rent<Missile>();
    if (!missile) return {};
    const Engine::Transform& view = m_Camera->transform();
    // The turn is about the world's vertical axis, so the missiles of a fan keep the camera's
    // pitch.
    const Engine::Vector3 facing =
        Engine::Quaternions::AngleAxis(fanTurn, Engine::Vector3(0, 1, 0)) * m_Camera->forward();
    missile->transform().SetPosition(view.position() + view.rotation() * LaunchOffset(startSide, index));
    missile->transform().SetRotation(Engine::Quaternions::LookRotation(facing));
    missile->gameObject().SetActive(true);
    // Set on each rental, because a pooled missile may have served another use before.
    missile->playerDamageRate = 0;
    missile->alienDamageRate = 1;
    return missile;
}

Engine::Task<> RocketAbility::FireMissiles() {
    // The camera may have changed since Init, so the angle is worked out again before the search
    // for targets.
    RecalculateFireAngle(*m_Camera);
    // -1 stands for no forced side; the side is then drawn at random, with even chances.
    const int startSide =
        m_ForcedStartSide != -1 ? m_ForcedStartSide : (Engine::Random::Shared().value() < 0.5f ? 1 : 0);
    // Missiles of an earlier use that are still flying drop out of the list here and no longer
    // count towards keeping the sound on.
    m_Missiles.clear();
    // A weapon record of this use only: it credits the hits to the ability.
    const Engine::Ref<IWeapon> weapon =
        Engine::New<EmptyWeapon>(Engine::Ref<IGameEntity>(static_cast<IGameEntity*>(this)));
    if (!m_AbilitySetup->barrage) {
        FireSalvo(startSide, weapon);
        co_return;
    }
    const Engine::Vector3 shootPoint = m_Camera->transform().position();
    // The target is picked once for the whole barrage, while Place reads the camera anew for each
    // missile.
    auto target = m_AlienTargeting->GetNextEntity(shootPoint, m_Camera->forward(), m_FireAngle, nullptr, nullptr);
    Engine::Ref<DestroyableObject> body = target ? target->destroyableObject() : Engine::Ref<DestroyableObject>();
    // The life number is remembered because the same body object can come back as a new enemy. A
    // changed number below means that the chosen target is gone, even if the body is valid again.
    const uint32_t life = body ? body->lifeNumber() : 0;
    for (int i = 0; i < m_AbilitySetup->rocketsAmount; ++i) {
        // No wait before the first missile: with a delay of 0.2, three rockets leave at 0, 0.2 and
        // 0.4 seconds. A missile the pool could not supply still uses up its turn.
        if (i > 0) co_await Engine::Wait::Seconds(m_AbilitySetup->barrageDelay);
        auto missile = Place(startSide, i, 0);
        if (!missile) continue;
        const Engine::Vector3 from = missile->transform().position();
        if (body && body->isValid() && body->lifeNumber() == life) {
            missile->FireAimed(weapon, from, body, m_MissileSetup);
        } else {
            // Nothing to aim at, or the target fell meanwhile: straight ahead, as a salvo without groups.
            missile->Fire(weapon, from, from + missile->transform().forward(), m_MissileSetup);
            missile->ModifySmokeTrailRate(3);
        }
        KeepTrack(missile);
    }
}

void RocketAbility::FireSalvo(int startSide, const Engine::Ref<IWeapon>& weapon) {
    std::vector<Engine::Ref<Missile>> volley;
    for (int i = 0; i < m_AbilitySetup->rocketsAmount; ++i) {
        // All missiles are placed before any is fired, since the steps below share them out by
        // their number and direction.
        auto missile = Place(startSide, i, FanTurn(m_Angle, i));
        if (!missile) continue;
        volley.push_back(missile);
        KeepTrack(missile);
    }

    // The crowd at the player's feet takes the last missile first.
    std::vector<Engine::Ref<DestroyableObject>> near;
    if (m_Player && m_Player->zombieDetector())
        for (const auto& entity : m_Player->zombieDetector()->GetEnemiesWithinRange(m_DangerDistance))
            if (auto body = entity ? entity->destroyableObject() : Engine::Ref<DestroyableObject>())
                near.push_back(body);
    if (static_cast<int>(near.size()) > m_DangerEnemyCount && !volley.empty()) {
        // The last missile has the widest turn of the fan. It is taken out of the volley so that
        // the steps below do not fire it a second time; if it was the only one, nothing is left to
        // do after it.
        auto missile = volley.back();
        volley.pop_back();
        const auto& target =
            near[static_cast<size_t>(Engine::Random::Shared().Range(0, static_cast<int>(near.size())))];
        const Engine::Vector3 from = missile->transform().position();
        missile->FireAimed(weapon, from, target, m_MissileSetup);
        missile->ModifySmokeTrailRate(TrailRate(glm::distance(from, target->GetCenterPosition())));
    }
    if (volley.empty()) return;

    RecalculateFireAngle(*m_Camera);
    const Engine::Transform& view = m_Camera->transform();
    auto groups = m_AlienTargeting->GetTargetGroups(view, 3, m_FireAngle, true);
    // The second search differs only in its last argument and runs only when the first finds no
    // group.
    if (groups.empty()) groups = m_AlienTargeting->GetTargetGroups(view, 3, m_FireAngle, false);
    if (groups.empty()) {
        // Without groups each missile keeps its own fan direction. There is no distance to derive
        // a trail rate from, so a fixed one is used.
        for (const auto& missile : volley) {
            const Engine::Vector3 from = missile->transform().position();
            missile->Fire(weapon, from, from + missile->transform().forward(), m_MissileSetup);
            missile->ModifySmokeTrailRate(3);
        }
        return;
    }

    const Engine::Vector3 mainPoint = MemberCentre(*Largest(groups));
    // Counts the missiles already sent at a group. It stays 0 when the setup is not aimed or no
    // group is in range, and the last loop then takes the whole volley.
    size_t launched = 0;
    if (m_AbilitySetup->aimed) {
        auto inRange =
            m_AlienTargeting->GetTargetGroupsInRange(view, m_AbilitySetup->rocketsAmount, mainPoint, 15, m_FireAngle);
        if (inRange && !inRange->empty()) {
            const Engine::Vector3 right = view.right();
            const Engine::Vector3 eye = view.position();
            auto& targets = *inRange;
            // Left to right, the groups and the missiles alike, so that the missiles do not cross.
            Engine::StableSort(targets.begin(), targets.end(), [&](const auto& a, const auto& b) {
                const auto along = [&](const Engine::Ref<TargetCluster>& group) {
                    const Engine::Vector3 way = group->center() - eye;
                    const float length = glm::length(way);
                    // Dividing by the length compares angles, not distances. A group 10 to the
                    // right and 10 ahead gives 0.71, one 20 to the right and 100 ahead gives 0.20,
                    // so the second rightly sorts further left; the raw values 10 and 20 would
                    // swap them. The length test avoids a division by zero for a group at the
                    // camera.
                    return glm::dot(right, length > 1e-6f ? way / length : way);
                };
                return along(a) < along(b);
            });
            // The two straight missiles have equal keys, and the stable sort keeps them in the
            // order they were placed.
            Engine::StableSort(volley.begin(), volley.end(), [&](const auto& a, const auto& b) {
                return glm::dot(right, a->transform().forward()) < glm::dot(right, b->transform().forward());
            });
            // Pairs the sorted lists one to one until either runs out. With five missiles and
            // three groups, the three leftmost missiles get a group and the other two go on to the
            // last loop.
            for (; launched < targets.size() && launched < volley.size(); ++launched) {
                auto member = targets[launched]->GetNearestToCenter();
                const auto& missile = volley[launched];
                const Engine::Vector3 from = missile->transform().position();
                if (!member) {
                    missile->MissileFireToLocation(weapon, from, targets[launched]->center(), m_MissileSetup);
                    // The loop still counts this missile as launched, so it is not fired again
                    // below.
                    continue;
                }
                missile->FireAimed(weapon, from, member, m_MissileSetup);
                missile->ModifySmokeTrailRate(TrailRate(glm::distance(from, member->GetCenterPosition())));
            }
        }
    }
    auto& random = Engine::Random::Shared();
    for (size_t k = launched; k < volley.size(); ++k) {
        const Engine::Vector3 scatter = random.insideUnitSphere();
        // Each component of the scatter lies between -1 and 1, so the point moves by up to 5 along
        // x and z and keeps the height of mainPoint. A scatter of (0.6, 0.5, -0.2) moves it by (3,
        // 0, -1).
        const Engine::Vector3 location = mainPoint + Engine::Vector3(5 * scatter.x, 0, 5 * scatter.z);
        const auto& missile = volley[k];
        const Engine::Vector3 from = missile->transform().position();
        missile->MissileFireToLocation(weapon, from, location, m_MissileSetup);
        missile->ModifySmokeTrailRate(TrailRate(glm::distance(from, location)));
    }
}

// Each handler added here is taken off in OnMissileCompleted. Without that, a missile rented again
// from the pool would carry the old handler along with the new one.
void RocketAbility::KeepTrack(const Engine::Ref<Missile>& missile) {
    m_Missiles.push_back(missile);
    missile->completed.Add(this, &RocketAbility::OnMissileCompleted);
}

void RocketAbility::OnMissileCompleted(Missile* missile) {
    if (!missile) return;
    missile->completed.Remove(this, &RocketAbility::OnMissileCompleted);
    // Matches by address, and a missile that is no longer in the list changes nothing.
    std::erase_if(m_Missiles, [missile](const Engine::Ref<Missile>& kept) { return kept.get() == missile; });
    // The sound belongs to the whole use, so it stops only when no tracked missile is left.
    if (m_Missiles.empty()) AbortActivationSoundEffect();
}

}  // namespace Kelvo
