/*
 * Drives a levitating boss that keeps turning to its attack point and moves by warping between
 * waypoints. Two paths lead to the same warp coroutine: the navigation routine after a short wait,
 * and damage that takes health down to a falling threshold. A hit of the common type makes the
 * boss visible, and the end of a warp fades it again. Initialize finds the trail and limits the
 * health share before Activate works out the first threshold from it.
 */
#include "game/mission/enemies/bosses/ShadowBossBehaviour.h"
#include "engine/core/Vectors.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Quaternions.h"
#include "engine/core/Random.h"
#include "engine/tasks/Wait.h"
#include "engine/world/navigation/Navigation.h"
#include "game/mission/effects/ParticlesSystem.h"
#include "game/mission/effects/PooledParticle.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieAnimator.h"
#include "game/mission/enemies/ZombieMovementBase.h"
#include "game/mission/enemies/ZombieSkin.h"
#include "game/mission/enemies/ZombieSounds.h"
#include "game/mission/enemies/behaviours/elite/ShadowLook.h"
#include "game/mission/paths/WayPointPath.h"
#include "game/mission/runtime/MissionInjection.h"
#include "game/mission/targeting/AttackTarget.h"

namespace Kelvo {

KELVO_REGISTER(ShadowBossSpawnData);
KELVO_REGISTER(ShadowBossBehaviourResources);
KELVO_REGISTER(ShadowBossBehaviour);

namespace {
constexpr int kDestinationTries = 10;
constexpr float kWaypointReach = 2;
}  // namespace

void ShadowBossSpawnData::Describe(Engine::Type<ShadowBossSpawnData>& type) {
    type.Name("Kelvo::ShadowBossSpawnData")
        .Base<IZombieBehaviourSpawnData>()
        .Field("bossWaypoints", &ShadowBossSpawnData::m_BossWaypoints);
}

void ShadowBossBehaviourResources::Describe(Engine::Type<ShadowBossBehaviourResources>& type) {
    type.Name("Kelvo::ShadowBossBehaviourResources")
        .Base<ZombieBehaviourResources>()
        .Field("particlePrefab", &ShadowBossBehaviourResources::m_ParticlePrefab);
}

void ShadowBossBehaviour::Describe(Engine::Type<ShadowBossBehaviour>& type) {
    type.Name("Kelvo::ShadowBossBehaviour").Base<BehaviourBase>().Field("resources", &ShadowBossBehaviour::m_Resources);
    ShadowBossBehaviourSetup::DescribeSetup(type);
}

std::vector<Engine::Ref<ZombieBehaviourResources>> ShadowBossBehaviour::GetResources() const {
    auto resources = BehaviourBase::GetResources();
    if (m_Resources) resources.push_back(m_Resources);
    return resources;
}

// Spawn data of another type is passed over, and the waypoints set earlier stay in place.
void ShadowBossBehaviour::Setup(const Engine::Ref<IZombieBehaviourSpawnData>& spawnData) {
    if (auto data = spawnData.As<ShadowBossSpawnData>()) m_SpawnData = data;
}

void ShadowBossBehaviour::Initialize(Engine::Ref<Zombie> zombie, Engine::Ref<ZombieAnimator> animator,
                                     Engine::Ref<ZombieSkin> skin) {
    BehaviourBase::Initialize(zombie, animator, skin);
    if (!zombie) return;
    if (!m_ParticlesSystem) InjectFromMission(*this, zombie->map());
    m_ZombieSounds = zombie->GetComponent<ZombieSounds>();
    m_Trail = skin ? ShadowLook::FindTrail(*skin) : nullptr;
    // Needs the base Initialize to have run, since it works on the skin the base holds.
    BecomeHalfInvisible();
    // A negative share would make the threshold rise with each warp instead of fall.
    warpHealthLossPercent = std::clamp(warpHealthLossPercent, 0.f, 100.f);
    m_Warps = 0;
    if (m_ParticlesSystem && m_Resources && m_Resources->particlePrefab()) {
        // The effect is added to the pool before it is shown, so that the pool knows it when the
        // aura is asked for.
        m_ParticlesSystem->AddPooledParticleToPool(m_Resources->particlePrefab());
        m_Aura = m_ParticlesSystem->ShowParticle(m_Resources->particlePrefab(), zombie->transform(),
                                                 Engine::Quaternion(1, 0, 0, 0));
    }
}

void ShadowBossBehaviour::Activate() {
    BehaviourBase::Activate();
    auto owner = zombie();
    auto health = owner ? owner->destroyableObject() : nullptr;
    // The first warp is due one share below full health: with 1000 at most and a share of 10, at
    // 900. This counts from the maximum, so activating a wounded boss again also starts from 900.
    if (health) m_NextHpTeleportation = health->maxHP() * (1 - warpHealthLossPercent / 100);
    if (animator()) animator()->Levitate();
}

void ShadowBossBehaviour::Deactivate() {
    BehaviourBase::Deactivate();
    if (animator()) animator()->StopLevitate();
}

void ShadowBossBehaviour::BecomeHalfInvisible() {
    m_Visible = false;
    if (skin()) ShadowLook::HalfInvisible(*skin());
}

void ShadowBossBehaviour::BecomeVisible() {
    m_Visible = true;
    if (skin()) ShadowLook::Visible(*skin(), m_Trail);
}

void ShadowBossBehaviour::Update() {
    BehaviourBase::Update();
    auto owner = zombie();
    if (!owner || !m_AttackPoint) return;
    Engine::Vector3 towards = m_AttackPoint->position() - owner->transform().position();
    towards.y = 0;
    // When the boss stands on the attack point there is no heading to normalize, so it keeps its
    // rotation.
    if (glm::length(towards) > 1e-5f)
        owner->transform().SetRotation(Engine::Quaternions::LookRotation(glm::normalize(towards)));
}

void ShadowBossBehaviour::OnDamaged(const DamageInfo& damage) {
    BehaviourBase::OnDamaged(damage);
    // Other damage neither shows the boss nor starts a warp, but the health it took counts at the
    // next common hit.
    if (!damage.HasType(DamageInfo::Common)) return;
    BecomeVisible();
    auto owner = zombie();
    auto health = owner ? owner->destroyableObject() : nullptr;
    if (!health || !health->isAlive() || health->actualHP() > m_NextHpTeleportation) return;
    // The threshold drops by one share per warp, however deep the hit. With 1000 at most and a
    // share of 10, a hit down to 750 passes 900, warps once and sets 800; the next common hit,
    // already below 800, warps again.
    m_NextHpTeleportation -= health->maxHP() * warpHealthLossPercent / 100;
    SwitchToTeleport();
}

void ShadowBossBehaviour::SwitchToTeleport() {
    SwitchState({kTeleport, [this] { return TeleportToRandomPosition(); }});
}

// Replaces walking: where the base would steer the boss, it waits one second and warps.
Engine::Task<> ShadowBossBehaviour::NavigationRoutine() {
    co_await Engine::Wait::Seconds(1);
    SwitchToTeleport();
}

Engine::Vector3 ShadowBossBehaviour::GetRandomWaypointPosition() {
    auto owner = zombie();
    const Engine::Vector3 here = owner ? owner->transform().position() : Engine::Vector3(0);
    auto path = m_SpawnData ? m_SpawnData->bossWaypoints() : nullptr;
    const int count = path ? path->count() : 0;
    auto& random = Engine::Random::Shared();
    // With no waypoints the loop is skipped, the error is logged and the boss's own position comes
    // back, so the warp that follows covers no distance.
    for (int attempt = 0; count > 0 && attempt < kDestinationTries; ++attempt) {
        int index = random.Range(0, count);
        while (count >= 2 && index == m_CurrentWaypointIndex) index = random.Range(0, count);
        // Stored before the mesh test, so with two or more waypoints a point that failed is not
        // drawn again on the very next try. The index starts at 0, so the first warp then goes to
        // some other waypoint.
        m_CurrentWaypointIndex = index;
        if (auto hit = Engine::Navigation::SamplePosition(path->Item(index), kWaypointReach, 0xFFFFFFFFu))
            return hit->position;
    }
    Engine::Log::Error("Can not find position to teleport to");
    return here;
}

Engine::Vector2 ShadowBossBehaviour::WarpDirection(const Engine::Transform& boss, Engine::Vector3 destination) {
    // The whole way, height included: a warp down a slope leans the body less far forward than one on the flat.
    const Engine::Vector3 towards = destination - boss.position();
    const float length = glm::length(towards);
    // A warp to the same place gives no lean, and the division below is kept from a zero length.
    if (length <= 0.00001f) return Engine::Vector2(0);
    const Engine::Vector3 direction = towards / length;
    // For an upright boss, 3 ahead and 4 down is a length of 5 and gives 0.6 forward and 0 right;
    // 3 ahead on the flat gives 1 and 0.
    return {glm::dot(direction, boss.forward()), glm::dot(direction, boss.right())};
}

Engine::Task<> ShadowBossBehaviour::TeleportToRandomPosition() {
    auto owner = zombie();
    if (!owner) co_return;
    const Engine::Vector3 destination = GetRandomWaypointPosition();
    // The trail is switched on one frame before the move, so that it is already running where the
    // boss sets off.
    ShadowLook::Trail(m_Trail, true);
    co_await Engine::Wait::NextFrame();
    // Fetched again because the boss may have gone during the frame's wait.
    owner = zombie();
    if (!owner) co_return;
    auto movement = owner->movement();
    // Held until the warp is over, then released below, so that ordinary movement does not pull
    // against it.
    if (movement) movement->FreezeMovement(true, true);
    if (m_ZombieSounds) m_ZombieSounds->ForcePlaySteps();
    if (animator()) {
        const Engine::Vector2 direction = WarpDirection(owner->transform(), destination);
        animator()->Teleport(direction.x, direction.y);
    }
    ++m_Warps;
    // The time is ground distance over speed: 30 units at 20 take 1.5 seconds. Height adds nothing
    // to it, and the floor of 0.01 keeps a zero or negative speed from breaking the division.
    if (movement)
        co_await movement->Teleport(
            destination,
            Engine::Vectors::DistancePlanar(owner->transform().position(), destination) / std::max(warpSpeed, 0.01f));
    // Clears the lean, which would otherwise stay after arrival.
    if (animator()) animator()->Teleport(0, 0);
    BecomeHalfInvisible();
    if (movement) movement->FreezeMovement(false, false);
    // The trail stays on for a tenth of a second after arrival, so its end is not cut off at once.
    co_await Engine::Wait::Seconds(0.1);
    ShadowLook::Trail(m_Trail, false);
}

}  // namespace Kelvo
