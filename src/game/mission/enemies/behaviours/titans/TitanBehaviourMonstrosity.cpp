/*
 * Makes the titan pay health to empower nearby enemies once it has taken enough damage. Activate
 * subscribes to the titan's health and to spawns, and keeps a list of living candidates in
 * m_Zombies. OnTitanHealthChanged adds up hits and, at the trigger amount, switches to the
 * empowering state, which buffs a batch of enemies and then falls back to idle. A separate routine
 * on the titan undoes that batch when its duration ends. m_BuffedZombies ties the two together: it
 * holds the values to restore and the batch number, and a death removes the enemy from both lists.
 */
#include "game/mission/enemies/behaviours/titans/TitanBehaviourMonstrosity.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "game/mission/effects/ParticlesSystem.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/DestroyablePart.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieSkin.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/enemies/ZombieType.h"
#include "game/mission/enemies/animation/SpecialKindAnimators.h"
#include "game/mission/enemies/behaviours/titans/LaserBeam.h"
#include "game/mission/runtime/KelvoPool.h"
#include "game/mission/runtime/MissionModes.h"
#include "game/mission/runtime/progress/MonstrosityTitanBossHealthReporter.h"
#include "game/model/records/core/Enums.h"

namespace Kelvo {

using Engine::Ref;

KELVO_REGISTER(TitanBehaviourMonstrosityResources);
KELVO_REGISTER(TitanMonstrositySetupData);
KELVO_REGISTER(TitanBehaviourMonstrosity);

namespace {

constexpr float kEnragedAnimatorSpeed = 0.8f;
// Seconds the empowering state lasts after the buffs are given; hits on the titan during this time
// don't count toward the next trigger.
constexpr float kCalmDownAfter = 0.5f;

/// Small, medium or large, by the length of the body's visible size.
size_t SizeClass(const Zombie& zombie) {
    auto skin = zombie.skin();
    const float size = skin ? glm::length(skin->visualBounds().size()) : 0.f;
    // Bounds of 1 by 2 by 1 have length about 2.45 and give class 1; a length of exactly 4 is
    // still class 1. A body without a skin counts as small.
    return size > 4 ? 2 : size > 2 ? 1 : 0;
}

}  // namespace

void TitanBehaviourMonstrosityResources::Describe(Engine::Type<TitanBehaviourMonstrosityResources>& type) {
    type.Name("Kelvo::TitanBehaviourMonstrosityResources")
        .Base<ZombieBehaviourResources>()
        .Field("buffParticle", &TitanBehaviourMonstrosityResources::m_MonstrosityBuffParticle)
        .Field("laserBeam", &TitanBehaviourMonstrosityResources::m_LaserBeamMonstrosity);
}

void TitanBehaviourMonstrosityResources::ShowMonstrosityLaserBeam(const Zombie& target, KelvoPool& pool) const {
    if (!m_LaserBeamMonstrosity) return;
    // The beam prefab joins the pool on first use, under the name that Rent asks for below.
    if (!pool.PoolContainsObject(*m_LaserBeamMonstrosity)) pool.AddPrefabToPool(m_LaserBeamMonstrosity, kNameInPool);
    auto beam = pool.Rent<LaserBeamMonstrosity>(kNameInPool);
    if (!beam) return;
    // Parenting the beam to the enemy lets it follow while the enemy moves; the cast is needed
    // because SetParent takes a mutable transform and the target comes in as const.
    beam->transform().SetParent(&const_cast<Zombie&>(target).transform());
    const Engine::Vector3 at = target.transform().position();
    const Engine::Vector3 top = at + Engine::Vector3(0, LaserBeam::kStrikeHeight, 0);
    // Start and end are both set to the point above the enemy, so the beam begins with no length
    // before it is cast down to the enemy's position.
    beam->UpdateLaserBeam(top, top);
    beam->isCasting = true;
    beam->CastFromTheTop(at);
}

void TitanBehaviourMonstrosityResources::ShowMonstrosityBuffEffect(ParticlesSystem& particles,
                                                                   const Ref<Zombie>& target, float lifeTime) {
    if (!m_MonstrosityBuffParticle || !target) return;
    if (!particles.ContainsParticlePool(m_MonstrosityBuffParticle))
        particles.AddPooledParticleToPool(m_MonstrosityBuffParticle);
    auto skin = target->skin();
    // The effect sits on the body's targeting collider when the skin has one, otherwise on the
    // enemy's own transform.
    const auto& snap = skin ? skin->bodyTargetingCollider() : nullptr;
    Engine::Transform& at = snap ? snap->transform() : target->transform();
    PooledParticleParameters parameters;
    parameters.lifetime = lifeTime;
    auto shown = particles.ShowParticle(m_MonstrosityBuffParticle, at, Engine::Quaternion(1, 0, 0, 0), parameters);
    if (shown && !m_BuffParticles.contains(target.get())) m_BuffParticles[target.get()] = shown;
}

// Safe to call for an enemy without an effect, since a missing entry just returns. The entry is
// erased along with hiding, so the same pooled body can get a new one later.
void TitanBehaviourMonstrosityResources::HideMonstrosityBuffEffect(const Zombie& target) {
    auto shown = m_BuffParticles.find(&target);
    if (shown == m_BuffParticles.end()) return;
    if (shown->second) shown->second->Hide();
    m_BuffParticles.erase(shown);
}

void TitanMonstrositySetupData::Describe(Engine::Type<TitanMonstrositySetupData>& type) {
    type.Name("Kelvo::TitanMonstrositySetupData")
        .Base<BehaviourSetup>()
        .Field("damageTriggerAmount", &TitanMonstrositySetupData::damageTriggerAmount)
        .Field("maxZombieCount", &TitanMonstrositySetupData::maxZombieCount)
        .Field("zombieStatsIncrease", &TitanMonstrositySetupData::zombieStatsIncrease)
        .Field("zombieSizeIncreases", &TitanMonstrositySetupData::zombieSizeIncreases)
        .Field("duration", &TitanMonstrositySetupData::duration)
        .Field("titanHealthCost", &TitanMonstrositySetupData::titanHealthCost)
        .Field("speedMultiplier", &TitanMonstrositySetupData::speedMultiplier);
}

void TitanBehaviourMonstrosity::Describe(Engine::Type<TitanBehaviourMonstrosity>& type) {
    type.Name("Kelvo::TitanBehaviourMonstrosity")
        .Base<TitanBaseBehaviour>()
        .Field("monstrosityResources", &TitanBehaviourMonstrosity::m_Resources)
        .Field("zombieVisualSizeChangeDuration", &TitanBehaviourMonstrosity::m_ZombieVisualSizeChangeDuration);
    DescribeSetup(type);
}

void TitanBehaviourMonstrosity::Construct(Engine::Optional<Ref<ZombieSpawner>> spawner,
                                          Engine::Optional<Ref<Tarnwick::Core::EventAggregator>> events,
                                          Engine::Optional<Ref<ParticlesSystem>> particles) {
    ConstructTitan(std::move(spawner), std::move(events));
    m_ParticlesSystem = std::move(particles.value);
}

// The event handlers hold this object, so they must be detached before it goes away.
TitanBehaviourMonstrosity::~TitanBehaviourMonstrosity() { Unsubscribe(); }

void TitanBehaviourMonstrosity::Initialize(Ref<Zombie> zombie, Ref<ZombieAnimator> animator, Ref<ZombieSkin> skin) {
    TitanBaseBehaviour::Initialize(zombie, animator, skin);
    m_TitanAnimator = animator.As<SpiderTitanAnimator>();
    // Remembers the normal speed, which RemoveMonstrosityBuff puts back after the enraged one.
    if (m_TitanAnimator) m_TitanAnimator->defaultAnimatorSpeed = m_TitanAnimator->animatorSpeed();
}

std::vector<Ref<ZombieBehaviourResources>> TitanBehaviourMonstrosity::GetResources() const {
    auto resources = TitanBaseBehaviour::GetResources();
    if (m_Resources) resources.push_back(m_Resources);
    return resources;
}

void TitanBehaviourMonstrosity::SetProgressReporter() {
    if (!missionModes()) return;
    auto reporter =
        Engine::New<MonstrosityTitanBossHealthReporter>(titanDamage(), Ref<TitanBehaviourMonstrosity>(this));
    NameBoss(*reporter);
    missionModes()->SetMissionProgressReporter(reporter);
}

bool TitanBehaviourMonstrosity::isEnraged() const { return InState(kEmpowering); }

bool TitanBehaviourMonstrosity::IsBuffed(const Zombie& zombie) const {
    return std::any_of(m_BuffedZombies.begin(), m_BuffedZombies.end(),
                       [&zombie](const Target& target) { return target.key == &zombie; });
}

void TitanBehaviourMonstrosity::Activate() {
    ZombieBehaviour::Activate();
    auto owner = zombie();
    if (!owner) return;
    m_ReceivedPartyDamage = 0;
    // Detaching first means that activating twice doesn't leave double handlers, and m_Zombies
    // starts empty before it is filled again.
    Unsubscribe();
    m_TitanBody = owner->destroyableObject();
    owner->destroyableObject()->HealthChanged.Add(this, &TitanBehaviourMonstrosity::OnTitanHealthChanged);
    if (spawner()) {
        spawner()->AlienSpawned.Add(this, &TitanBehaviourMonstrosity::OnAlienSpawned);
        // Enemies already on the field raised their spawn event before this subscription, so they
        // are registered by hand. The titan is left out so that it can't empower itself.
        for (const auto& alien : std::vector(spawner()->aliens()))
            if (alien != owner) Register(alien);
    }
    SwitchState({kDoNothing, [this] { return DoNothing(); }});
}

void TitanBehaviourMonstrosity::Deactivate() {
    ZombieBehaviour::Deactivate();
    Unsubscribe();
}

void TitanBehaviourMonstrosity::Unsubscribe() {
    // The body subscribed to in Activate is remembered on its own and held weakly, so the handler
    // comes off that same body, or is skipped if the body is gone.
    if (auto body = m_TitanBody.Lock())
        body->HealthChanged.Remove(this, &TitanBehaviourMonstrosity::OnTitanHealthChanged);
    m_TitanBody = nullptr;
    if (spawner()) spawner()->AlienSpawned.Remove(this, &TitanBehaviourMonstrosity::OnAlienSpawned);
    for (const auto& alien : std::vector(m_Zombies)) UnRegister(alien);
}

void TitanBehaviourMonstrosity::Register(const Ref<Zombie>& alien) {
    if (!alien || !alien->destroyableObject()) return;
    alien->destroyableObject()->Dead.Add(this, &TitanBehaviourMonstrosity::OnRegisteredDead);
    m_Zombies.push_back(alien);
}

void TitanBehaviourMonstrosity::UnRegister(const Ref<Zombie>& alien) {
    auto found = std::find(m_Zombies.begin(), m_Zombies.end(), alien);
    if (found == m_Zombies.end()) return;
    if (alien->destroyableObject())
        alien->destroyableObject()->Dead.Remove(this, &TitanBehaviourMonstrosity::OnRegisteredDead);
    *found = m_Zombies.back();
    // The last entry has taken the removed one's place, so the order of m_Zombies changes; callers
    // that unregister while looping therefore walk a copy.
    m_Zombies.pop_back();
}

void TitanBehaviourMonstrosity::OnAlienSpawned(const Ref<Zombie>& alien) {
    if (alien && alien != zombie()) Register(alien);
}

void TitanBehaviourMonstrosity::OnRegisteredDead(const Ref<DestroyableObject>& body, const DamageInfo& /*hit*/) {
    for (const auto& alien : std::vector(m_Zombies))
        if (alien->destroyableObject() == body) {
            UnRegister(alien);
            // The pooled body comes back as another enemy, which must be empowered afresh and never given
            // this one's health and size.
            std::erase_if(m_BuffedZombies, [&alien](const Target& target) { return target.key == alien.get(); });
            if (m_Resources) m_Resources->HideMonstrosityBuffEffect(*alien);
        }
}

void TitanBehaviourMonstrosity::OnTitanHealthChanged(const std::optional<DamageInfo>& hit) {
    auto owner = zombie();
    if (!hit || !owner || hit->damageAmount < 0 || hit->immune) return;
    // The health cost below names the titan as its source, so it is dropped here and can't feed
    // the next trigger.
    if (hit->damageFrom && hit->damageFrom.get() == static_cast<IGameEntity*>(owner.get())) return;
    if (isEnraged()) return;
    // With a trigger of 500, hits of 200, 200 and 150 reach 550 and set it off; the extra 50 is
    // lost in the reset to 0.
    m_ReceivedPartyDamage += hit->damageAmount;
    if (m_ReceivedPartyDamage < setup().damageTriggerAmount) return;
    if (owner->isAlive()) SwitchState({kEmpowering, [this] { return ApplyingMonstrosityToZombies(); }});
    DamageInfo cost;
    cost.damageAmount = setup().titanHealthCost;
    cost.type = DamageInfo::Common;
    Ref<DestroyablePart> first;
    if (owner->destroyableObject()->TryGetDestroyablePart(0, first)) cost.part = first;
    cost.damageFrom = owner;
    owner->destroyableObject()->DoDamage(cost);
    m_ReceivedPartyDamage = 0;
}

Engine::Task<> TitanBehaviourMonstrosity::DoNothing() { co_await Engine::Wait::NextFrame(); }

// Waits in the empowering state until at least one enemy is registered, so the titan stays enraged
// and its damage count stands still meanwhile.
Engine::Task<> TitanBehaviourMonstrosity::ApplyingMonstrosityToZombies() {
    if (m_TitanAnimator) {
        m_TitanAnimator->Spawn();
        m_TitanAnimator->SetAnimatorSpeed(kEnragedAnimatorSpeed);
    }
    while (m_Zombies.empty()) co_await Engine::Wait::NextFrame();
    // Batches can overlap when the duration outlasts the time to the next trigger; the number lets
    // each removal undo just its own enemies.
    const int batch = ++m_Batches;
    int count = 0;
    for (const auto& alien : std::vector(m_Zombies)) {
        if (count >= setup().maxZombieCount) break;
        // Skipped enemies don't use up the limit: with a limit of 3 and five enemies, the first
        // two already buffed, the other three are empowered.
        if (IsBuffed(*alien)) continue;
        Empower(alien, batch);
        ++count;
    }
    // Runs on the titan rather than inside this state, because the state ends after half a second
    // while the buff lasts for the whole duration.
    if (auto owner = zombie()) owner->StartRoutine(RemoveMonstrosityBuff(batch, setup().duration));
    co_await Engine::Wait::Seconds(kCalmDownAfter);
    SwitchState({kDoNothing, [this] { return DoNothing(); }});
}

void TitanBehaviourMonstrosity::Empower(const Ref<Zombie>& alien, int batch) {
    const auto& body = alien->destroyableObject();
    // Health and scale are read before anything changes them, since these are the values the
    // removal restores.
    const float maxBefore = body->maxHP();
    const float scaleBefore = alien->scale().x;
    body->Refill(1);
    // A maximum of 200 with an increase of 0.5 gives a target of 300.
    body->ScaleHealthLinearly((1 + setup().zombieStatsIncrease) * maxBefore);
    const auto& sizes = setup().zombieSizeIncreases;
    // The size class is clamped to the list: with two entries, a large enemy uses the second. An
    // empty list means no growth.
    const size_t index = std::min(SizeClass(*alien), sizes.empty() ? 0 : sizes.size() - 1);
    const float grow = sizes.empty() ? 0.f : sizes[index];
    alien->ScaleTo(scaleBefore * (1 + grow), m_ZombieVisualSizeChangeDuration, 0);
    // The multiplier is an addition to normal speed, so 0.3 means 1.3 times. The effect carries
    // its own duration, which is why the removal routine doesn't touch speed.
    alien->ApplySpeedEffect(1 + setup().speedMultiplier, setup().duration);
    // Only the look takes the new element: the enemy's own element, which its hits and resistances use, stays.
    if (auto skin = alien->skin(); skin && alien->zombieType())
        skin->SetVisual(alien->zombieType()->alienColor, Enums::GetAnotherRandomElementType(alien->elementType()));
    if (m_Resources && pools()) m_Resources->ShowMonstrosityLaserBeam(*alien, *pools());
    if (m_Resources && m_ParticlesSystem)
        m_Resources->ShowMonstrosityBuffEffect(*m_ParticlesSystem, alien, setup().duration);
    m_BuffedZombies.push_back({alien, alien.get(), maxBefore, scaleBefore, batch});
}

Engine::Task<> TitanBehaviourMonstrosity::RemoveMonstrosityBuff(int batch, float duration) {
    co_await Engine::Wait::Seconds(duration);
    if (m_TitanAnimator) m_TitanAnimator->SetAnimatorSpeed(m_TitanAnimator->defaultAnimatorSpeed);
    for (const Target& target : std::vector(m_BuffedZombies)) {
        auto alien = target.zombie.Lock();
        // Enemies of other batches keep their buff, and those gone or dead have nothing to
        // restore.
        if (target.batch != batch || !alien || !alien->isAlive()) continue;
        alien->destroyableObject()->maxHP(target.maxHealthBefore);
        alien->ScaleTo(target.scaleBefore, m_ZombieVisualSizeChangeDuration, 0);
    }
    // Clears the whole batch, skipped entries included, so that its survivors can be empowered
    // again.
    std::erase_if(m_BuffedZombies, [batch](const Target& target) { return target.batch == batch; });
}

}  // namespace Kelvo
