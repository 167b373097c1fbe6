/*
 * Brings a boss into an arena mission when the wave index reaches its maximum, gives it a new life
 * after each death and sends it off when its time is up. OnMissionStarted finds the running
 * provider, prepares health and look, and calls TryToSpawn, which starts Arriving. A death leads
 * through OnDead to Respawning, which sets new health, spawns the boss again and recomputes the
 * difficulty of the other enemies. OnEntitySpawned sets m_DepartureTime for the first life and
 * moves it for later ones, while Arriving waits on that same value before it starts Departing.
 */
#include "game/mission/enemies/bosses/arena/ArenaBoss.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Quaternions.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/MaterialProperties.h"
#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/world/physics/Collider.h"
#include "engine/world/physics/Physics.h"
#include "engine/world/rendering/MeshRenderer.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/core/events/EventAggregator.h"
#include "game/mission/effects/ParticlesSystem.h"
#include "game/mission/effects/PooledParticle.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/enemies/bosses/arena/ArenaBossMovement.h"
#include "game/mission/enemies/bosses/arena/ArenaBossSettings.h"
#include "game/mission/enemies/spawning/SpawnProviderArena.h"
#include "game/mission/hud/HudCamera.h"
#include "game/mission/hud/healthbars/HealthBarBase.h"
#include "game/mission/hud/indicators/PartIndicators.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/runtime/MissionModes.h"
#include "game/mission/runtime/progress/ArenaBossProgressReporter.h"
#include "game/model/heroes/Hero.h"
#include "game/model/tables/arena/ArenaConstants.h"
#include "game/modes/arena/IArenaMission.h"
#include "game/modes/missions/IMission.h"
#include "game/start/events/MissionStartEvents.h"

