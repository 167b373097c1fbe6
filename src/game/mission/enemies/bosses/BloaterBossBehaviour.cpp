/*
 * Runs a bloater boss that cuts most damage, marks the explosives that can hurt it and, if
 * stationary, lays healing puddles. Initialize puts a filter among the zombie's damage modifiers
 * and follows the spawner's events to keep a list of barrels and kamikazes. One routine compares
 * that list with the boss's position and rents or returns pooled indicators, while the navigation
 * routine either heals in cycles or hands over to the base behaviour. Both routines wait for the
 * spawn data, so nothing is marked or healed before Setup has supplied it. Death undoes the
 * filter, the subscriptions and the indicators.
 */
#include "game/mission/enemies/bosses/BloaterBossBehaviour.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/tasks/Wait.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieAnimator.h"
#include "game/mission/enemies/ZombieSkin.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/enemies/animation/AnimationSupport.h"
#include "game/mission/enemies/behaviours/elite/KamikazeBehaviour.h"
#include "game/mission/enemies/hazards/AcidPuddleController.h"
#include "game/mission/enemies/hazards/Barrel.h"
#include "game/mission/hud/indicators/PartIndicators.h"
#include "game/mission/runtime/KelvoPool.h"
#include "game/mission/runtime/MissionInjection.h"

