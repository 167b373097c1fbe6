/*
 * Drops a walking bomb near the player, sends it to a crowd of enemies and blows it up there.
 * Construct and SetupSpider come first, then Spawn starts the fall, Landed hands the body to the
 * navigation agent, and DoBehaviour renews the goal at intervals while Update watches the distance
 * to it. m_Destination ties these together: while empty, Update stays idle and the next choice
 * counts as the first; once set, later choices start from it. Explode ends the run through Free,
 * which clears the run's state and gives the spider back to its pool.
 */
#include "game/mission/abilities/kinds/spiders/ExplosiveSpider.h"

#include <cmath>
#include <limits>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternions.h"
#include "engine/core/Time.h"
#include "engine/core/Vectors.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/world/animation/SceneAnimator.h"
#include "engine/world/navigation/NavMeshAgent.h"
#include "engine/world/navigation/Navigation.h"
#include "framework/core/pools/ObjectPool.h"
#include "framework/core/sound/SoundsManager.h"
#include "game/mission/abilities/AbilitiesSpawnTools.h"
#include "game/mission/enemies/DamageInfo.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/IProjectile.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/runtime/Map.h"
#include "game/mission/runtime/MissionSetting.h"
#include "game/mission/targeting/AlienTargeting.h"
#include "game/mission/targeting/AttackTarget.h"
#include "game/mission/targeting/TargetCluster.h"
#include "game/mission/weapons/explosions/DamageExplosion.h"
#include "game/start/missionrun/KelvoGameManager.h"

