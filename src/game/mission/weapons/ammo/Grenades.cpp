#include "game/mission/weapons/ammo/Grenades.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/world/physics/Physics.h"
#include "framework/core/pools/ObjectPool.h"
#include "framework/core/sound/SoundsManager.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/DestroyableObjectsTrigger.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieMovementBase.h"
#include "game/mission/enemies/ZombieType.h"
#include "game/mission/enemies/behaviours/ZombieBehaviour.h"
#include "game/mission/enemies/hazards/FireController.h"
#include "game/mission/enemies/tasks/FollowTasks.h"
#include "game/mission/runtime/KelvoPool.h"
#include "game/mission/weapons/IWeapon.h"
#include "game/mission/weapons/explosions/DamageExplosion.h"

namespace Kelvo {

KELVO_REGISTER(Grenade);
KELVO_REGISTER(ExplosiveGrenade);
KELVO_REGISTER(Molotov);
KELVO_REGISTER(PipeBombGrenade);

namespace {
/// What a grenade lands on: the ground, walls and destroyable objects.
constexpr uint32_t kLandMask = 0x40000101u;
}  // namespace

void Grenade::Describe(Engine::Type<Grenade>& type) {
    type.Name("Kelvo::Grenade")
        .Base<Engine::Component>()
        .Interface<Tarnwick::Core::IPooledObject>()
        .Interface<IKelvoPooledObject>()
        .Field("explosion", &Grenade::m_Explosion);
}
void ExplosiveGrenade::Describe(Engine::Type<ExplosiveGrenade>& type) {
    type.Name("Kelvo::ExplosiveGrenade").Base<Grenade>();
}
void Molotov::Describe(Engine::Type<Molotov>& type) {
    type.Name("Kelvo::Molotov")
        .Base<ExplosiveGrenade>()
        .Field("firePoolName", &Molotov::m_FirePoolName)
        .Field("fireTemplate", &Molotov::m_FireTemplate);
}
void PipeBombGrenade::Describe(Engine::Type<PipeBombGrenade>& type) {
    type.Name("Kelvo::PipeBombGrenade")
        .Base<Grenade>()
        .Field("beepSound", &PipeBombGrenade::m_BeepSound)
        .Field("beepLight", &PipeBombGrenade::m_BeepLight)
        .Field("destroyableObjectsTrigger", &PipeBombGrenade::m_DestroyableObjectsTrigger)
        .Field("armedEffect", &PipeBombGrenade::m_ArmedEffect);
}

Engine::Vector3 Grenade::LaunchVelocity(Engine::Vector3 from, Engine::Vector3 to, float throwAngle, float throwSpeed) {
    Engine::Vector3 flat = to - from;
    flat.y = 0;
    const float distance = std::max(glm::length(flat), 0.1f);
    const Engine::Vector3 heading = glm::length(flat) > 1e-5f ? flat / glm::length(flat) : Engine::Vector3(0, 0, 1);
    const float rise = to.y - from.y;
    // The arc at the elevation that passes through the aim point, also when it stands higher or lower than the
    // hand; an aim too steep for the elevation is thrown at the steepest angle that reaches it.
    float angle = glm::radians(std::clamp(throwAngle, 1.0f, 89.0f));
    const float steepest = std::atan2(rise, distance) + glm::radians(10.0f);
    angle = std::max(angle, std::min(steepest, glm::radians(80.0f)));
    float speed = throwSpeed;
    if (speed <= 0) {
        const float cosine = std::cos(angle);
        const float lift = distance * std::tan(angle) - rise;
        speed = std::sqrt(kGravity * distance * distance / (2 * cosine * cosine * std::max(lift, 0.05f)));
    }
    return heading * (speed * std::cos(angle)) + Engine::Vector3(0, speed * std::sin(angle), 0);
}

void Grenade::Fire(Engine::Ref<IWeapon> weapon, Engine::Vector3 from, Engine::Vector3 to,
                   Engine::Ref<ExplosiveGrenadeSetup> setup) {
    m_Weapon = std::move(weapon);
    m_Setup = std::move(setup);
    m_Target = to;
    transform().SetPosition(from);
    m_Velocity = LaunchVelocity(from, to, m_Setup->throwAngle,
                                m_Setup->calculateThrowSpeedByThrowAngle ? -1.0f : m_Setup->throwSpeed);
    m_FlightTime = 0;
    m_Flying = true;
}

void Grenade::Update() {
    if (!m_Flying) return;
    const float step = Engine::Time::deltaTime();
    if (step <= 0) return;
    m_FlightTime += step;
    m_Velocity.y -= kGravity * step;
    const Engine::Vector3 position = transform().position();
    const Engine::Vector3 next = position + m_Velocity * step;
    auto hit = Engine::Physics::Raycast(position, next - position, glm::distance(position, next), kLandMask);
    Engine::Vector3 left = m_Target - next;
    left.y = 0;
    const bool reached = m_Velocity.y < 0 && (glm::dot(left, Engine::Vector3(m_Velocity.x, 0, m_Velocity.z)) <= 0 ||
                                              next.y <= m_Target.y - 0.5f);
    if (hit || reached || m_FlightTime >= kMaxFlight) {
        m_Flying = false;
        const Engine::Vector3 at = hit ? hit->point : next;
        transform().SetPosition(at);
        Landed(at);
        return;
    }
    transform().SetPosition(next);
    transform().SetRotation(transform().rotation() * Engine::Quaternions::Euler(Engine::Vector3(540 * step, 0, 0)));
}

void Grenade::Detonate(Engine::Vector3 at, float damage) {
    if (m_Explosion)
        m_Explosion->ExplodeAs(*m_Setup, damage, at, m_Weapon ? m_Weapon->owner() : Engine::Ref<IGameEntity>());
}

void Grenade::Free() {
    m_Flying = false;
    OnReturned();
    if (auto owner = pool())
        owner->Return(Engine::Ref<Engine::Component>(this));
    else
        gameObject().SetActive(false);
}

void ExplosiveGrenade::Landed(Engine::Vector3 at) {
    Detonate(at, m_Setup->explosiveDamage);
    Free();
}

void Molotov::Landed(Engine::Vector3 at) {
    Detonate(at, m_Setup->explosiveDamage);
    auto fireSetup = m_Setup.As<MolotovGrenadeSetup>();
    if (fireSetup && m_KelvoPool) {
        // The first fire bomb of a mission makes the scene's pool of its patches.
        if (m_FireTemplate && !m_KelvoPool->PoolContainsObject(*m_FireTemplate))
            m_KelvoPool->AddPrefabToPool(m_FireTemplate, m_FirePoolName);
        if (auto fire = m_KelvoPool->Rent<FireController>(m_FirePoolName))
            fire->Spawn(m_Weapon ? m_Weapon->owner() : Engine::Ref<IGameEntity>(), at, fireSetup->fireDamagePerSecond,
                        fireSetup->fireRadius, fireSetup->fireDuration, m_Setup->elementType);
    }
    Free();
}

void PipeBombGrenade::Landed(Engine::Vector3 at) {
    // It comes to rest lying flat, so that its rings run over the ground.
    transform().SetRotation(Engine::Quaternions::identity);
    if (m_ArmedEffect) m_ArmedEffect->SetActive(true);
    StartRoutine(BeepAndExplode(at));
}

void PipeBombGrenade::OnDisable() {
    ReleaseLured();
    if (m_ArmedEffect) m_ArmedEffect->SetActive(false);
    m_Beeping = false;
}

bool PipeBombGrenade::Lured::StillFollows() const {
    return zombie && zombie->isAlive() && task && zombie->activeTask() == task.As<IZombieTask>();
}

Engine::Task<> PipeBombGrenade::Lure(float fuse) {
    if (!m_DestroyableObjectsTrigger) co_return;
    m_DestroyableObjectsTrigger->StartDetecting();
    for (float waited = 0; waited < fuse; waited += kLureTick) {
        LureFromVolume();
        co_await Engine::Wait::Seconds(kLureTick);
    }
}

void PipeBombGrenade::LureFromVolume() {
    // Giving a task may end another and start behaviours: walk a copy.
    const auto detected = m_DestroyableObjectsTrigger->detectedObjects();
    for (const auto& body : detected) {
        auto zombie = body ? body->owner().As<Zombie>() : Engine::Ref<Zombie>();
        if (!zombie || !zombie->isAlive()) continue;
        const bool lured = std::any_of(m_DetectedZombies.begin(), m_DetectedZombies.end(),
                                       [&](const Lured& each) { return each.zombie == zombie && each.StillFollows(); });
        if (lured || zombie->activeTask().As<DumbFollow>()) continue;
        const auto& movement = zombie->movement();
        auto behaviour = zombie->behaviour();
        if (!movement || !movement->canStop() || movement->isJumping()) continue;
        if (!behaviour || !behaviour->isRegularWalkingZombie()) continue;
        if (zombie->zombieType() && zombie->zombieType()->enemyCharacterType == ZombieType::EnemyCharacterType::Boss)
            continue;
        if (movement->isInFormation()) movement->RemoveFromFormation();
        auto task = Engine::New<DumbFollow>(zombie, Engine::Ref<Engine::Transform>(&transform()));
        m_DetectedZombies.push_back({zombie, task});
        zombie->AssignTask(task);
    }
}

void PipeBombGrenade::ReleaseLured() {
    auto lured = std::move(m_DetectedZombies);
    m_DetectedZombies.clear();
    for (const Lured& each : lured)
        if (each.StillFollows()) each.zombie->CancelTask(each.task.As<IZombieTask>());
    if (m_DestroyableObjectsTrigger) m_DestroyableObjectsTrigger->StopDetecting();
}

Engine::Task<> PipeBombGrenade::BeepAndExplode(Engine::Vector3 at) {
    auto setup = m_Setup.As<PipeBombGrenadeSetup>();
    const float fuse = setup ? setup->explodeAfter : 0;
    m_Beeping = true;
    StartRoutine(Lure(fuse));
    float pause = 1.0f;
    float waited = 0;
    while (waited < fuse) {
        if (m_Sounds && m_BeepSound) m_Sounds->PlayEffect(at, m_BeepSound);
        if (m_BeepLight) m_BeepLight->SetActive(true);
        const float wait = std::min(pause, fuse - waited);
        co_await Engine::Wait::Seconds(std::min(wait, 0.08f));
        if (m_BeepLight) m_BeepLight->SetActive(false);
        if (wait > 0.08f) co_await Engine::Wait::Seconds(wait - 0.08f);
        waited += wait;
        if (pause >= 0.15f) pause /= 1.5f;
    }
    m_Beeping = false;
    if (m_ArmedEffect) m_ArmedEffect->SetActive(false);
    Detonate(at, m_Setup->explosiveDamage);
    // The walkers that survive the blast go back to what they were doing.
    ReleaseLured();
    Free();
}

}  // namespace Kelvo