namespace Kelvo {

KELVO_REGISTER(BloaterBossSpawnData);
KELVO_REGISTER(BloaterBossBehaviour);

namespace {

constexpr float kIndicatorScale = 1.65f;
// Time between the start of the roar and the puddles, taken out of the attack interval.
constexpr double kRoarLead = 0.8;

/// The boss's entry among its enemy's damage modifiers, found again by the boss it names.
struct BossDamageFilter {
    // Held weakly, so the zombie's modifier list does not keep the behaviour alive; once the boss
    // is gone, hits pass unchanged.
    Engine::Weak<BloaterBossBehaviour> boss;
    DamageInfo operator()(DamageInfo hit, const Engine::Ref<Zombie>& /*zombie*/) const {
        auto self = boss.Lock();
        return self ? self->FilterDamage(std::move(hit)) : hit;
    }
};

// Height is ignored and the square root spared, so callers must compare with a squared reach:
// offsets of 3 and 4 give 25, which stands for a distance of 5.
float PlanarSquared(Engine::Vector3 a, Engine::Vector3 b) {
    const float x = a.x - b.x, z = a.z - b.z;
    return x * x + z * z;
}

Engine::Ref<KamikazeBehaviour> KamikazeOf(const Engine::Ref<IGameEntity>& entity) {
    auto zombie = entity.As<Zombie>();
    return zombie && zombie->behaviour() ? zombie->behaviour().As<KamikazeBehaviour>() : nullptr;
}

}  // namespace

void BloaterBossSpawnData::Describe(Engine::Type<BloaterBossSpawnData>& type) {
    type.Name("Kelvo::BloaterBossSpawnData")
        .Base<IZombieBehaviourSpawnData>()
        .Field("isStationary", &BloaterBossSpawnData::m_IsStationary)
        .Field("healEffectPlaces", &BloaterBossSpawnData::m_HealEffectPlaces);
}

void BloaterBossBehaviour::Describe(Engine::Type<BloaterBossBehaviour>& type) {
    type.Name("Kelvo::BloaterBossBehaviour")
        .Base<BloaterBehaviour>()
        .Field("indicatorPrefab", &BloaterBossBehaviour::m_IndicatorPrefab);
    BloaterBossSetup::DescribeSetup(type);
}

void BloaterBossBehaviour::Construct(Engine::Optional<Engine::Ref<ParticlesSystem>> particles,
                                     Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> sounds,
                                     Engine::Optional<Engine::Ref<KelvoPool>> pool,
                                     Engine::Optional<Engine::Ref<ZombieSpawner>> spawner) {
    // The pool is copied here because the base class also needs it and takes it by move below.
    m_KelvoPool = pool.value;
    m_ZombieSpawner = std::move(spawner.value);
    BloaterBehaviour::Construct(std::move(particles), std::move(sounds), std::move(pool));
}

BloaterBossBehaviour::~BloaterBossBehaviour() { Unsubscribe(); }

// Data of another kind is ignored and leaves what was set before in place. Setting it releases the
// two routines that wait for it.
void BloaterBossBehaviour::Setup(const Engine::Ref<IZombieBehaviourSpawnData>& spawnData) {
    if (auto data = spawnData.As<BloaterBossSpawnData>()) m_SpawnData = data;
}

void BloaterBossBehaviour::Initialize(Engine::Ref<Zombie> zombie, Engine::Ref<ZombieAnimator> animator,
                                      Engine::Ref<ZombieSkin> skin) {
    // Done before anything else, while the spawner subscribed to earlier is still the one held;
    // otherwise a second Initialize would add the handlers twice.
    Unsubscribe();
    BloaterBehaviour::Initialize(zombie, animator, skin);
    if (!zombie) return;
    if (!m_ZombieSpawner) InjectFromMission(*this, zombie->map());
    m_RoarAnimationSupport = animator ? animator->GetSupport<RoarAnimationSupport>() : nullptr;
    // Any filter left from an earlier Initialize goes before the new one is added. Two of them
    // would cut twice: at the default share of 0.1, a hit of 100 would do 1 instead of 10.
    RemoveFilter();
    zombie->damageModifiers.push_back(BossDamageFilter{Engine::Weak<BloaterBossBehaviour>(this)});
    // Lasts until OnZombieDied makes it targetable again.
    if (auto health = zombie->destroyableObject()) health->MakeTargetable(false);
    m_HighlightableEntities.clear();
    m_Indicators.clear();
    m_HealCycles = 0;
    if (m_ZombieSpawner) {
        m_ZombieSpawner->EntitySpawned.Add(this, &BloaterBossBehaviour::OnEntitySpawned);
        m_ZombieSpawner->EntityKilled.Add(this, &BloaterBossBehaviour::OnEntityKilled);
    }
    // The pool is shared, so the prefab is added only if no other boss has already done so.
    if (m_KelvoPool && m_IndicatorPrefab && !m_KelvoPool->PoolContainsObject(*m_IndicatorPrefab))
        m_KelvoPool->AddPrefabToPool(m_IndicatorPrefab, IndicatorPoolName);
    // Barrels and kamikazes that were there before the boss raise no further spawn event, so they
    // are passed through the same handler here. The loop runs over a copy of the spawner's list.
    if (m_ZombieSpawner)
        for (const auto& entity : std::vector(m_ZombieSpawner->gameEntities())) OnEntitySpawned(entity);
    m_ManagingIndicators = zombie->StartRoutine(ManagingIndicators());
    canAttackOnRun(false);
}

// The modifiers are type-erased callables, so the entry is found by its stored type and then by
// the boss it names. Filters of other bosses and all other modifiers stay.
void BloaterBossBehaviour::RemoveFilter() {
    auto owner = zombie();
    if (!owner) return;
    std::erase_if(owner->damageModifiers, [this](const auto& modifier) {
        const auto* filter = modifier.template target<BossDamageFilter>();
        return filter && filter->boss.Lock().get() == this;
    });
}

void BloaterBossBehaviour::Unsubscribe() {
    if (!m_ZombieSpawner) return;
    m_ZombieSpawner->EntitySpawned.Remove(this, &BloaterBossBehaviour::OnEntitySpawned);
    m_ZombieSpawner->EntityKilled.Remove(this, &BloaterBossBehaviour::OnEntityKilled);
}

// Both conditions must hold for a full hit: the explosive type and a barrel or zombie as the
// source. A player's explosive is cut like a bullet, so at the default share a hit of 100 becomes
// 10.
DamageInfo BloaterBossBehaviour::FilterDamage(DamageInfo hit) const {
    const bool fromBarrelOrEnemy = hit.damageFrom && (hit.damageFrom.As<Barrel>() || hit.damageFrom.As<Zombie>());
    if (!(hit.HasType(DamageInfo::Explosive) && fromBarrelOrEnemy)) hit.damageAmount *= incomingDamageMod;
    return hit;
}

bool BloaterBossBehaviour::IsHighlightable(const Engine::Ref<IGameEntity>& entity) {
    return entity && (entity.As<Barrel>() || KamikazeOf(entity));
}

void BloaterBossBehaviour::OnEntitySpawned(const Engine::Ref<IGameEntity>& entity) {
    if (!IsHighlightable(entity)) return;
    // An entity can arrive both by event and by the pass in Initialize, so duplicates are dropped
    // here.
    if (std::find(m_HighlightableEntities.begin(), m_HighlightableEntities.end(), entity) ==
        m_HighlightableEntities.end())
        m_HighlightableEntities.push_back(entity);
}

void BloaterBossBehaviour::OnEntityKilled(const Engine::Ref<IGameEntity>& entity, const DamageInfo& /*damage*/) {
    if (!IsHighlightable(entity)) return;
    std::erase(m_HighlightableEntities, entity);
    HideIndicator(entity.get());
}

// The boss's own radius is added because a blast needs only to touch its edge: a radius of 1 and
// an explosion radius of 3 give a reach of 4. Anything that does not explode adds nothing.
float BloaterBossBehaviour::ReachOf(const IGameEntity& entity) const {
    float reach = skin() ? skin()->agentRadius() : 0.f;
    if (const auto* barrel = dynamic_cast<const Barrel*>(&entity)) return reach + barrel->explosionRadius();
    if (const auto* zombie = dynamic_cast<const Zombie*>(&entity))
        if (auto kamikaze = zombie->behaviour() ? zombie->behaviour().As<KamikazeBehaviour>() : nullptr)
            return reach + kamikaze->explosionRadius();
    return reach;
}

void BloaterBossBehaviour::UpdateIndicators() {
    auto owner = zombie();
    auto bossHealth = owner ? owner->destroyableObject() : nullptr;
    if (!bossHealth) return;
    // A copy is walked, so a change to the list during the pass cannot upset the loop.
    for (const auto& entity : std::vector(m_HighlightableEntities)) {
        auto health = entity ? entity->destroyableObject() : nullptr;
        if (!health) continue;
        const float reach = ReachOf(*entity);
        const float d2 = PlanarSquared(health->transform().position(), bossHealth->transform().position());
        // Shown and hidden are decided from the state at the start, so one entity changes at most
        // once in a pass. Exactly at the reach neither test holds and the mark stays as it is.
        const bool shown = m_Indicators.contains(entity.get());
        if (shown && d2 > reach * reach) HideIndicator(entity.get());
        if (!shown && d2 < reach * reach) ShowIndicator(entity);
    }
}

void BloaterBossBehaviour::ShowIndicator(const Engine::Ref<IGameEntity>& entity) {
    // A full pool gives nothing: that entity goes unmarked until the next check.
    auto indicator = m_KelvoPool ? m_KelvoPool->Rent<DestroyableObjectIndicator>(IndicatorPoolName) : nullptr;
    if (!indicator) return;
    indicator->SetOwner(entity->destroyableObject());
    indicator->scale(kIndicatorScale);
    m_Indicators[entity.get()] = indicator;
}

void BloaterBossBehaviour::HideIndicator(const IGameEntity* entity) {
    auto found = m_Indicators.find(entity);
    if (found == m_Indicators.end()) return;
    // The reference is copied out first, since erasing the entry destroys the one in the map.
    auto indicator = found->second;
    m_Indicators.erase(found);
    if (m_KelvoPool) m_KelvoPool->Return(indicator, IndicatorPoolName);
    indicator->SetOwner(nullptr);
}

void BloaterBossBehaviour::HideAllIndicators() {
    // HideIndicator erases from the map, which would break a loop over the map itself, so a copy
    // is walked.
    for (const auto& [entity, indicator] : std::unordered_map(m_Indicators)) HideIndicator(entity);
    m_Indicators.clear();
}

Engine::Task<> BloaterBossBehaviour::ManagingIndicators() {
    co_await Engine::Wait::Until([this] { return static_cast<bool>(m_SpawnData); });
    for (;;) {
        UpdateIndicators();
        co_await Engine::Wait::Seconds(0.1);
    }
}

Engine::Task<> BloaterBossBehaviour::NavigationRoutine() {
    co_await Engine::Wait::Until([this] { return static_cast<bool>(m_SpawnData); });
    if (m_SpawnData->isStationary())
        co_await StandAndHeal();
    else
        co_await BloaterBehaviour::NavigationRoutine();
}

// One cycle is a pause, a roar, the puddles and the wait for them to end. With an interval of 2 it
// pauses 1.2 and roars 0.8 ahead of the puddles; with the default 0.5 the pause is held at zero
// and the lead stays 0.8. Death is noticed only at the start of a cycle, and then the base routine
// takes over for good.
Engine::Task<> BloaterBossBehaviour::StandAndHeal() {
    for (;;) {
        auto owner = zombie();
        if (!owner) co_return;
        if (!owner->isAlive()) {
            co_await BloaterBehaviour::NavigationRoutine();
            co_return;
        }
        co_await Engine::Wait::Seconds(std::max(0.0, attackInterval - kRoarLead));
        if (m_RoarAnimationSupport) m_RoarAnimationSupport->Roar();
        co_await Engine::Wait::Seconds(kRoarLead);
        // Counted from the laying of the puddles and not from the roar, so it matches the length
        // given to each puddle.
        const double healEnd = Engine::Time::time() + healLength;
        for (const auto& place : m_SpawnData->healPlaces()) {
            // A full pool gives nothing: that place goes without a puddle this time.
            auto puddle = m_KelvoPool ? m_KelvoPool->Rent<BloaterAcidPuddleController>("bloaterAcidPuddle") : nullptr;
            if (puddle && place) puddle->Init(place->position(), healPerSec, healLength);
        }
        ++m_HealCycles;
        // A roar that outlasts the healing holds the next cycle back, so two roars do not overlap.
        co_await Engine::Wait::Until([this, healEnd] {
            return !(m_RoarAnimationSupport && m_RoarAnimationSupport->isRoaring()) && Engine::Time::time() >= healEnd;
        });
    }
}

void BloaterBossBehaviour::OnZombieDied(const Engine::Ref<IKillableEntity>& entity,
                                        const std::optional<DamageInfo>& damage) {
    BloaterBehaviour::OnZombieDied(entity, damage);
    RemoveFilter();
    if (auto owner = zombie(); owner && owner->destroyableObject()) owner->destroyableObject()->MakeTargetable(true);
    // The events and the routine are stopped before the indicators are hidden; a later pass of the
    // routine could otherwise show them again over a dead boss.
    Unsubscribe();
    if (auto owner = zombie()) owner->StopRoutine(m_ManagingIndicators);
    HideAllIndicators();
}

}  // namespace Kelvo
