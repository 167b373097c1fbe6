#include "game/mission/enemies/Zombie.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/tasks/Wait.h"
#include "engine/world/animation/SceneAnimator.h"
#include "engine/world/navigation/NavMeshAgent.h"
#include "engine/world/physics/Physics.h"
#include "engine/world/physics/RagdollComponent.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/core/pools/ObjectPool.h"
#include "game/mission/enemies/ArmorProtection.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/ZombieAnimator.h"
#include "game/mission/enemies/ZombieMovementBase.h"
#include "game/mission/enemies/ZombieSkin.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/enemies/ZombieType.h"
#include "game/mission/enemies/behaviours/ZombieBehaviour.h"
#include "game/mission/runtime/Map.h"
#include "game/mission/runtime/MissionSetting.h"
#include "game/model/tables/enemies/AlienConfigs.h"

namespace Kelvo {

KELVO_REGISTER(Zombie);

namespace {

constexpr int kIncomeDamagePriority = 50;
constexpr uint32_t kJumpArea = 4;
const Engine::Vector3 kOutOfTheWay(-2000, -2000, -2000);

}  // namespace

void Zombie::Describe(Engine::Type<Zombie>& type) {
    type.Name("Kelvo::Zombie")
        .Base<Engine::Component>()
        .Interface<IGameEntity>()
        .Field("zombieType", &Zombie::m_ZombieType)
        .Field("elementType", &Zombie::m_ElementType);
}

void Zombie::Construct(Engine::Ref<Map> map, Engine::Ref<ZombieSpawner> spawner,
                       Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations) {
    m_Map = std::move(map);
    m_Spawner = spawner;
    m_Configurations = std::move(configurations);
}

Engine::Vector3 Zombie::DieParams::mainForce() const {
    auto& random = Engine::Random::Shared();
    if (!explode) return Engine::Vector3(0);
    return random.insideUnitSphere() * 2.f + Engine::Vector3(0, 1, 0) * random.Range(10.f, 20.f);
}

Engine::Vector3 Zombie::DieParams::mainAngularForce() const {
    auto& random = Engine::Random::Shared();
    return random.insideUnitSphere() * (explode ? random.Range(2.f, 4.f) : random.Range(0.5f, 1.f));
}

bool Zombie::isAlive() const {
    if (!m_Alive) return false;
    auto health = destroyableObject();
    return !health || health->isAlive();
}

Engine::Ref<DestroyableObject> Zombie::destroyableObject() const { return GetComponent<DestroyableObject>(); }

Engine::Ref<ZombieBehaviour> Zombie::behaviour() const {
    if (m_Behaviour) return m_Behaviour;
    return m_ZombieType ? m_ZombieType->behaviour : nullptr;
}

Engine::Ref<ZombieSkin> Zombie::skin() const { return GetComponentInChildren<ZombieSkin>(); }

Engine::Ref<ZombieAnimator> Zombie::animator() const {
    auto body = skin();
    return body ? body->animator() : nullptr;
}

Engine::Ref<Engine::RagdollComponent> Zombie::ragdoll() const {
    auto body = skin();
    return body ? body->ragdoll() : nullptr;
}

Engine::Ref<Engine::NavMeshAgent> Zombie::navMeshAgent() const { return GetComponent<Engine::NavMeshAgent>(); }

float Zombie::damageMultiplier() const {
    return m_Map && m_Map->missionSetting() ? m_Map->missionSetting()->enemiesDmgCoefficient() : 1.f;
}

std::string Zombie::typeName() const { return m_ZombieType ? m_ZombieType->name() : std::string(); }

Engine::Vector3 Zombie::targetingColliderPosition() const {
    auto health = destroyableObject();
    if (health && health->overridenVulnerableCollider()) return health->overridenVulnerableCollider()->bounds().center;
    if (auto body = skin();
        body && body->bodyTargetingCollider() && body->bodyTargetingCollider()->isActiveAndEnabled())
        return body->bodyTargetingCollider()->bounds().center;
    return health ? health->GetCenterPosition() : transform().position();
}

Engine::Bounds Zombie::GetBodyBounds() const {
    Engine::Bounds largest{transform().position(), Engine::Vector3(0)};
    float size = -1;
    if (auto body = skin())
        for (const auto& part : body->destroyableParts()) {
            if (!part || !part->collider()) continue;
            const Engine::Bounds bounds = part->collider()->bounds();
            const Engine::Vector3 extent = bounds.size();
            if (glm::dot(extent, extent) > size) {
                size = glm::dot(extent, extent);
                largest = bounds;
            }
        }
    return largest;
}

void Zombie::Subscribe(bool subscribe) {
    auto health = destroyableObject();
    if (!health) return;
    health->Dead.Remove(this, &Zombie::OnDead);
    health->HealthChanged.Remove(this, &Zombie::OnHealthChanged);
    if (!subscribe) return;
    health->Dead.Add(this, &Zombie::OnDead);
    health->HealthChanged.Add(this, &Zombie::OnHealthChanged);
}

void Zombie::OnEnable() {
    m_Alive = true;
    Subscribe(true);
}

void Zombie::OnDisable() { Subscribe(false); }

void Zombie::OnDestroy() {
    if (m_Behaviour) m_Behaviour->Deactivate();
    if (m_Movement) m_Movement->Destroy();
    m_Behaviour = nullptr;
    m_Movement = nullptr;
}

void Zombie::Start() {
    if (!m_Preset && m_ZombieType) StartRoutine(PresetWhenMapRuns());
}

Engine::Task<> Zombie::PresetWhenMapRuns() {
    // A hand-placed enemy waits for its map's mission, whose target it walks at.
    while (!m_Map || !m_Map->missionSetting() || !m_Map->missionSetting()->attackTarget())
        co_await Engine::Wait::NextFrame();
    if (m_Preset) co_return;
    if (!m_ZombieType->isLoaded()) {
        auto configs = m_Configurations ? m_Configurations->GetConfig<AlienConfigs>("AlienConfigs") : nullptr;
        co_await m_ZombieType->Load(configs);
    }
    Preset(transform().position(), m_ZombieType, m_Map, m_ElementType, m_Spawner.Lock());
    if (auto spawner = m_Spawner.Lock()) spawner->Add(Engine::Ref<Zombie>(this));
}

void Zombie::Preset(Engine::Vector3 pos, Engine::Ref<ZombieType> zombieType, Engine::Ref<Map> map,
                    ElementType alienEleType, Engine::Ref<ZombieSpawner> spawner) {
    m_Preset = true;
    m_ZombieType = std::move(zombieType);
    canBePushed = m_ZombieType->enemyCharacterType != ZombieType::EnemyCharacterType::Boss;
    m_Map = std::move(map);
    m_Spawner = spawner;
    m_ElementType = alienEleType;
    m_Alive = true;

    auto body = skin();
    auto health = destroyableObject();
    if (body) {
        body->Init(Engine::Ref<Zombie>(this));
        if (health) health->SetParts(body->destroyableParts());
    }
    auto agent = navMeshAgent();
    if (auto moves = animator()) moves->Reset(Engine::Ref<Zombie>(this), m_ZombieType->attackDuration);

    transform().SetPosition(pos);
    m_SpawnPos = pos;
    if (agent) {
        if (body) agent->SetRadius(body->agentRadius());
        agent->SetEnabled(true);
        m_AreaMask = m_ZombieType->jump ? (m_AreaMask | kJumpArea) : (m_AreaMask & ~kJumpArea);
        agent->SetAreaMask(m_AreaMask);
        agent->Warp(pos);
        agent->SetAvoidancePriority(canBePushed ? 100 : 0);
    }
    dieParams.time = Engine::Random::Shared().Range(2.5f, 3.f);
    dieParams.Reset();

    auto setting = m_Map ? m_Map->missionSetting() : nullptr;
    const float hpCoefficient = setting ? setting->enemiesHpCoefficient() : 1.f;
    const float hpBonus = setting ? setting->enemyHpBonus() : 1.f;
    if (health) {
        health->BeginActive();
        health->maxHP(std::max(hpBonus * (hpCoefficient * m_ZombieType->health), 1.f));
        if (auto armor = GetComponent<ArmorProtection>()) armor->Preset(health, hpCoefficient * m_ZombieType->armor);
        health->Refill(1);
        health->AddDamageModifier(kIncomeDamagePriority, this,
                                  [this](DamageInfo info) { return IncomeDamageModifier(std::move(info)); });
    }
    m_Damage = m_ZombieType->damage * damageMultiplier();
    if (body) body->transform().SetLocalScale(Engine::Vector3(m_ZombieType->size));

    if (m_Behaviour) m_Behaviour->Deactivate();
    if (m_Movement) m_Movement->Destroy();
    m_Behaviour = m_ZombieType->behaviour ? Engine::CloneRecord(m_ZombieType->behaviour) : nullptr;
    m_Movement =
        m_ZombieType->movement ? Engine::CloneRecord(m_ZombieType->movement) : Engine::New<ZombieMovementWalk>();
    m_Movement->Init(Engine::Ref<Zombie>(this), agent, m_ZombieType);
    m_Movement->animator(animator());
    m_Movement->Jumped.Add(this, &Zombie::OnJumped);
    ClearAllSpeedEffects();
    m_RemainingStunTime = 0;
    if (m_Behaviour) {
        m_Behaviour->Initialize(Engine::Ref<Zombie>(this), animator(), body);
        m_Behaviour->Activate();
    }
}

void Zombie::Respawn() {
    transform().SetPosition(m_SpawnPos);
    if (auto agent = navMeshAgent(); agent && agent->isOnNavMesh()) agent->Warp(m_SpawnPos);
    auto health = destroyableObject();
    if (!health) return;
    const float hpCoefficient = m_Map && m_Map->missionSetting() ? m_Map->missionSetting()->enemiesHpCoefficient() : 1;
    if (auto armor = GetComponent<ArmorProtection>(); armor && m_ZombieType)
        armor->Preset(health, hpCoefficient * m_ZombieType->armor);
    health->Refill(1);
}

DamageInfo Zombie::IncomeDamageModifier(DamageInfo info) {
    // Over a copy: a modifier may add or drop others.
    const auto modifiers = damageModifiers;
    for (const auto& modify : modifiers) info = modify(std::move(info), Engine::Ref<Zombie>(this));
    if (info.elementType == m_ElementType) info.damageAmount *= ZombieType::sameElementMultiplier;
    return info;
}

void Zombie::OnHealthChanged(const std::optional<DamageInfo>& damage) {
    if (!damage) return;
    if (m_Behaviour) m_Behaviour->OnDamaged(*damage);
    if (damage->type != DamageInfo::Common) return;
    // TODO(enemies): impact drops and crawling on lost legs.
    if (auto moves = animator(); moves && isAlive()) moves->Hit(damage->hitPosition);
}

void Zombie::OnDead(const Engine::Ref<DestroyableObject>& /*object*/, const DamageInfo& damage) {
    if (damage.type == DamageInfo::Explosive) dieParams.time = Engine::Random::Shared().Range(3.f, 5.f);
    m_Alive = false;
    m_RemainingStunTime = 0;
    Killed.Raise(Engine::Ref<IGameEntity>(this), damage);
    if (auto body = skin()) {
        body->Killed.Raise();
        body->SetDestroyableCollidersEnabled(false);
    }
    if (m_Movement) m_Movement->Die();
    if (auto agent = navMeshAgent()) agent->SetEnabled(false);
    FallAsRagdoll(damage);
    if (m_ZombieType && m_ZombieType->timeSlowOnDeath && damage.damageFrom &&
        damage.damageFrom->gameFaction() == GameFaction::Allies) {
        // TODO(enemies): the slow motion of a kill goes through the mission's time scaler.
    }
    CancelAllTasks();
    if (m_Behaviour) m_Behaviour->Deactivate();
    StartRoutine(ReturnToPool());
}

void Zombie::FallAsRagdoll(const DamageInfo& damage) {
    if (auto moves = animator()) {
        moves->AttackEnd();
        moves->SetEnabled(false);
    }
    if (auto pose = skin() ? skin()->GetComponent<Engine::SceneAnimator>() : nullptr) pose->SetEnabled(false);
    auto body = ragdoll();
    if (!body) return;
    const float factor = Engine::Random::Shared().Range(7.f, 11.f);
    const Engine::Vector3 push = damage.force * factor + dieParams.mainForce();
    body->Fall(push, damage.hitPosition == Engine::Vector3(0) ? targetingColliderPosition() : damage.hitPosition);
}

Engine::Task<> Zombie::ReturnToPool() {
    while (dieParams.time > 0) {
        dieParams.time -= Engine::Time::deltaTime();
        co_await Engine::Wait::NextFrame();
    }
    if (auto body = skin()) co_await body->Dissolve();
    co_await Engine::Wait::Seconds(0.5);
    ClearInstance();
    auto pooled = Engine::Ref<Zombie>(this).As<Tarnwick::Core::IPooledObject>();
    if (pooled && pooled->pool())
        pooled->pool()->Return(Engine::Ref<Engine::Component>(this));
    else
        gameObject().SetActive(false);
}

void Zombie::ClearInstance() {
    DropTasks();
    if (m_Movement) {
        m_Movement->Jumped.Remove(this, &Zombie::OnJumped);
        m_Movement->Destroy();
    }
    if (m_Behaviour) m_Behaviour->Deactivate();
    m_Movement = nullptr;
    m_Behaviour = nullptr;
    if (auto health = destroyableObject()) health->RemoveDamageModifier(kIncomeDamagePriority, this);
    ClearAllSpeedEffects();
    transform().SetPosition(kOutOfTheWay);
    m_Preset = false;
}

void Zombie::ForcedRespawn() {
    auto kind = m_ZombieType;
    if (!kind) return;
    // The old life lets go of everything it holds before the new one begins: its routines would otherwise run on
    // into the new life, its point stay taken and a link it reserved stay switched off.
    if (m_Behaviour) m_Behaviour->Deactivate();
    if (m_Movement) m_Movement->Die();
    StopAllRoutines();
    ClearInstance();
    Preset(m_SpawnPos, kind, m_Map, m_ElementType, m_Spawner.Lock());
}

void Zombie::AssignTask(Engine::Ref<IZombieTask> task) {
    if (!task) return;
    m_Tasks.push_back(task);
    if (!m_ActiveTask) {
        if (m_Behaviour) m_Behaviour->Deactivate();
        BeginTask(task);
        return;
    }
    // The running task's end starts the newest one.
    m_ActiveTask->ForceEnd();
}

void Zombie::BeginTask(Engine::Ref<IZombieTask> task) {
    m_ActiveTask = task;
    task->OnFinished.Add(this, &Zombie::OnTaskEnded);
    task->Begin();
}

void Zombie::CancelTask(const Engine::Ref<IZombieTask>& task) {
    auto found = std::find(m_Tasks.begin(), m_Tasks.end(), task);
    if (found == m_Tasks.end()) return;
    m_Tasks.erase(found);
    if (task == m_ActiveTask) task->ForceEnd();
}

void Zombie::CancelAllTasks() {
    m_Tasks.clear();
    if (auto active = m_ActiveTask) active->ForceEnd();
}

void Zombie::CopyTasks(const Engine::Ref<Zombie>& fromZombie) {
    if (!fromZombie) return;
    const auto tasks = fromZombie->m_Tasks;
    for (const auto& task : tasks) AssignTask(task->Duplicate(Engine::Ref<Zombie>(this)));
}

void Zombie::OnTaskEnded(TaskEndReason reason) {
    if (!m_ActiveTask) {
        Engine::Log::Error("woah, this shouldn't have happened");
        return;
    }
    auto ended = m_ActiveTask;
    // A cancelled task stays queued and runs again once the tasks after it have ended.
    if (reason != TaskEndReason::Cancelled) std::erase(m_Tasks, ended);
    ended->OnFinished.Remove(this, &Zombie::OnTaskEnded);
    m_ActiveTask = nullptr;
    if (!m_Tasks.empty()) {
        BeginTask(m_Tasks.back());
        return;
    }
    if (isAlive() && m_Behaviour) m_Behaviour->Activate();
}

void Zombie::DropTasks() {
    if (auto active = m_ActiveTask) {
        // Its end is not handled: the life is over.
        active->OnFinished.Remove(this, &Zombie::OnTaskEnded);
        m_ActiveTask = nullptr;
        active->ForceEnd();
    }
    m_Tasks.clear();
}

void Zombie::OnJumped(bool /*landed*/, Engine::Vector3 from, Engine::Vector3 to) {
    // A long drop now and then breaks the fall's victim.
    if (from.y - to.y > 4 && Engine::Random::Shared().value() < 0.1f)
        if (auto health = destroyableObject()) health->Suicide(nullptr);
}

void Zombie::SlideByItself() {
    const float step = std::min(Engine::Time::deltaTime(), m_PushLeft);
    m_PushLeft -= step;
    transform().SetPosition(transform().position() + m_PushVelocity * step);
}

void Zombie::Update() {
    if (m_PushLeft > 0) SlideByItself();
    if (Engine::Time::timeScale() == 0 || !m_Preset) return;
    auto health = destroyableObject();
    if (health && !health->isAlive()) return;
    if (m_Movement) m_Movement->UpdateMovement();
    if (m_Behaviour && (!m_ActiveTask || m_ActiveTask->runBehaviourUpdate())) m_Behaviour->Update();
    UpdateSpeedEffects();
    UpdateStun();
}

void Zombie::ApplySpeedEffect(float speedMultiplier, float duration, SpeedEffect::Key key) {
    if (speedMultiplier < 0 || duration <= 0) return;
    if (key != SpeedEffect::Key::Null) {
        auto same = std::find_if(m_ActiveSlowEffects.begin(), m_ActiveSlowEffects.end(),
                                 [key](const SpeedEffect& effect) { return effect.key == key; });
        if (same != m_ActiveSlowEffects.end()) {
            same->speedMultiplier = speedMultiplier;
            same->duration = duration;
            m_SpeedMultiplier = 1;
            for (const auto& effect : m_ActiveSlowEffects) m_SpeedMultiplier *= effect.speedMultiplier;
            for (float permanent : m_PermanentSlowEffects) m_SpeedMultiplier *= permanent;
            return;
        }
    }
    m_ActiveSlowEffects.push_back({speedMultiplier, duration, key});
    m_SpeedMultiplier *= speedMultiplier;
}

void Zombie::ApplyPermanentSpeedEffect(float speedMultiplier) {
    if (speedMultiplier < 0 || speedMultiplier == 1) return;
    m_PermanentSlowEffects.push_back(speedMultiplier);
    m_SpeedMultiplier *= speedMultiplier;
}

void Zombie::ClearAllSpeedEffects() {
    m_ActiveSlowEffects.clear();
    m_PermanentSlowEffects.clear();
    m_SpeedMultiplier = 1;
}

void Zombie::ClearPermanentSpeedEffects() {
    m_PermanentSlowEffects.clear();
    if (m_ActiveSlowEffects.empty()) m_SpeedMultiplier = 1;
}

void Zombie::UpdateSpeedEffects() {
    if (m_ActiveSlowEffects.empty() && m_PermanentSlowEffects.empty()) return;
    const float step = Engine::Time::deltaTime();
    float product = 1;
    for (size_t i = 0; i < m_ActiveSlowEffects.size();) {
        SpeedEffect& effect = m_ActiveSlowEffects[i];
        if (effect.duration - step <= 0) {
            // The last effect takes the slot, and the slot is looked at again.
            effect = m_ActiveSlowEffects.back();
            m_ActiveSlowEffects.pop_back();
            continue;
        }
        effect.duration -= step;
        product *= effect.speedMultiplier;
        ++i;
    }
    for (float permanent : m_PermanentSlowEffects) product *= permanent;
    m_SpeedMultiplier = product;
}

void Zombie::ApplyStun(float duration) {
    if (duration <= 0 || !canBeStunned) return;
    const bool wasStunned = isStunned();
    m_RemainingStunTime = std::max(m_RemainingStunTime, duration);
    if (wasStunned) return;
    if (auto moves = animator()) moves->Stun(true, Engine::Random::Shared().Range(0.f, 1.f));
    if (m_Movement) m_Movement->FreezeMovement(true, false);
    if (m_Behaviour) m_Behaviour->OnStunStateChange(true);
}

void Zombie::UpdateStun() {
    if (m_RemainingStunTime <= 0) return;
    m_RemainingStunTime -= Engine::Time::deltaTime();
    if (m_RemainingStunTime > 0) return;
    m_RemainingStunTime = 0;
    if (auto moves = animator()) moves->Stun(false, 0);
    if (m_Movement) m_Movement->FreezeMovement(false, false);
    if (m_Behaviour) m_Behaviour->OnStunStateChange(false);
}

void Zombie::Freeze(bool freeze, bool affectAnimator) {
    if (m_Movement) m_Movement->FreezeMovement(freeze, false);
    if (affectAnimator)
        if (auto moves = animator()) moves->Freeze(freeze);
}

bool Zombie::TryPush(Engine::Vector3 pushDirection, float pushDistance, float pushDuration,
                     float pushCheckObstacleSphereCastRadius, int32_t pushCheckObstacleMask,
                     bool obstaclesCollisionCheck, bool facePushSource) {
    if (!canBePushed || !m_Alive) return false;
    if (obstaclesCollisionCheck && glm::length(pushDirection) > 1e-5f) {
        static std::array<Engine::PhysicsHit, 32> hits;
        auto health = destroyableObject();
        const Engine::Vector3 from = health ? health->GetCenterPosition() : transform().position();
        const int count = Engine::Physics::SphereCastAll(
            from, pushCheckObstacleSphereCastRadius, glm::normalize(pushDirection), pushDistance, hits,
            static_cast<uint32_t>(pushCheckObstacleMask), Engine::QueryTriggers::Ignore);
        for (int i = count - 1; i >= 0; --i) {
            const auto& hit = hits[static_cast<size_t>(i)];
            if (!hit.collider) continue;
            const auto& tag = hit.collider->gameObject().tag();
            if (tag == "Enemy" || tag == "EnemyHead") continue;
            if (hit.distance < pushDistance) pushDistance = std::max(hit.distance - 0.5f, 0.f);
        }
    }
    if (m_Movement) return m_Movement->PushTowards(pushDirection, pushDistance, pushDuration, facePushSource);
    // Before its first life an enemy has no movement; it slides by itself.
    if (pushDistance <= 0 || glm::length(pushDirection) <= 0) return false;
    m_PushLeft = std::max(pushDuration, 0.0001f);
    m_PushVelocity = pushDirection * (pushDistance / m_PushLeft);
    return true;
}

}  // namespace Kelvo
