/*
 * Gives a titan its entrance, its health levels, its walk between waypoints and its exit.
 * Initialize attaches TitanDamage, which turns each killing hit into a new level, hands it to the
 * mission's progress reporter and has TitanEffect play the fall from the sky. Activate starts the
 * walk. A won mission with the titan still alive makes it jump and fly away. Initialize goes no
 * further than the base setup outside a titan mission.
 */
#include "game/mission/enemies/behaviours/titans/TitanBaseBehaviour.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/world/navigation/NavMeshAgent.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/timers/Timer.h"
#include "game/mission/camera/GameCamera.h"
#include "game/mission/effects/ParticlesSystem.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieMovementBase.h"
#include "game/mission/enemies/ZombieSkin.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/enemies/animation/SpecialKindAnimators.h"
#include "game/mission/enemies/formation/FormationAgent.h"
#include "game/mission/enemies/spawning/SpawnProviderTitan.h"
#include "game/mission/paths/WayPointPath.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/runtime/Map.h"
#include "game/mission/runtime/MissionModes.h"
#include "game/mission/runtime/progress/TitanBossHealthReporter.h"
#include "game/model/tables/alliance/TitanMapConfig.h"
#include "game/modes/missions/MissionManager.h"
#include "game/modes/titans/ITitanMission.h"
#include "game/start/events/MissionEndEvents.h"