namespace Kelvo {

KELVO_REGISTER(ExplosiveSpider);

namespace {

float Now() { return static_cast<float>(Engine::Time::time()); }

}  // namespace

void ExplosiveSpider::Describe(Engine::Type<ExplosiveSpider>& type) {
    type.Name("Kelvo::ExplosiveSpider")
        .Base<Engine::Component>()
        .Interface<IGameEntity>()
        .Interface<Tarnwick::Core::IPooledObject>()
        .Interface<IKelvoPooledObject>()
        .Field("navMeshAgent", &ExplosiveSpider::m_NavMeshAgent)
        .Field("damageExplosion", &ExplosiveSpider::m_DamageExplosion)
        .Field("animator", &ExplosiveSpider::m_Animator)
        .Field("stepSound", &ExplosiveSpider::m_StepSound);
}

void ExplosiveSpider::Construct(Engine::Ref<KelvoGameManager> gameManager, Engine::Ref<ZombieSpawner> spawner,
                                Engine::Ref<PlayerController> player,
                                Engine::Ref<Tarnwick::Core::SoundsManager> soundsManager) {
    m_GameManager = std::move(gameManager);
    m_Spawner = std::move(spawner);
    m_Player = std::move(player);
    m_SoundsManager = std::move(soundsManager);
}

// The entity interface asks for this, but a spider has no destroyable object: the call is logged
// as an error and the caller gets an empty reference.
Engine::Ref<DestroyableObject> ExplosiveSpider::destroyableObject() const {
    Engine::Log::Error("{}", kNoDestroyableLine);
    return {};
}

void ExplosiveSpider::SetupSpider(Engine::Ref<IGameEntity> owner, float damage, ElementType element) {
    // Held until Explode has passed it on; OnReturned then lets it go, so a pooled spider keeps no
    // owner alive.
    m_Owner = std::move(owner);
    m_Element = element;
    if (m_DamageExplosion) m_DamageExplosion->damage = damage;
}

// Falls back step by step: the first marked position of the mission's attack target, the target
// itself, the player, and last the spider. Spawn uses the point for the landing, and GetAttackPos
// measures from it for the first choice.
Engine::Vector3 ExplosiveSpider::FirstAttackPoint() const {
    auto setting = m_Player ? m_Player->missionSetting() : Engine::Ref<MissionSetting>();
    auto target = setting ? setting->attackTarget() : Engine::Ref<DestroyableObject>();
    if (!target) return m_Player ? m_Player->transform().position() : transform().position();
    auto attackTarget = target->GetComponent<AttackTarget>();
    if (attackTarget && !attackTarget->positions().empty() && attackTarget->positions().front())
        return attackTarget->positions().front()->position();
    return target->transform().position();
}

// Needs the player from Construct, which is read here without a test. GetAttackPos runs before
// m_Destination is cleared below, so a reused spider relies on OnReturned having emptied it;
// otherwise the landing would follow the old run's goal.
void ExplosiveSpider::Spawn() {
    const Engine::Vector3 landing =
        AbilitiesSpawnTools::GetRandomSpawnPosition(*m_Player, FirstAttackPoint(), GetAttackPos(), 2.0f);
    // For example, a coefficient of 1.25 makes 10 of the base 8, and a convoy asking for 4 with a
    // bonus factor of 0.5 adds 2, giving 12.
    float speed = 8;
    auto setting = m_Player->missionSetting();
    if (setting) {
        // A mission whose tables give no coefficient leaves the pace as it is rather than halting the spider.
        const float coefficient = setting->enemyMovementSpeedCoefficient();
        if (coefficient > 0) speed *= coefficient;
        // Keeps pace with a convoy that the enemies chase.
        auto target = setting->attackTarget();
        if (auto mover = target ? target->owner().As<IMoveOnPath>() : nullptr)
            speed += mover->requestedSpeed() * setting->enemyMovementBonusFromPlayer();
    }
    if (m_NavMeshAgent) {
        m_NavMeshAgent->SetRadius(0.1f);
        m_NavMeshAgent->SetSpeed(speed);
        // The agent is off during the fall so that the tween alone moves the spider; Landed turns
        // it on again.
        m_NavMeshAgent->SetEnabled(false);
    }
    transform().SetPosition(landing + Engine::Vector3(0, kDropHeight, 0));
    // A fall still running would end in Landed as well and start a second behaviour routine.
    m_Drop.Kill();
    m_Drop = Engine::Tween::To(
                 this, [this] { return transform().position(); },
                 [this](Engine::Vector3 at) { transform().SetPosition(at); }, landing, kDropTime)
                 .OnComplete([this] { Landed(); });
    // Counted from the start of the fall, so the time in the air is part of kArmingTime.
    m_SpawnTime = Now();
    m_MaxMoveSpeed = speed;
    m_Destination.reset();
    m_Step = 0;
}

void ExplosiveSpider::Landed() {
    if (m_NavMeshAgent) {
        m_NavMeshAgent->SetEnabled(true);
        // The tween moved the transform while the agent was off, so the agent has to be told where
        // it now stands.
        m_NavMeshAgent->Warp(transform().position());
    }
    StartRoutine(DoBehaviour());
}

Engine::Task<> ExplosiveSpider::DoBehaviour() {
    // The first goal is chosen right on landing. The loop has no end of its own and goes on
    // choosing as the crowd moves.
    while (true) {
        GoToAttackPos();
        co_await Engine::Wait::Seconds(kRethinkPeriod);
    }
}

void ExplosiveSpider::GoToAttackPos() {
    auto onMesh = Engine::Navigation::SamplePosition(GetAttackPos(), 20.0f, TargetNavMeshAreaMask);
    // With no mesh within 20 units of the wanted point the former goal stays in force; a spider
    // without one stays idle until the next try.
    if (!onMesh) return;
    m_Destination = onMesh->position;
    if (m_NavMeshAgent && m_NavMeshAgent->isOnNavMesh()) m_NavMeshAgent->SetDestination(onMesh->position);
}

// Takes projectiles out of the clusters, then drops clusters left empty, so that each remaining
// one has a member. Order is not kept.
void ExplosiveSpider::RemoveProjectiles(std::vector<Engine::Ref<TargetCluster>>& clusters) {
    for (size_t c = clusters.size(); c-- > 0;) {
        auto& members = clusters[c]->clusteredObjects();
        // Walking backwards makes the swap with the last element work: whatever moves into the gap
        // has been checked already. In [A, P, B] with P a projectile, B is checked first, then
        // takes P's place, leaving [A, B].
        for (size_t m = members.size(); m-- > 0;) {
            const auto& member = members[m];
            if (member && member->owner().Is<IProjectile>()) {
                std::swap(members[m], members.back());
                members.pop_back();
            }
        }
        if (members.empty()) {
            std::swap(clusters[c], clusters.back());
            clusters.pop_back();
        }
    }
}

// Needs at least one cluster and one distance for each, in the same order. Prefers the nearest
// unless it has at most 3 members and the biggest has at least 3. With 2 enemies near and 6 far it
// takes the 6; with 4 near it takes the 4. On a tie the earlier cluster wins.
size_t ExplosiveSpider::ChooseFirstCluster(const std::vector<Engine::Ref<TargetCluster>>& clusters,
                                           const std::vector<float>& distances) {
    size_t biggest = 0, nearest = 0;
    for (size_t i = 1; i < clusters.size(); ++i) {
        if (clusters[i]->clusteredObjects().size() > clusters[biggest]->clusteredObjects().size()) biggest = i;
        if (distances[i] < distances[nearest]) nearest = i;
    }
    const bool nearestIsSmall = clusters[nearest]->clusteredObjects().size() <= 3;
    const bool biggestIsCrowd = clusters[biggest]->clusteredObjects().size() > 2;
    return nearestIsSmall && biggestIsCrowd ? biggest : nearest;
}

Engine::Vector3 ExplosiveSpider::GetAttackPos() {
    auto targeting = m_Spawner ? m_Spawner->alienTargeting() : Engine::Ref<AlienTargeting>();
    const Engine::Transform& facing =
        m_Player && m_Player->orientationParent() ? *m_Player->orientationParent() : m_Player->transform();
    if (targeting)
        targeting->GetTargetGroupsNonAlloc(m_TempEnemyClusters, facing, 5, 136.0f, false);
    else
        m_TempEnemyClusters.clear();
    // Projectiles must go before the empty test, or a group made of nothing else would count as a
    // crowd to run to.
    RemoveProjectiles(m_TempEnemyClusters);
    if (m_TempEnemyClusters.empty()) {
        auto setting = m_GameManager ? m_GameManager->missionSetting() : Engine::Ref<MissionSetting>();
        // With no enemies in view it heads for the first spawn point; failing that it keeps its
        // goal, or stays where it is.
        if (auto spawn = AbilitiesSpawnTools::FirstSpawnPoint(setting.get())) return *spawn;
        return m_Destination ? *m_Destination : transform().position();
    }
    size_t chosen = 0;
    if (m_Destination) {
        float best = std::numeric_limits<float>::infinity();
        for (size_t i = 0; i < m_TempEnemyClusters.size(); ++i) {
            // Measured from the last goal, not from the spider, so it stays with the crowd it was
            // already running to instead of turning to whichever is closest at the moment.
            const float distance = GetPathDistance(*m_Destination, m_TempEnemyClusters[i]->center());
            if (distance < best) {
                best = distance;
                chosen = i;
            }
        }
    } else {
        const Engine::Vector3 from = FirstAttackPoint();
        std::vector<float> distances;
        distances.reserve(m_TempEnemyClusters.size());
        for (const auto& cluster : m_TempEnemyClusters) distances.push_back(GetPathDistance(from, cluster->center()));
        chosen = ChooseFirstCluster(m_TempEnemyClusters, distances);
    }
    // Aims at a real member, since the centre of a spread group may be a spot where nobody stands.
    auto member = m_TempEnemyClusters[chosen]->GetNearestToCenter();
    return member ? member->GetCenterPosition() : m_TempEnemyClusters[chosen]->center();
}

// Walking distance between two points, as the sum of planar lengths between path corners. Without
// a path it falls back to the straight planar distance, so the clusters can still be compared.
float ExplosiveSpider::GetPathDistance(Engine::Vector3 start, Engine::Vector3 end) {
    const Engine::NavPath path = Engine::Navigation::CalculatePath(start, end, TargetNavMeshAreaMask);
    if (path.status == Engine::NavPathStatus::None || path.corners.empty())
        return Engine::Vectors::DistancePlanar(start, end);
    float length = 0;
    // Corners past the 32nd are not counted, so a very winding path comes out shorter than it is.
    // A path of one corner gives 0.
    const size_t corners = std::min<size_t>(path.corners.size(), 32);
    for (size_t i = 1; i < corners; ++i)
        length += Engine::Vectors::DistancePlanar(path.corners[i - 1], path.corners[i]);
    return length;
}

void ExplosiveSpider::Update() {
    if (!m_Destination) return;
    // Off the mesh the velocity counts as zero; the distance check below still runs.
    const Engine::Vector3 velocity =
        m_NavMeshAgent && m_NavMeshAgent->isOnNavMesh() ? m_NavMeshAgent->velocity() : Engine::Vector3(0);
    const float pace = glm::length(velocity);
    const float step = Engine::Time::deltaTime();
    m_MovementSpeed = Engine::Mathf::SmoothDamp(m_MovementSpeed, pace, m_DeltaMovementSpeed, 0.1f, step);
    if (m_Animator) m_Animator->SetFloat("movementSpeed", m_MovementSpeed);
    // A quarter of a second of travel at the agent's set speed: 3 units at a speed of 12, and 1.5
    // while a slope has halved it.
    const float reach = (m_NavMeshAgent ? m_NavMeshAgent->speed() : m_MaxMoveSpeed) * 0.25f;
    if (Engine::Vectors::DistancePlanar(transform().position(), *m_Destination) < reach &&
        Now() - m_SpawnTime > kArmingTime) {
        Explode();
        // Explode has already returned the spider and cleared its goal, so nothing more of this
        // frame may touch it.
        return;
    }
    // Adds up the ground covered, so a step sounds after a little over 0.5 units and follows the
    // pace; a standing spider makes none.
    m_Step += pace * step;
    if (m_Step > 0.5f) {
        m_Step = 0;
        if (m_SoundsManager && m_StepSound) {
            if (!m_AudioSource) m_AudioSource = Engine::New<Engine::AudioSource>();
            m_AudioSource->SetPosition(transform().position());
            m_SoundsManager->PlayEffect(m_AudioSource, m_StepSound);
        }
    }
    // Below this pace the velocity has no usable direction, and normalizing it for the rotation
    // would divide by almost zero.
    if (!m_NavMeshAgent || pace < 1e-4f) return;
    // On a slope or a step it slows down and faces the way it climbs.
    const Engine::Vector3 flat = Engine::Vectors::ProjectOnPlane(velocity, transform().up());
    // The slope is judged against the spider's own up axis, not the world's; half a degree of
    // tolerance ignores small unevenness.
    if (Engine::Vectors::Angle(velocity, flat) > 0.5f) {
        m_NavMeshAgent->SetSpeed(m_MaxMoveSpeed * 0.5f);
        transform().SetRotation(Engine::Quaternions::LookRotation(glm::normalize(velocity)));
    } else {
        m_NavMeshAgent->SetSpeed(m_MaxMoveSpeed);
    }
}

void ExplosiveSpider::Explode() {
    // Must come before Free, which empties m_Owner; the blast would otherwise belong to nobody.
    if (m_DamageExplosion) m_DamageExplosion->Explode(m_Owner, m_Element, DamageInfo::Explosive);
    Free();
}

void ExplosiveSpider::Free() {
    // Clears the run's state even when there is no pool to return to. Running it a second time
    // changes nothing, as everything is already empty.
    OnReturned();
    if (auto owner = pool())
        owner->Return(Engine::Ref<Engine::Component>(this));
    else
        gameObject().SetActive(false);
}

// A spider switched off in mid-fall must not land later, because Landed would enable the agent and
// start the routine.
void ExplosiveSpider::OnDisable() { m_Drop.Kill(); }

void ExplosiveSpider::OnReturned() {
    m_Drop.Kill();
    m_Owner = {};
    // A spider sent again chooses from where it lands, not from where its last run ended.
    m_Destination.reset();
}

}  // namespace Kelvo