namespace Kelvo {

using Engine::Log;
using Engine::Ref;
using Engine::Vector3;
using Ids = ArenaConstants::Ids;

using ArenaBossEffect = ArenaBoss::Effect;
using ArenaBossScaleEffect = ArenaBoss::ScaleEffect;
KELVO_REGISTER(ArenaBossEffect);
KELVO_REGISTER(ArenaBossScaleEffect);
KELVO_REGISTER(ArenaBoss);

namespace {

float Now() { return static_cast<float>(Engine::Time::time()); }

// The boss's own modifier of hits: only the part exposed now can be hurt.
constexpr int kVulnerablePartPriority = 201;
// How far below the boss the beam is placed when the downward ray meets no ground.
constexpr float kBeamRayLength = 100;
constexpr float kGlowStrength = 0.25f;

}  // namespace

void ArenaBoss::Effect::Describe(Engine::Type<Effect>& type) {
    type.Name("Kelvo::ArenaBoss::Effect")
        .Field("particle", &Effect::particle)
        .Field("particleDelay", &Effect::particleDelay)
        .Field("particleScale", &Effect::particleScale);
}

void ArenaBoss::ScaleEffect::Describe(Engine::Type<ScaleEffect>& type) {
    type.Name("Kelvo::ArenaBoss::ScaleEffect")
        .Field("duration", &ScaleEffect::duration)
        .Field("delay", &ScaleEffect::delay);
}

// The registered names are separate strings, and some differ from their members, as "movement"
// does; renaming a member does not rename its field.
void ArenaBoss::Describe(Engine::Type<ArenaBoss>& type) {
    type.Name("Kelvo::ArenaBoss")
        .Base<Engine::Component>()
        .Interface<IGameEntity>()
        .Interface<IElementEntity>()
        .Interface<IIntroducible>()
        .Field("settings", &ArenaBoss::m_Settings)
        .Field("destroyableObject", &ArenaBoss::m_DestroyableObject)
        .Field("healthBar", &ArenaBoss::m_HealthBar)
        .Field("movement", &ArenaBoss::m_ArenaBossMovement)
        .Field("switchVulnerableParts", &ArenaBoss::m_SwitchVulnerableParts)
        .Field("partIndicator", &ArenaBoss::m_PartIndicator)
        .Field("switchMode", &ArenaBoss::m_SwitchMode)
        .Field("destroyablePartDuration", &ArenaBoss::m_DestroyablePartDuration)
        .Field("beamShootEffect", &ArenaBoss::m_BeamShootEffect)
        .Field("warpEffect", &ArenaBoss::m_WarpEffect)
        .Field("scaleEffect", &ArenaBoss::m_ScaleEffect)
        .Field("spawnDelay", &ArenaBoss::m_SpawnDelay)
        .Field("teleportEffectSpeed", &ArenaBoss::m_TeleportEffectSpeed)
        .Field("bossNameId", &ArenaBoss::m_BossNameId)
        .Field("bossRuleId", &ArenaBoss::m_BossRuleId)
        .Field("introductionName", &ArenaBoss::m_IntroductionName);
}

void ArenaBoss::Construct(Ref<Tarnwick::Core::EventAggregator> events,
                          Engine::Optional<Ref<Tarnwick::Core::ConfigurationsModule>> configurations,
                          Ref<ZombieSpawner> spawner, Engine::Optional<Ref<ParticlesSystem>> particles,
                          Ref<PlayerController> player, Engine::Optional<Ref<HudCamera>> hudCamera,
                          Ref<MissionModes> missionModes) {
    m_MissionModes = std::move(missionModes);
    // The subscription is kept in m_LoadEvent so that it can be ended after the first start, or in
    // OnDestroy if no start came.
    if (events) m_LoadEvent = events->Subscribe<MissionStartedEvent>(this, &ArenaBoss::OnMissionStarted);
    if (configurations.value) m_ArenaConstants = configurations.value->GetConfig<ArenaConstants>("ArenaConstants");
    m_ParticlesSystem = std::move(particles.value);
    m_PlayerController = std::move(player);
    m_ZombieSpawner = std::move(spawner);
    if (m_ZombieSpawner) m_ZombieSpawner->EntitySpawned.Add(this, &ArenaBoss::OnEntitySpawned);
    m_HudCamera = std::move(hudCamera.value);
}

// Takes back the handlers that point to this object. m_Spawner stays null until OnMissionStarted
// has found a provider, hence the check.
void ArenaBoss::OnDestroy() {
    if (m_Spawner) m_Spawner->waveCompleted.Remove(this, &ArenaBoss::OnWaveCompleted);
    if (m_ZombieSpawner) m_ZombieSpawner->EntitySpawned.Remove(this, &ArenaBoss::OnEntitySpawned);
    m_LoadEvent.Dispose();
}

// Works before OnMissionStarted too, since an unset field falls back to a lookup on the object
// itself.
Ref<DestroyableObject> ArenaBoss::destroyableObject() const {
    return m_DestroyableObject ? m_DestroyableObject : GetComponent<DestroyableObject>();
}

std::string ArenaBoss::typeName() const {
    return m_IntroductionName.empty() ? gameObject().name() : m_IntroductionName;
}

Engine::Bounds ArenaBoss::visualBounds() const {
    // The hit areas are the body the player meets; the model's own boxes would also take in its spikes and
    // tentacles, which frame it from too far.
    Engine::Bounds box = Engine::Bounds::Empty();
    // The first part replaces the empty box instead of extending it, so the placeholder's own
    // coordinates cannot enter the result.
    const auto add = [&box](const Engine::Bounds& part) {
        if (box.IsEmpty())
            box = part;
        else
            box.Encapsulate(part);
    };
    if (auto health = destroyableObject())
        for (const auto& part : health->destroyableParts())
            if (part && part->collider()) add(part->collider()->bounds());
    // Renderers count only when no hit area gave a box. Their mesh bounds are local, so they are
    // brought into world space before being joined.
    if (box.IsEmpty())
        for (const auto& renderer : GetComponentsInChildren<Engine::MeshRenderer>())
            if (renderer->mesh())
                add(renderer->mesh()->bounds().Transformed(renderer->transform().localToWorldMatrix()));
    // With neither hit areas nor meshes, the result is a box of zero size at the boss's position.
    return box.IsEmpty() ? Engine::Bounds{transform().position(), Vector3(0)} : box;
}

// Share of the current life that is left, from 1 when full down to 0. A missing object or a
// maximum of 0 also gives 0, which avoids a division by zero.
float ArenaBoss::progress() const {
    auto health = destroyableObject();
    return health && health->maxHP() > 0 ? health->actualHP() / health->maxHP() : 0;
}

// Adds the finished lives to the loss in the current one: 1000 from earlier lives, with 200 of 500
// left now, gives 1300. For the same state totalHp gives 1500.
double ArenaBoss::totalDealtDamage() const {
    auto health = destroyableObject();
    return m_DealtDamage + (health ? static_cast<double>(health->maxHP()) - health->actualHP() : 0);
}

double ArenaBoss::totalHp() const {
    auto health = destroyableObject();
    return m_DealtDamage + (health ? health->maxHP() : 0);
}

// The fallback covers both a missing table and a missing row, so callers choose what an absent
// constant means for them.
float ArenaBoss::Constant(int id, float fallback) const {
    auto row = m_ArenaConstants ? m_ArenaConstants->GetRow(static_cast<Ids>(id)) : nullptr;
    return row ? row->value() : fallback;
}

void ArenaBoss::OnMissionStarted(const Ref<MissionStartedEvent>& started) {
    // Makes this a one-time start. It comes ahead of the active check, so a boss that is inactive
    // now is not set up by a later event either.
    m_LoadEvent.Dispose();
    if (!gameObject().activeInHierarchy()) return;
    // The spawner plays its own copy of the mode's provider: the waves and coefficients live there.
    m_Spawner = SpawnProviderArena::Running(started->zombieSpawner ? started->zombieSpawner : m_ZombieSpawner);
    if (!m_Spawner) {
        Log::Error("Arena boss require SpawnProviderArena as the spawn provider to function.");
        return;
    }
    m_Spawner->waveCompleted.Add(this, &ArenaBoss::OnWaveCompleted);
    m_DestroyableObject = destroyableObject();
    // The maximum is set before Refill, so that the refill works with the mission's value and not
    // with the one from the prefab.
    m_DestroyableObject->maxHP(m_Spawner->bossHP());
    m_DestroyableObject->Refill(1);
    m_DestroyableObject->BeginActive();
    m_DestroyableObject->Dead.Add(this, &ArenaBoss::OnDead);
    if (m_PartIndicator) m_PartIndicator->SetEnabled(false);
    // A mission that is no arena gives None, just like an arena without an element. Both then get
    // a random value from 1 to 4, as the upper bound of the draw is exclusive.
    auto arena = started->mission.As<IArenaMission>();
    m_ElementType = arena ? arena->element() : ElementType::None;
    // Electric is never drawn.
    if (m_ElementType == ElementType::None)
        m_ElementType = static_cast<ElementType>(Engine::Random::Shared().Range(1, 5));
    // Has to follow the choice of element, which selects the colours and particles.
    ApplyLook();
    if (isTeleporting) GatherTeleportPositions();
    TryToSpawn();
}

void ArenaBoss::ApplyLook() {
    if (!m_Settings) return;
    const ArenaBossSettings::Setup& look = m_Settings->Get(m_ElementType);
    for (auto& renderer : GetComponentsInChildren<Engine::MeshRenderer>(true)) {
        renderer->overrides().SetColor("_Color", look.bodyColor);
        renderer->overrides().SetColor("_MKGlowColor", look.glowColor);
        renderer->overrides().SetFloat("_Emmision", kGlowStrength);
    }
    // Only the particle names come from the look; the delays and scales set on the effects stay as
    // configured.
    m_WarpEffect.particle = look.warpParticle;
    m_BeamShootEffect.particle = look.beamParticle;
    m_HitParticle = look.hitParticle;
    if (m_DestroyableObject && !m_HitParticle.empty())
        m_DestroyableObject->HealthChanged.Add(this, [this](const std::optional<DamageInfo>& hit) {
            // Health changes that carry no hit, such as a refill, and hits reduced to zero damage
            // show no particle.
            if (hit && hit->damageAmount > 0 && m_ParticlesSystem)
                m_ParticlesSystem->ShowHitParticle(m_HitParticle, hit->hitPosition);
        });
}

void ArenaBoss::GatherTeleportPositions() {
    if (!teleportPositionsParent) {
        Log::Error("#ArenaBoss# Teleportation points are not set");
        // With the flag off, SwitchPosition returns at once and the boss respawns where it stands.
        isTeleporting = false;
        return;
    }
    // The search also returns the parent's own transform, which is no teleport point and is left
    // out.
    for (auto& child : teleportPositionsParent->GetComponentsInChildren<Engine::Transform>(true))
        if (child != teleportPositionsParent) m_TeleportPositions.push_back(child);
}

void ArenaBoss::TryToSpawn() {
    // The test is for equality: with 10 waves the boss arrives at index 10, not before it and not
    // beyond it.
    const bool arrives = m_Spawner && m_Spawner->currentWaveIndex() == m_Spawner->maxWaves();
    if (arrives) StartRoutine(Arriving());
    Log::Info("Arena [Arena Boss] Spawn boss? - {} current wave: {} end wave: {}", arrives ? "Yes" : "No",
              m_Spawner ? m_Spawner->currentWaveIndex() : -1, m_Spawner ? m_Spawner->maxWaves() : -1);
}

// The time allowed for one life depends on the hero's weapon class. A missing player or hero
// counts as None and ends in the default branch, with an error in the log.
float ArenaBoss::GetLifeMaxDuration() const {
    auto hero = m_PlayerController ? m_PlayerController->hero() : nullptr;
    switch (hero ? hero->classType() : WeaponType::None) {
        case WeaponType::AssaultRifle:
            return Constant(static_cast<int>(Ids::bossTimeAssault), kDefaultLifeTime);
        case WeaponType::LMG:
            return Constant(static_cast<int>(Ids::bossTimeLmg), kDefaultLifeTime);
        case WeaponType::SniperRifle:
            return Constant(static_cast<int>(Ids::bossTimeSniper), kDefaultLifeTime);
        case WeaponType::Shotgun:
            return Constant(static_cast<int>(Ids::bossTimeShotgun), kDefaultLifeTime);
        default:
            Log::Error("Invalid leader weapon type in Arena Mission");
            return kDefaultLifeTime;
    }
}

void ArenaBoss::OnEntitySpawned(const Ref<IGameEntity>& entity) {
    // The event covers other spawned entities too. The cast yields the address of this object's
    // IGameEntity part, which is what the pointer has to be compared with.
    if (entity.get() != static_cast<IGameEntity*>(this)) return;
    const float life = GetLifeMaxDuration();
    // The first spawn gets the full life time; later ones only prolong what is left.
    if (!m_HasArrived) {
        m_DepartureTime = Now() + life;
        return;
    }
    // Time left plus the bonus, capped at one full life. With a life of 60 and a bonus of 20, 10
    // seconds left become 30, while 50 left become 60 and not 70. An overrun deadline counts as 0
    // left.
    const float left = std::max(0.f, m_DepartureTime - Now());
    m_DepartureTime = Now() + std::min(life, Constant(static_cast<int>(Ids::bossKilledProlong), 0) + left);
}

void ArenaBoss::ShowHealthBar(bool shown) {
    if (m_HealthBar) m_HealthBar->SetEnabled(shown);
}

void ArenaBoss::FaceLookTarget() {
    if (!m_LookTarget) return;
    Vector3 direction = m_LookTarget->position() - transform().position();
    // A target at the boss's own position gives no direction to normalize, so the rotation is
    // kept. The height difference is not removed, so the boss also tilts towards a higher or lower
    // target.
    if (glm::dot(direction, direction) > 1e-8f)
        transform().SetRotation(Engine::Quaternions::LookRotation(glm::normalize(direction)));
}

Engine::Task<> ArenaBoss::Arriving() {
    // Lets the boss arrive only once, however often TryToSpawn starts this routine.
    if (m_HasArrived) co_return;
    // Called while m_HasArrived is still false, so that OnEntitySpawned grants the full life time;
    // setting the flag earlier would send the first spawn into the prolonging branch.
    m_ZombieSpawner->SpawnEntity(Ref<IGameEntity>(this));
    if (m_MissionModes) {
        auto reporter = Engine::New<ArenaBossProgressReporter>(Ref<ArenaBoss>(this));
        reporter->SetTexts(m_BossNameId, m_BossRuleId);
        m_MissionModes->SetMissionProgressReporter(reporter);
    }
    m_HasArrived = true;
    // The boss cannot be hurt while it grows into place; the protection ends once the effects
    // below are through.
    m_DestroyableObject->isImmortal(true);
    ShowHealthBar(false);
    gameObject().SetActive(true);
    // Remembered before the scale goes to zero, since it is the size the scale effect has to grow
    // back to.
    const Vector3 scale = transform().localScale();
    transform().SetLocalScale(Vector3(0));
    if (m_SpawnPlace) transform().SetPosition(m_SpawnPlace->position());
    FaceLookTarget();
    co_await SpawnParticlesEffect(m_BeamShootEffect, m_WarpEffect, scale, 1, m_ScaleEffect);
    m_DestroyableObject->isImmortal(false);
    co_await Engine::Wait::Seconds(m_SpawnDelay);
    ShowHealthBar(false);
    if (m_ArenaBossMovement) m_ArenaBossMovement->StartWanderAround();
    // Runs beside this routine. The loop below reads m_DepartureTime anew each frame, so a respawn
    // that moves the deadline also lengthens the stay.
    if (m_SwitchVulnerableParts) StartRoutine(SwitchingVulnerableParts());
    while (m_DepartureTime > Now()) co_await Engine::Wait::NextFrame();
    StartRoutine(Departing());
}

void ArenaBoss::OnDead(const Ref<DestroyableObject>& /*object*/, const DamageInfo& /*damage*/) {
    StartRoutine(Respawning());
}

Engine::Task<> ArenaBoss::Respawning() {
    co_await Engine::Wait::NextFrame();
    // Started but not awaited, so the new health is set without waiting for the teleport to end.
    StartRoutine(SwitchPosition());
    // Must run before maxHP is changed below, because the life that just ended is counted by its
    // own maximum.
    m_DealtDamage += m_DestroyableObject->maxHP();
    // Raised before the calculation, so m_Deaths - 1 stands for the life that just ended.
    ++m_Deaths;
    const double base = m_Spawner ? m_Spawner->bossHP() : m_DestroyableObject->maxHP();
    const double coef = Constant(static_cast<int>(Ids::bossHPCoef), 1);
    // The lives' maxima add up to base × coef^deaths.
    const double next = base * std::pow(coef, m_Deaths) - base * std::pow(coef, m_Deaths - 1);
    // With a base of 1000 and a coefficient of 1.5, the first respawn gets 1500 - 1000 = 500 and
    // the second 2250 - 1500 = 750. All three lives together make 2250, which is 1000 × 1.5².
    m_DestroyableObject->maxHP(static_cast<float>(next));
    m_DestroyableObject->Refill(1);
    ShowHealthBar(false);
    co_await Engine::Wait::NextFrame();
    // Announces the boss as a new entity, which brings OnEntitySpawned to prolong the stay. The
    // health is already set by then.
    m_ZombieSpawner->SpawnEntity(Ref<IGameEntity>(this));
    if (m_SwitchVulnerableParts && m_PartIndicator) m_PartIndicator->AssignIndicators();
    SetupMissionDifficulty();
}

// Turns the number of deaths into factors for the other enemies' damage, health and speed, which
// the provider applies when it recalculates.
void ArenaBoss::SetupMissionDifficulty() {
    if (!m_Spawner) return;
    const double deaths = m_Deaths;
    // The factor grows in steps, once per full group of deaths: 5 deaths with a delimiter of 2
    // give an exponent of 2, so a coefficient of 1.1 becomes 1.21. Until the first group is full
    // the factor is 1.
    const auto power = [&](Ids coef, Ids delimiter) {
        const double every = Constant(static_cast<int>(delimiter), 1);
        return static_cast<float>(std::pow(Constant(static_cast<int>(coef), 1), std::floor(deaths / every)));
    };
    m_Spawner->enemyDamageCoefficient = power(Ids::bossZombiesDamageCoef, Ids::bossZombiesDamageDelimiter);
    m_Spawner->enemyHpCoefficient = power(Ids::bossZombiesHpCoef, Ids::bossZombiesHpDelimiter);
    m_Spawner->enemyMovementSpeedCoefficient = power(Ids::bossZombiesSpeedCoef, Ids::bossZombiesSpeedDelimiter);
    m_Spawner->RecalculateMissionDifficulty();
}

Engine::Task<> ArenaBoss::SwitchPosition() {
    if (!isTeleporting || m_TeleportPositions.empty()) co_return;
    // Holds through both halves of the teleport, so the boss cannot die while shrunk or on the
    // move.
    m_DestroyableObject->isImmortal(true);
    // Saved before shrinking, as the second effect grows the boss back to exactly this size.
    const Vector3 scale = transform().localScale();
    // The teleport keeps the configured particles and beam scale but uses delays and a shrink time
    // of its own.
    const Effect beam{m_BeamShootEffect.particle, 0, m_BeamShootEffect.particleScale};
    const Effect warp{m_WarpEffect.particle, kTeleportWarpDelay, kTeleportWarpScale * m_WarpEffect.particleScale};
    const ScaleEffect shrink{kTeleportScaleDuration, kTeleportScaleDelay};
    // Wandering stops first, so that it does not compete with the position set below, and resumes
    // after the boss has grown back.
    if (m_ArenaBossMovement) m_ArenaBossMovement->StopWanderAround();
    co_await SpawnParticlesEffect(beam, warp, Vector3(kShrunkScale), m_TeleportEffectSpeed, shrink);
    const int count = static_cast<int>(m_TeleportPositions.size());
    int index = Engine::Random::Shared().Range(0, count);
    const Vector3 drawn = m_TeleportPositions[static_cast<size_t>(index)]->position();
    // A draw that hits the previous place moves on to the next in the list: with 4 points, index 3
    // becomes 0. With a single point the boss stays there.
    if (glm::dot(drawn - m_LastTeleportPos, drawn - m_LastTeleportPos) < 1e-10f) index = (index + 1) % count;
    m_LastTeleportPos = m_TeleportPositions[static_cast<size_t>(index)]->position();
    transform().SetPosition(m_LastTeleportPos);
    FaceLookTarget();
    co_await SpawnParticlesEffect(beam, warp, scale, m_TeleportEffectSpeed, shrink);
    m_DestroyableObject->isImmortal(false);
    if (m_ArenaBossMovement) m_ArenaBossMovement->StartWanderAround();
}

Engine::Task<> ArenaBoss::SwitchingVulnerableParts() {
    auto health = m_DestroyableObject;
    // Hits on a part other than the exposed one are turned into immune hits without damage. A hit
    // that names no part passes unchanged. The modifier reads m_VulnerablePart at the time of the
    // hit, so it is added once and follows each switch.
    health->AddDamageModifier(kVulnerablePartPriority, this, [this](DamageInfo hit) {
        if (hit.part && hit.part != m_VulnerablePart) {
            hit.immune = true;
            hit.damageAmount = 0;
        }
        return hit;
    });
    if (m_PartIndicator && !m_PartIndicator->enabled()) m_PartIndicator->SetEnabled(true);
    int current = 0, last = 0;
    const auto partColliders = [&](bool on) {
        for (const auto& part : health->destroyableParts())
            if (part && part->collider()) part->collider()->SetEnabled(on);
    };
    for (;;) {
        if (!gameObject().activeInHierarchy()) {
            // An inactive boss ends the switching, and the override is cleared so that it does not
            // keep pointing to the last part.
            health->overridenVulnerableCollider({});
            co_return;
        }
        Ref<DestroyablePart> part;
        if (!health->TryGetDestroyablePart(current, part) || !part) {
            Log::Error("DestroyablePart not found on object '{}'.", gameObject().name());
            // An earlier pass may have left just one collider on, so all of them are enabled
            // before the routine gives up.
            partColliders(true);
            co_return;
        }
        // All are switched off before the chosen one is switched on, so the previous part needs no
        // separate handling.
        partColliders(false);
        if (part->collider()) part->collider()->SetEnabled(true);
        m_VulnerablePart = part;
        if (m_PartIndicator) m_PartIndicator->destroyablePart(part);
        health->overridenVulnerableCollider(part->collider());
        const int count = static_cast<int>(health->destroyableParts().size());
        int next = 0;
        if (m_SwitchMode == SwitchMode::Random) {
            next = Engine::Random::Shared().Range(0, count);
            // Moves a repeated draw on by one, so that with two or more parts the exposed part
            // changes each time.
            if (next == last) next = (next + 1) % count;
        } else {
            // In turn, three parts are exposed as 0, 1, 2, 0.
            next = (current + 1) % count;
        }
        last = current = next;
        co_await Engine::Wait::Seconds(m_DestroyablePartDuration);
    }
}

Engine::Task<> ArenaBoss::Departing() {
    if (m_HudCamera) m_HudCamera->SetRenderingEnabled(false);
    ShowHealthBar(false);
    // The boss shrinks while it is still active, and it is hidden only after the effects are
    // through.
    co_await SpawnParticlesEffect(m_BeamShootEffect, m_WarpEffect, Vector3(kShrunkScale), 1, m_ScaleEffect);
    if (m_ArenaBossMovement) m_ArenaBossMovement->StopWanderAround();
    // Raised before the object is switched off, so listeners still find it active.
    Departured.Raise();
    gameObject().SetActive(false);
}

// Plays beam, warp and scaling for arrival, teleport and departure alike, and returns only when
// all three are through. The effects are passed by value, so each routine works on its own copy.
Engine::Task<> ArenaBoss::SpawnParticlesEffect(Effect beam, Effect warp, Vector3 targetScale, float speed,
                                               ScaleEffect scale) {
    const Vector3 at = transform().position();
    auto ground = Engine::Physics::Raycast(at, Vector3(0, -1, 0));
    // The beam starts on the ground under the boss, the warp at the boss itself.
    const Vector3 beamPoint = ground ? ground->point : at - Vector3(0, kBeamRayLength, 0);
    auto beamTask = PlayingParticleEffect(beam, beamPoint, speed);
    auto warpTask = PlayingParticleEffect(warp, at, speed);
    auto scaleTask = PlayingScaleEffect(targetScale, scale);
    co_await beamTask;
    co_await warpTask;
    co_await scaleTask;
}

// Ends as soon as the particle is shown, without waiting for it to play out. An empty or unknown
// name shows nothing, but the delay before it still passes.
Engine::Task<> ArenaBoss::PlayingParticleEffect(Effect effect, Vector3 position, float speed) {
    co_await Engine::Wait::Seconds(effect.particleDelay);
    if (!m_ParticlesSystem || effect.particle.empty()) co_return;
    const auto prefab = m_ParticlesSystem->TryFindParticlePrefab(effect.particle);
    if (!prefab) co_return;
    PooledParticleParameters parameters;
    parameters.scale = Vector3(effect.particleScale);
    parameters.speed = speed;
    m_ParticlesSystem->ShowParticle(prefab, position, std::nullopt, parameters);
}

Engine::Task<> ArenaBoss::PlayingScaleEffect(Vector3 targetScale, ScaleEffect scale) {
    co_await Engine::Wait::Seconds(scale.delay);
    // Read after the delay, so that the blend starts from the size the boss has at that moment.
    const Vector3 from = transform().localScale();
    const float start = Now();
    while (Now() - start < scale.duration) {
        const float t = std::clamp((Now() - start) / std::max(scale.duration, 1e-4f), 0.f, 1.f);
        // Eases in and out: a quarter of the way through the time, only about 0.16 of the change
        // is done, and at half time exactly 0.5.
        transform().SetLocalScale(glm::mix(from, targetScale, t * t * (3 - 2 * t)));
        co_await Engine::Wait::NextFrame();
    }
    // The last frame of the loop stops short of the end, so the target is set exactly here. A
    // duration of 0 skips the loop and jumps straight to it.
    transform().SetLocalScale(targetScale);
}

// Sends a hit worth the full maximum through DoDamage, so the death takes the same path as one
// dealt by the player.
void ArenaBoss::KillSelf() {
    auto health = destroyableObject();
    if (!health) return;
    DamageInfo hit;
    hit.damageAmount = health->maxHP();
    hit.type = DamageInfo::Common;
    // Naming the exposed part gets the hit past the modifier of SwitchingVulnerableParts. Before
    // any part is exposed this is null, which the modifier also lets through.
    hit.part = m_VulnerablePart;
    hit.hitPosition = m_VulnerablePart ? m_VulnerablePart->transform().position() : health->GetCenterPosition();
    hit.force = -transform().forward();
    hit.normal = transform().forward();
    hit.damageFrom = m_PlayerController;
    health->DoDamage(hit);
}

}  // namespace Kelvo