namespace Kelvo {

using Engine::Ref;

KELVO_REGISTER(TitanDamage);
KELVO_REGISTER(TitanSpawnData);
KELVO_REGISTER(TitanEffect);
KELVO_REGISTER(TitanBaseBehaviour);

namespace {

constexpr float kLandingHeight = 50;
// The titan waits at kLandingHeight and is set down to this height when the fall begins, so it
// covers 35 units in 0.7 seconds.
constexpr float kLandingTweenStart = 35;
constexpr float kLandingDelay = 0.5f;
constexpr float kLandingDuration = 0.7f;
constexpr float kSpawnParticleDelay = 0.7f;
// Matches the touch-down: a delay of 0.5 plus a fall of 0.7 gives 1.2. Change the three together,
// or the camera shakes too early or too late.
constexpr float kShakeDelay = 1.2f;
constexpr float kFlyAwayHeight = 60;
constexpr float kFlyAwayDuration = 0.6f;

void SwitchFormationAgent(const Zombie& zombie, bool enabled) {
    const auto& movement = zombie.movement();
    if (auto agent = movement ? movement->formationAgent() : nullptr) agent->SetEnabled(enabled);
}

/// The navigation agent holds its body to the ground: off while the titan is in the air, so that it does not
/// stand on its landing spot before it has fallen there; back on, and on the mesh, where it lands.
void SwitchNavigation(const Zombie& zombie, bool enabled, Engine::Vector3 at) {
    auto agent = zombie.navMeshAgent();
    if (!agent) return;
    agent->SetEnabled(enabled);
    if (enabled) agent->Warp(at);
}

/// Moves the titan from where it is by the offset, as long as it keeps this life.
void MoveTitan(const Ref<Zombie>& zombie, Engine::Vector3 to, float duration, Engine::Ease ease,
               std::function<void()> done) {
    // The end point is a world position: Play passes the landing spot, and FlyAwayAnimation adds
    // its height before the call. The tween is tied to the zombie, whose transform it moves
    // through this plain pointer.
    Engine::Transform* transform = &zombie->transform();
    Engine::Tween::To(
        zombie.get(), [transform] { return transform->position(); },
        [transform](Engine::Vector3 at) { transform->SetPosition(at); }, to, duration)
        .SetEase(ease)
        .OnComplete(std::move(done));
}

// Null as soon as one link is missing: the map, its container, the mission manager or a selected
// mission.
Ref<IMission> RunningMission(const Zombie& zombie) {
    const auto& map = zombie.map();
    const auto& container = map ? map->diContainer() : nullptr;
    auto missions = container ? container->Resolve<MissionManager>() : nullptr;
    return missions ? missions->selectedMission() : nullptr;
}

}  // namespace

void TitanDamage::Describe(Engine::Type<TitanDamage>& type) {
    type.Name("Kelvo::TitanDamage").Base<Engine::Component>();
}

// Starts a fresh fight at level 0, also when the component is left from an earlier one. The zombie
// and the behaviour are looked up through Lock at each use, so each use must allow for their being
// gone.
void TitanDamage::Begin(Ref<Zombie> zombie, Ref<ZombieBehaviour> behaviour, Ref<SpawnProviderTitan> provider) {
    m_Zombie = zombie;
    m_Behaviour = behaviour;
    m_SpawnProviderTitan = std::move(provider);
    m_Level = 0;
    m_DealtDamage = 0;
    const auto& body = zombie->destroyableObject();
    // Removed before it is added, so a repeated Begin leaves one modifier; with two, a single hit
    // would be counted twice.
    body->RemoveDamageModifier(kPriority, this);
    body->AddDamageModifier(kPriority, this, [this](DamageInfo info) { return DoNotDie(std::move(info)); });
    SetupDifficulty();
}

void TitanDamage::SetupDifficulty() {
    auto zombie = m_Zombie.Lock();
    if (!zombie) return;
    const auto& body = zombie->destroyableObject();
    // With no provider or no row for this level, the titan keeps its last maximum and setup and is
    // only refilled, so the fight goes on past the end of the table.
    if (const TitanMapConfigRow* row =
            m_SpawnProviderTitan ? m_SpawnProviderTitan->GetConfigsForBossLevel(m_Level) : nullptr) {
        // The maximum is set before the refill below, so the new level starts with its own full
        // bar.
        body->maxHP(row->bossHealth());
        if (auto behaviour = m_Behaviour.Lock(); behaviour && !row->bossConfig().empty())
            behaviour->OverrideSetup(row->bossConfig());
    }
    body->Refill(1);
}

DamageInfo TitanDamage::DoNotDie(DamageInfo info) {
    auto zombie = m_Zombie.Lock();
    if (!zombie) return info;
    const auto& body = zombie->destroyableObject();
    // A titan its drones protect takes nothing from the hit, so the hit neither counts nor levels it up.
    if (body->isImmortal()) return info;
    // Damage already on its way counts as spent. With 100 health and 30 pending, 70 remain: a hit
    // of 70 starts the next level, a hit of 69 passes through as it is.
    const float remaining = body->actualHP() - body->GetFutureDamage();
    // A hit that exactly empties the bar would kill the titan: it levels up as well.
    if (info.damageAmount > 0 && info.damageAmount >= remaining) {
        ++m_Level;
        // The hit is swallowed whole: it neither touches the refilled bar nor adds to
        // m_DealtDamage. A hit of 500 with 70 remaining therefore raises the level by one, not by
        // several.
        info.damageAmount = 0;
        info.damageAbsorbed = 0;
        SetupDifficulty();
    }
    m_DealtDamage += info.damageAmount;
    return info;
}

void TitanEffect::Describe(Engine::Type<TitanEffect>& type) {
    type.Name("Kelvo::TitanEffect")
        .Base<Engine::Component>()
        .Field("spawnParticle", &TitanEffect::m_SpawnParticle)
        .Field("damageParticle", &TitanEffect::m_DamageParticle);
}

void TitanEffect::Construct(Engine::Optional<Ref<ParticlesSystem>> particles,
                            Engine::Optional<Ref<PlayerController>> player) {
    m_ParticlesSystem = std::move(particles.value);
    m_PlayerController = std::move(player.value);
    // Titans can share one particle template, so it is pooled only when no pool for it exists yet.
    if (m_ParticlesSystem && m_SpawnParticle && !m_ParticlesSystem->ContainsParticlePool(m_SpawnParticle))
        m_ParticlesSystem->AddPooledParticleToPool(m_SpawnParticle);
}

// Returns nothing when the particle system or the template is missing, so callers have to check
// the result.
Ref<PooledParticle> TitanEffect::ShowSpawnParticle(const Zombie& zombie, Engine::Vector3 position) const {
    if (!m_ParticlesSystem || !m_SpawnParticle) return {};
    PooledParticleParameters parameters;
    if (auto skin = zombie.skin()) parameters.color = skin->GetGlowColor();
    parameters.changeStartColor = true;
    return m_ParticlesSystem->ShowParticle(m_SpawnParticle, position, Engine::Quaternion(1, 0, 0, 0), parameters);
}

void TitanEffect::UseDamageParticle(const Zombie& zombie) {
    if (!m_ParticlesSystem || !m_DamageParticle) return;
    if (!m_ParticlesSystem->ContainsParticlePool(m_DamageParticle))
        m_ParticlesSystem->AddPooledParticleToPool(m_DamageParticle);
    auto effects = zombie.GetComponent<DamageEffects>();
    if (!effects) return;
    // Every hit on a titan shows its own particle, in its glow.
    DamageEffects::DamageEffect hit;
    hit.damageParticle = m_DamageParticle;
    // Replaces the whole list, not just one entry. The behaviour must have stored the original
    // list by now, or it could not be put back.
    effects->effects = {hit};
    if (auto skin = zombie.skin()) effects->SetColor(skin->GetGlowColor());
}

void TitanEffect::Play(const Ref<Zombie>& zombie) {
    if (!zombie) return;
    SwitchFormationAgent(*zombie, false);
    // Read before the titan is lifted: this is the spot it falls to and where its burst appears.
    const Engine::Vector3 landing = zombie->transform().position();
    // Goes off before the titan is moved up, and comes back on only when the fall is complete.
    SwitchNavigation(*zombie, false, landing);
    const Engine::Vector3 up(0, 1, 0);
    zombie->transform().SetPosition(landing + up * kLandingHeight);
    const Engine::GameObject* host = &zombie->gameObject();
    // The timers hold this reference, so the effect lives at least as long as they need it.
    Ref<TitanEffect> self(this);
    Tarnwick::Core::Timer::In(
        kLandingDelay,
        [self, zombie, landing, up] {
            // A titan that dies while it waits in the air does not begin its fall.
            if (!zombie->isAlive()) return;
            zombie->transform().SetPosition(landing + up * kLandingTweenStart);
            MoveTitan(zombie, landing, kLandingDuration, Engine::Ease::InQuad, [zombie, landing] {
                if (auto titan = zombie->animator().As<SpiderTitanAnimator>()) titan->Spawn();
                // Navigation returns first, at the landing spot, and the formation agent after it,
                // once the titan is on the ground.
                SwitchNavigation(*zombie, true, landing);
                SwitchFormationAgent(*zombie, true);
            });
        },
        host);
    // Shown while the titan still falls: the effect's own start delay holds its burst back to the touch-down.
    Tarnwick::Core::Timer::In(
        kSpawnParticleDelay,
        [self, zombie, landing] {
            if (zombie->isAlive()) self->ShowSpawnParticle(*zombie, landing);
        },
        host);
    Tarnwick::Core::Timer::In(
        kShakeDelay,
        [self] {
            if (self->m_PlayerController && self->m_PlayerController->gameCamera())
                self->m_PlayerController->gameCamera()->ShakeCameraExplosion(0.55f, 1.2f);
        },
        host);
    UseDamageParticle(*zombie);
}

void TitanEffect::FlyAwayParticles(const Ref<Zombie>& zombie) {
    if (!zombie) return;
    // Leaving, the burst goes off at once, without the wait that times it to a landing.
    if (auto burst = ShowSpawnParticle(*zombie, zombie->transform().position())) burst->SetStartDelay(0);
}

void TitanEffect::FlyAwayAnimation(const Ref<Zombie>& zombie) {
    if (!zombie) return;
    // The formation agent is switched off so that it does not steer the titan during the climb of
    // 60 units in 0.6 seconds.
    SwitchFormationAgent(*zombie, false);
    MoveTitan(zombie, zombie->transform().position() + Engine::Vector3(0, kFlyAwayHeight, 0), kFlyAwayDuration,
              Engine::Ease::Linear, {});
}

// Ends the subscription so that no event reaches a destroyed behaviour, then gives the zombie back
// its own hit effects.
TitanBaseBehaviour::~TitanBaseBehaviour() {
    m_Disposable.Dispose();
    RestoreDamageEffects();
}

void TitanBaseBehaviour::KeepDamageEffects(const Zombie& zombie) {
    // Restores first, so that a second Initialize stores the authored effects and not the titan's
    // replacement.
    RestoreDamageEffects();
    auto effects = zombie.GetComponent<DamageEffects>();
    if (!effects) return;
    m_DamageEffects = Engine::Weak<DamageEffects>(effects.get());
    m_AuthoredDamageEffects = effects->effects;
}

void TitanBaseBehaviour::RestoreDamageEffects() {
    // Does nothing when no effects were stored or their component is already gone, so it can be
    // called at any time.
    if (auto effects = m_DamageEffects.Lock()) effects->effects = std::move(m_AuthoredDamageEffects);
    m_DamageEffects = {};
    m_AuthoredDamageEffects.clear();
}

void TitanBaseBehaviour::ConstructTitan(Engine::Optional<Ref<ZombieSpawner>> spawner,
                                        Engine::Optional<Ref<Tarnwick::Core::EventAggregator>> events) {
    m_Spawner = std::move(spawner.value);
    // The old subscription goes before a new one is made, so one mission end is not handled twice.
    m_Disposable.Dispose();
    if (events.value)
        m_Disposable = events.value->Subscribe<MissionEndedEvent>(this, &TitanBaseBehaviour::OnMissionEnded);
}

void TitanBaseBehaviour::Initialize(Ref<Zombie> zombie, Ref<ZombieAnimator> animator, Ref<ZombieSkin> skin) {
    ZombieBehaviour::Initialize(zombie, animator, skin);
    // Logged rather than thrown, so that the spawner places the rest of its group.
    if (!zombie || !RunningMission(*zombie).As<ITitanMission>()) {
        Engine::Log::Error("This zombie requires Titan mission");
        return;
    }
    // May stay null when the spawner uses another provider; the titan then keeps the health it
    // came with at every level.
    auto provider = m_Spawner ? m_Spawner->spawnProvider().As<SpawnProviderTitan>() : nullptr;
    // A component from an earlier use of the same zombie is taken over, and Begin resets it.
    m_TitanDamage = zombie->GetComponent<TitanDamage>();
    if (!m_TitanDamage) m_TitanDamage = zombie->gameObject().AddComponent<TitanDamage>();
    m_TitanDamage->Begin(zombie, Ref<ZombieBehaviour>(this), provider);
    // Has to follow the line that sets m_TitanDamage, since the reporter is built around it.
    SetProgressReporter();
    m_SpawnEffect = skin ? skin->GetComponent<TitanEffect>() : nullptr;
    // Must come before Play, which overwrites the effects that are stored here.
    KeepDamageEffects(*zombie);
    if (m_SpawnEffect)
        m_SpawnEffect->Play(zombie);
    else
        Engine::Log::Error("Missing TitanSpawnEffect");
}

void TitanBaseBehaviour::SetProgressReporter() {
    if (!missionModes()) return;
    auto reporter = Engine::New<TitanBossHealthReporter>(m_TitanDamage);
    // The boss is named before the reporter is handed over, so the mission receives it complete.
    NameBoss(*reporter);
    missionModes()->SetMissionProgressReporter(reporter);
}

void TitanBaseBehaviour::Activate() {
    ZombieBehaviour::Activate();
    auto owner = zombie();
    if (!owner) return;
    owner->canBeStunned = false;
    owner->canBeHealed = false;
    owner->canBePushed = false;
    owner->StartRoutine(RandomMovement());
}

// Visits the waypoints in order and starts over after the last: with three of them the index runs
// 0, 1, 2, 0. Without waypoints it returns the titan's own position, so the titan stays where it
// is.
Engine::Vector3 TitanBaseBehaviour::GetDestinationPosition() {
    const TitanSpawnData* data = titanSpawnData();
    const auto& path = data ? data->bossWaypoints : nullptr;
    if (!path || path->count() == 0) return zombie()->transform().position();
    const Engine::Vector3 point = path->Item(m_CurrentWaypointIndex);
    m_CurrentWaypointIndex = (m_CurrentWaypointIndex + 1) % path->count();
    return point;
}

// Only the rest of four to six seconds is random; the points come in their fixed order.
Engine::Task<> TitanBaseBehaviour::RandomMovement() {
    for (;;) {
        co_await Engine::Wait::Seconds(Engine::Random::Shared().Range(4.f, 6.f));
        auto owner = zombie();
        // Checked after the rest, as things may have changed meanwhile. Without spawn data or
        // movement the routine ends for good.
        if (!titanSpawnData() || !owner || !owner->movement()) co_return;
        owner->movement()->canRotateWhenMoves = false;
        owner->movement()->SetPath(GetDestinationPosition());
        // Gives the titan time to get going; otherwise its low speed at the start would pass for
        // an arrival.
        co_await Engine::Wait::Seconds(1);
        while (owner->movement() && glm::length(owner->movement()->velocity()) >= 0.1f)
            co_await Engine::Wait::NextFrame();
    }
}

void TitanBaseBehaviour::OnMissionEnded(const Ref<MissionEndedEvent>& ended) {
    auto owner = zombie();
    // Only a won mission with the titan still alive leads to the exit; after any other ending the
    // titan stays.
    if (!ended || ended->finishState != GameFinishState::Win || !owner || !owner->isAlive()) return;
    owner->StartRoutine(JumpUp());
    // The burst appears as the jump begins, while the climb waits for the jump animation.
    if (m_SpawnEffect) m_SpawnEffect->FlyAwayParticles(owner);
}

Engine::Task<> TitanBaseBehaviour::JumpUp() {
    auto owner = zombie();
    // The climb starts only after the jump has finished. A titan with another animator has no jump
    // here and climbs at once.
    if (auto titan = animator().As<SpiderTitanAnimator>()) co_await titan->JumpUp();
    if (m_SpawnEffect) m_SpawnEffect->FlyAwayAnimation(owner);
}

}  // namespace Kelvo
