/*
 * Runs one enemy through repeated lives. Preset begins a life: it puts on a skin, sets up agent,
 * health and look, and clones behaviour and movement from the kind; Update then drives those two
 * along with speed effects and stun. OnDead drops the body and starts ReturnToPool, which ends in
 * ClearInstance, and the enemy can be Preset again. ForcedRespawn runs ClearInstance and Preset
 * back to back without a death. Tasks in m_Tasks take over from the behaviour while one is active.
 * Skin, behaviour and movement can be null between lives, so code outside Preset tests them first.
 */
#include "game/mission/enemies/Zombie.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/tasks/Wait.h"
#include "engine/tween/Tweens.h"
#include "engine/world/animation/SceneAnimator.h"
#include "engine/world/navigation/NavMeshAgent.h"
#include "engine/world/physics/Physics.h"
#include "engine/world/physics/RagdollComponent.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/core/pools/ObjectPool.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/mission/effects/Ragdoll.h"
#include "game/mission/effects/damage/DamageEffects.h"
#include "game/mission/enemies/ArmorProtection.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/ZombieAnimator.h"
#include "game/mission/enemies/ZombieMovementBase.h"
#include "game/mission/enemies/ZombieSkin.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/enemies/ZombieType.h"
#include "game/mission/enemies/behaviours/ZombieBehaviour.h"
#include "game/mission/enemies/body/EnemyDestroyableBodyPart.h"
#include "game/mission/enemies/drops/DropItem.h"
#include "game/mission/enemies/formation/Formation.h"
#include "game/mission/enemies/formation/FormationAgent.h"
#include "game/mission/hud/healthbars/HealthBarBase.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/player/TimeScaler.h"
#include "game/mission/runtime/KelvoPool.h"
#include "game/mission/runtime/Map.h"
#include "game/mission/runtime/MissionSetting.h"
#include "game/model/presets/TypeGui.h"
#include "game/model/tables/enemies/AlienConfigs.h"
#include "game/start/missionrun/KelvoGameManager.h"
#include "game/start/quality/PerformanceManager.h"
#include "game/start/quality/QualitySetting.h"
#include "game/start/settings/SettingsData.h"
#include "game/start/settings/SettingsManager.h"

namespace Kelvo {

KELVO_REGISTER(Zombie);

namespace {

// The damage modifier is added and removed by this priority together with the owner, so both calls
// must use the same value.
constexpr int kIncomeDamagePriority = 50;
// A bit of the agent's area mask, not an area's index: it is set with | and cleared with & ~.
constexpr uint32_t kJumpArea = 4;
// Where ClearInstance parks the enemy between two lives.
const Engine::Vector3 kOutOfTheWay(-2000, -2000, -2000);

}  // namespace

void Zombie::Describe(Engine::Type<Zombie>& type) {
    type.Name("Kelvo::Zombie")
        .Base<Engine::Component>()
        .Interface<IGameEntity>()
        .Interface<Tarnwick::Core::IPooledObject>()
        .Field("zombieType", &Zombie::m_ZombieType)
        .Field("elementType", &Zombie::m_ElementType);
}

void Zombie::Construct(Engine::Ref<KelvoGameManager> game, Engine::Ref<ZombieSpawner> spawner,
                       Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations, Engine::Ref<KelvoPool> pool,
                       Engine::Ref<PerformanceManager> performanceManager, Engine::Ref<TimeScaler> timeScaler,
                       Engine::Ref<SettingsManager> settingsManager) {
    m_Game = std::move(game);
    // The spawner is locked at each use and may be gone by then, so its users pass on or test a
    // null.
    m_Spawner = spawner;
    m_Configurations = std::move(configurations);
    m_Pool = std::move(pool);
    m_PerformanceManager = std::move(performanceManager);
    m_TimeScaler = std::move(timeScaler);
    m_SettingsManager = std::move(settingsManager);
}

// Extra push for an exploding body. The random part adds at most 2 in any direction and the lift
// 10 to 20, so the upward share ends between 8 and 22.
Engine::Vector3 Zombie::DieParams::mainForce() const {
    auto& random = Engine::Random::Shared();
    if (!explode) return Engine::Vector3(0);
    return random.insideUnitSphere() * 2.f + Engine::Vector3(0, 1, 0) * random.Range(10.f, 20.f);
}

// A body that does not explode still gets a little spin, up to 1 against up to 4, so that falls
// differ.
Engine::Vector3 Zombie::DieParams::mainAngularForce() const {
    auto& random = Engine::Random::Shared();
    return random.insideUnitSphere() * (explode ? random.Range(2.f, 4.f) : random.Range(0.5f, 1.f));
}

// Both tests are needed: the health can be spent before OnDead has cleared m_Alive, and an enemy
// without a health component has just the flag.
bool Zombie::isAlive() const {
    if (!m_Alive) return false;
    auto health = destroyableObject();
    return !health || health->isAlive();
}

Engine::Ref<DestroyableObject> Zombie::destroyableObject() const { return GetComponent<DestroyableObject>(); }

// Before Preset and after ClearInstance this gives the kind's own record, the one lives are cloned
// from. Writing to it would change what later enemies of the kind start with.
Engine::Ref<ZombieBehaviour> Zombie::behaviour() const {
    if (m_Behaviour) return m_Behaviour;
    return m_ZombieType ? m_ZombieType->behaviour : nullptr;
}

Engine::Ref<ZombieSkin> Zombie::skin() const {
    // An enemy built with a body of its own (a preview, a test) wears that one until it takes one from its kind.
    return m_ZombieSkin ? m_ZombieSkin : GetComponentInChildren<ZombieSkin>();
}

// Unlike skin(), this and ragdoll() pass over a body the enemy was built with and give null until
// a skin has been taken.
Engine::Ref<ZombieAnimator> Zombie::animator() const { return m_ZombieSkin ? m_ZombieSkin->animator() : nullptr; }

Engine::Ref<Ragdoll> Zombie::ragdoll() const { return m_ZombieSkin ? m_ZombieSkin->ragdoll() : nullptr; }

Engine::Ref<Engine::NavMeshAgent> Zombie::navMeshAgent() const { return GetComponent<Engine::NavMeshAgent>(); }

Engine::Ref<Navigation::FormationAgent> Zombie::formationAgent() const {
    return GetComponent<Navigation::FormationAgent>();
}

// Preset reads this once into m_Damage, so a coefficient that changes later does not reach the
// m_Damage of a life already begun.
float Zombie::damageMultiplier() const {
    return m_Map && m_Map->missionSetting() ? m_Map->missionSetting()->enemiesDmgCoefficient() : 1.f;
}

std::string Zombie::typeName() const { return m_ZombieType ? m_ZombieType->name() : std::string(); }

Engine::Ref<Tarnwick::Core::SoundEntryBase> Zombie::sound() const {
    return m_ZombieType ? m_ZombieType->randomSound : nullptr;
}

Engine::Bounds Zombie::visualBounds() const {
    return m_ZombieSkin ? m_ZombieSkin->visualBounds() : Engine::Bounds{transform().position(), Engine::Vector3(0)};
}

bool Zombie::exactVisualBounds() const { return m_ZombieSkin && m_ZombieSkin->exactVisualBounds(); }

void Zombie::exactVisualBounds(bool value) {
    if (m_ZombieSkin) m_ZombieSkin->exactVisualBounds(value);
}

// The enemy's own transform stands in when there is no skin. The cast is needed because the method
// is const while the returned reference is writable.
Engine::Ref<Engine::Transform> Zombie::indicatorAnchor() const {
    return m_ZombieSkin ? m_ZombieSkin->healthBarPosition()
                        : Engine::Ref<Engine::Transform>(&const_cast<Engine::Transform&>(transform()));
}

Engine::Vector3 Zombie::scale() const {
    return m_ZombieSkin ? m_ZombieSkin->transform().localScale() : Engine::Vector3(1);
}

int Zombie::detachedLimbCount() const {
    auto body = ragdoll();
    return body ? body->detachedLimbCount() : 0;
}

bool Zombie::IsLimbDetached(int32_t tags) const {
    auto body = ragdoll();
    return body && body->IsLimbDetached(tags);
}

bool Zombie::lowGore() const {
    return m_SettingsManager && m_SettingsManager->data() && m_SettingsManager->data()->lowGoreModeEnabled();
}

// The first place that applies wins: the head while crawling, then the health's override collider,
// then the body collider if it is switched on, then the health's centre, and last the enemy's own
// position.
Engine::Vector3 Zombie::targetingColliderPosition() const {
    if (m_CrawlState != CrawlState::None && m_ZombieSkin && m_ZombieSkin->headTargetingCollider())
        return m_ZombieSkin->headTargetingCollider()->bounds().center;
    auto health = destroyableObject();
    if (health && health->overridenVulnerableCollider()) return health->overridenVulnerableCollider()->bounds().center;
    if (m_ZombieSkin && m_ZombieSkin->bodyTargetingCollider() &&
        m_ZombieSkin->bodyTargetingCollider()->isActiveAndEnabled())
        return m_ZombieSkin->bodyTargetingCollider()->bounds().center;
    return health ? health->GetCenterPosition() : transform().position();
}

Engine::Bounds Zombie::GetBodyBounds() const {
    Engine::Bounds largest{transform().position(), Engine::Vector3(0)};
    // Starting below zero lets even a collider of no size replace the fallback bounds.
    float size = -1;
    if (m_ZombieSkin)
        for (const auto& part : m_ZombieSkin->destroyParts()) {
            if (!part || !part->collider()) continue;
            const Engine::Bounds bounds = part->collider()->bounds();
            const Engine::Vector3 extent = bounds.size();
            // Sizes are compared by squared diagonal: a part of 1 x 2 x 1 gives 6 and beats one of
            // 2 x 1 x 0.5 with 5.25.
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
    // Removing first, even when subscribing, keeps a repeated call from hooking the handlers
    // twice, which would run OnDead twice for one death.
    health->Dead.Remove(this, &Zombie::OnDead);
    health->HealthChanged.Remove(this, &Zombie::OnHealthChanged);
    if (!subscribe) return;
    health->Dead.Add(this, &Zombie::OnDead);
    health->HealthChanged.Add(this, &Zombie::OnHealthChanged);
}

void Zombie::Awake() {
    // Bodies come only from the skin pool: one left in the template would be a second body.
    for (const auto& stray : GetComponentsInChildren<ZombieSkin>(true)) Engine::Destroy(stray->gameObject());
    // The agent stays off until Preset has put the enemy at its spawn and switches it on there.
    if (auto agent = navMeshAgent()) agent->SetEnabled(false);
}

void Zombie::OnEnable() {
    m_Alive = true;
    Subscribe(true);
}

void Zombie::OnDisable() { Subscribe(false); }

void Zombie::OnDestroy() {
    // A destroyed enemy does not pass through ClearInstance, so behaviour and movement are shut
    // down here.
    if (m_Behaviour) m_Behaviour->Deactivate();
    if (m_Movement) m_Movement->Destroy();
    m_Behaviour = nullptr;
    m_Movement = nullptr;
}

void Zombie::Start() {
    // An enemy that was Preset before its Start, as one taken for a spawn can be, needs no routine
    // of its own.
    if (!m_Preset && m_ZombieType) StartRoutine(PresetWhenMapRuns());
}

Engine::Task<> Zombie::PresetWhenMapRuns() {
    // A hand-placed enemy waits for its map's mission, whose target it walks at.
    while (!m_Map || !m_Map->missionSetting() || !m_Map->missionSetting()->attackTarget()) {
        if (!m_Map && m_Game) m_Map = m_Game->map();
        co_await Engine::Wait::NextFrame();
    }
    // Someone else may have called Preset during the wait; going on would begin a second life on
    // top of the first.
    if (m_Preset) co_return;
    if (!m_ZombieType->isLoaded()) {
        auto configs = m_Configurations ? m_Configurations->GetConfig<AlienConfigs>("AlienConfigs") : nullptr;
        co_await m_ZombieType->Load(configs);
    }
    // The pools must know the kind before Preset runs, because ChangeSkin rents the body from the
    // skin pool.
    if (m_Pool) m_Pool->AddBehaviourPools({m_ZombieType});
    if (m_Pool && m_Pool->zombieSkinPool()) co_await m_Pool->zombieSkinPool()->AddKind(m_ZombieType, nullptr);
    Preset(transform().position(), m_ZombieType, m_Map, m_ElementType, m_Spawner.Lock());
    // The spawner hears of the enemy after Preset, so it gets one with health, behaviour and
    // movement in place.
    if (auto spawner = m_Spawner.Lock()) spawner->Add(Engine::Ref<Zombie>(this));
}

// Begins a life at pos. zombieType must be set, as it is read without a test. The skin comes first
// because body, agent radius, look and animator are taken from it; behaviour and movement come
// near the end because their set-up is handed the agent, animator and skin. A kind without a
// usable skin is logged, and the life goes on without a body.
void Zombie::Preset(Engine::Vector3 pos, Engine::Ref<ZombieType> zombieType, Engine::Ref<Map> map,
                    ElementType alienEleType, Engine::Ref<ZombieSpawner> spawner) {
    m_Preset = true;
    m_ZombieType = std::move(zombieType);
    canBePushed = m_ZombieType->enemyCharacterType != ZombieType::EnemyCharacterType::Boss;
    m_Map = std::move(map);
    m_Spawner = spawner;
    m_ElementType = alienEleType;
    m_Alive = true;

    if (!ChangeSkin()) Engine::Log::Error("{} has no skin to wear", m_ZombieType->name());
    PresetBody();
    // A tween left over from the last life would otherwise pull the enemy away from its new place.
    Engine::Tweens::KillOf(&transform());
    transform().SetPosition(pos);
    m_SpawnPos = pos;
    if (auto agent = navMeshAgent()) {
        agent->SetEnabled(true);
        // The mask carries over between lives and Crawl takes the jump bit out, so the bit is set
        // again from the kind. For a kind that does not jump, a mask of 7 becomes 3.
        m_AreaMask = m_ZombieType->jump ? (m_AreaMask | kJumpArea) : (m_AreaMask & ~kJumpArea);
        agent->SetAreaMask(m_AreaMask);
        agent->Warp(pos);
        agent->SetAvoidancePriority(canBePushed ? 100 : 0);
    }
    // Seconds the body lies before ReturnToPool dissolves it; OnDead picks a longer time for an
    // explosive hit.
    dieParams.time = Engine::Random::Shared().Range(2.5f, 3.f);
    dieParams.Reset();
    if (auto body = ragdoll()) body->ResetRagdoll();
    if (m_ZombieSkin) m_ZombieSkin->SyncCollidersPositions();
    PresetHealth();
    m_Damage = m_ZombieType->damage * damageMultiplier();
    // The kind's size goes on the enemy itself and the skin starts at scale 1, so ScaleTo and
    // ScaleToZero work relative to that size.
    transform().SetLocalScale(Engine::Vector3(m_ZombieType->size));
    PresetLook();
    MakeBehaviourAndMovement();
    ClearAllSpeedEffects();
    m_RemainingStunTime = 0;
    // Initialize hands over the enemy, animator and skin before Activate lets the behaviour run.
    if (m_Behaviour) {
        m_Behaviour->Initialize(Engine::Ref<Zombie>(this), animator(), m_ZombieSkin);
        m_Behaviour->Activate();
    }
    // Takes back the lowered health bar and the crawl state that an earlier life may have left
    // behind.
    if (auto bar = GetComponent<HealthBarBase>()) bar->offset(Engine::Vector3(0));
    m_CrawlState = CrawlState::None;
}

// Swaps the worn body for a random one of the kind. It answers false when the kind lists no skins
// or none could be had, and m_ZombieSkin may then be null.
bool Zombie::ChangeSkin() {
    GiveSkinBack();
    const auto& skins = m_ZombieType->zombieSkins;
    if (skins.empty()) return false;
    auto skinTemplate = skins[static_cast<size_t>(Engine::Random::Shared().Range(0, static_cast<int>(skins.size())))];
    m_ZombieSkin = TakeSkinFrom(skinTemplate);
    if (!m_ZombieSkin) return false;
    m_SkinTemplate = skinTemplate;
    Engine::GameObject& body = m_ZombieSkin->gameObject();
    body.SetActive(true);
    m_ZombieSkin->SetEnabled(true);
    // The body is set to the parent's pose by hand, since it may come with what its last wearer
    // left, such as the zero scale of ScaleToZero. The quaternion is written w first, so this one
    // means no rotation.
    body.transform().SetParent(&transform(), false);
    body.transform().SetLocalPosition(Engine::Vector3(0));
    body.transform().SetLocalRotation(Engine::Quaternion(1, 0, 0, 0));
    body.transform().SetLocalScale(Engine::Vector3(1));
    body.SetName(skinTemplate->gameObject().name());
    return true;
}

Engine::Ref<ZombieSkin> Zombie::TakeSkinFrom(const Engine::Ref<ZombieSkin>& skinTemplate) {
    // Remembers where the body comes from, so that GiveSkinBack treats it accordingly.
    m_SkinFromPool = m_Pool && m_Pool->zombieSkinPool();
    if (m_SkinFromPool) {
        // A failed rent gives null, which ChangeSkin turns into false.
        auto rented = m_Pool->zombieSkinPool()->Rent(skinTemplate);
        return rented ? rented.As<ZombieSkin>() : nullptr;
    }
    // Outside a mission (a preview, a test) there is no pool: the enemy keeps a body of its own.
    if (m_ZombieSkin && m_SkinTemplate == skinTemplate) return m_ZombieSkin;
    auto made = Engine::Instantiate(skinTemplate->gameObject(), &transform());
    return made ? made->GetComponent<ZombieSkin>() : nullptr;
}

// A rented body goes back and is forgotten. The enemy's own body is just switched off and stays in
// m_ZombieSkin, where TakeSkinFrom finds it again if the same template is drawn.
void Zombie::GiveSkinBack() {
    if (!m_ZombieSkin) return;
    if (m_SkinFromPool && m_Pool && m_Pool->zombieSkinPool()) {
        m_Pool->zombieSkinPool()->Return(m_ZombieType, m_ZombieSkin, true);
        m_ZombieSkin = nullptr;
        m_SkinTemplate = nullptr;
        return;
    }
    m_ZombieSkin->gameObject().SetActive(false);
}

// Ties the parts around the enemy to the body just put on: health, ragdoll, agent, animator,
// health bar and destroyable parts. It runs for each life because the next body may be another
// one.
void Zombie::PresetBody() {
    auto body = m_ZombieSkin;
    auto health = destroyableObject();
    if (!body) return;
    body->Init(Engine::Ref<Zombie>(this));
    if (health) health->SetParts(body->destroyParts());
    if (auto limbs = body->ragdoll()) {
        // With no quality setting to ask, projection is on and the extra blood particles are off.
        const bool projection = m_PerformanceManager && m_PerformanceManager->qualitySetting()
                                    ? m_PerformanceManager->qualitySetting()->useRigidBodyProjection
                                    : true;
        limbs->enableProjection = projection;
        limbs->playBloodParticles = m_PerformanceManager && m_PerformanceManager->qualitySetting() &&
                                    m_PerformanceManager->qualitySetting()->playExtraBloodParticles;
        limbs->velocityLerp = projection ? 0.2f : 0.f;
    }
    if (auto agent = navMeshAgent()) agent->SetRadius(body->agentRadius());
    if (auto moves = animator()) moves->Reset(Engine::Ref<Zombie>(this), m_ZombieType->attackDuration);
    if (auto bar = GetComponent<HealthBarBase>()) {
        bar->SetVisibilityMode(m_ZombieType->hpBarVisibility);
        bar->parent = body->healthBarPosition();
        bar->SetEliteIcon(m_ZombieType->eliteIconName);
    }
    if (auto parts = GetComponent<ZombieDestroyableBodyPartManager>()) parts->Preset(body->ragdoll());
}

// Sets health and armour for the new life. Without a mission setting both factors are 1.
void Zombie::PresetHealth() {
    auto health = destroyableObject();
    if (!health) return;
    auto setting = m_Map ? m_Map->missionSetting() : nullptr;
    const float hpCoefficient = setting ? setting->enemiesHpCoefficient() : 1.f;
    const float hpBonus = setting ? setting->enemyHpBonus() : 1.f;
    health->BeginActive();
    // A kind with 100 health, a coefficient of 1.5 and a bonus of 1.2 gets 180, and the result is
    // kept at 1 or more. Armour takes the coefficient but not the bonus, so 40 becomes 60.
    health->maxHP(std::max(hpBonus * (hpCoefficient * m_ZombieType->health), 1.f));
    if (auto armor = GetComponent<ArmorProtection>()) armor->Preset(health, hpCoefficient * m_ZombieType->armor);
    // Refill follows the new maximum, because it fills by a share of it: 1 means full.
    health->Refill(1);
    // The modifier captures this enemy and is registered under it; ClearInstance removes it, so
    // that the next life's PresetHealth does not add a second one.
    health->AddDamageModifier(kIncomeDamagePriority, this,
                              [this](DamageInfo info) { return IncomeDamageModifier(std::move(info)); });
}

void Zombie::PresetLook() {
    if (!m_ZombieSkin) return;
    // The skin gets its colours first, since the material and glow colour passed on below are read
    // from it.
    m_ZombieSkin->SetVisual(m_ZombieType->alienColor, m_ElementType);
    if (auto body = ragdoll()) {
        // The callback holds its own reference to the skin, so it does not depend on m_ZombieSkin,
        // which may change or be cleared.
        body->ChangeLimbsMaterial(m_ZombieSkin->GetMaterial(), [skin = m_ZombieSkin](const Engine::Material* own) {
            return skin ? skin->AccentFor(own) : nullptr;
        });
        body->ChangeBloodColor(m_ZombieSkin->GetGlowColor());
    }
    if (auto effects = GetComponent<DamageEffects>()) effects->SetColor(m_ZombieSkin->GetGlowColor());
    if (auto effects = GetComponent<ZombieDamageEffects>()) effects->SetupWith(m_ZombieSkin, ragdoll());
}

// Gives the life its own clones, so that timers and targets of one enemy do not leak into others
// of its kind. Afterwards there is a movement, plain walking if the kind names none, while the
// behaviour may be null.
void Zombie::MakeBehaviourAndMovement() {
    if (m_Behaviour) m_Behaviour->Deactivate();
    if (m_Movement) m_Movement->Destroy();
    RetireLifeObjects();
    m_Behaviour = m_ZombieType->behaviour ? Engine::CloneRecord(m_ZombieType->behaviour) : nullptr;
    m_Movement =
        m_ZombieType->movement ? Engine::CloneRecord(m_ZombieType->movement) : Engine::New<ZombieMovementWalk>();
    // The clones get their services before Init, which may already use them.
    if (auto container = m_Map ? m_Map->diContainer() : nullptr) {
        if (m_Behaviour) container->Inject(*m_Behaviour);
        container->Inject(*m_Movement);
    }
    m_Movement->Init(Engine::Ref<Zombie>(this), navMeshAgent(), m_ZombieType);
    m_Movement->animator(animator());
    // ClearInstance takes this hook off again while m_Movement still points to the same object.
    m_Movement->Jumped.Add(this, &Zombie::OnJumped);
}

// Puts the enemy back at its spawn with full health and armour but within the same life: skin,
// behaviour, tasks and speed effects stay as they are. ForcedRespawn is the one that starts over.
void Zombie::Respawn() {
    transform().SetPosition(m_SpawnPos);
    // An agent off the mesh is not warped; the transform alone has been moved.
    if (auto agent = navMeshAgent(); agent && agent->isOnNavMesh()) agent->Warp(m_SpawnPos);
    auto health = destroyableObject();
    if (!health) return;
    const float hpCoefficient = m_Map && m_Map->missionSetting() ? m_Map->missionSetting()->enemiesHpCoefficient() : 1;
    if (auto armor = GetComponent<ArmorProtection>(); armor && m_ZombieType)
        armor->Preset(health, hpCoefficient * m_ZombieType->armor);
    health->Refill(1);
}

// Works on a hit before it reaches the health. The registered modifiers run in list order, each on
// the result of the one before, and the element rule comes last, so it sees an element they may
// have changed.
DamageInfo Zombie::IncomeDamageModifier(DamageInfo info) {
    // Over a copy: a modifier may add or drop others.
    const auto modifiers = damageModifiers;
    for (const auto& modify : modifiers) info = modify(std::move(info), Engine::Ref<Zombie>(this));
    if (info.elementType == m_ElementType) info.damageAmount *= ZombieType::sameElementMultiplier;
    return info;
}

void Zombie::OnHealthChanged(const std::optional<DamageInfo>& damage) {
    // A change without a hit, such as a heal or refill, carries no damage and calls for no
    // reaction.
    if (!damage) return;
    if (m_Behaviour) m_Behaviour->OnDamaged(*damage);
    // The behaviour hears of each hit, but drops, the hit animation and the crawl are for common
    // hits.
    if (damage->type != DamageInfo::Common) return;
    if (auto drop = GetComponent<ImpactDrop>(); drop && damage->damageAmount > 0 && m_ZombieType)
        drop->ReceiveHit(*damage, m_Pool, m_ZombieType->dropItemsInfo, m_ZombieSkin);
    auto moves = animator();
    if (!moves) return;
    const std::string zone = moves->Hit(damage->hitPosition);
    TryToCrawl(*damage, zone);
}

void Zombie::TryToCrawl(const DamageInfo& damage, const std::string& zone) {
    auto health = destroyableObject();
    auto moves = animator();
    // An enemy already trying to crawl is turned away, so legs come off once.
    if (lowGore() || !m_ZombieType || !m_ZombieType->canCrawl || !moves || moves->isTryingToCrawl()) return;
    if (!health || !health->isAlive() || isStunned() || zone.find("Hip") == std::string::npos) return;
    const float ratio = health->healthRatio();
    // Passes just for the hit that takes health below half. With a maximum of 100, a hit of 15
    // that leaves 40 gives 0.15 + 0.4 = 0.55 and goes on; a further hit of 5 gives 0.05 + 0.35 =
    // 0.4 and stops here. An enemy healed above half can come this way again.
    if (!(ratio < 0.5f) || damage.damageAmount / health->maxHP() + ratio < 0.5f) return;
    auto agent = navMeshAgent();
    if (!agent || !agent->hasPath()) return;
    // Only on plain ground: a climb, a drop, a fence or a jump area is no place to fall to the hands.
    const auto area = agent->currentArea();
    if (!area || *area != 0 || agent->isOnOffMeshLink()) return;
    // The roll comes last, so four in ten of the hits that meet the conditions above bring the
    // enemy down.
    if (Engine::Random::Shared().value() < 0.4f) Crawl(damage);
}

void Zombie::Crawl(const DamageInfo& damage) {
    // Set before anything else: from here on aim goes to the head, and ApplyStun leaves the
    // animation alone.
    m_CrawlState = CrawlState::Prepare;
    if (auto bar = GetComponent<HealthBarBase>()) bar->offset(Engine::Vector3(0, -1, 0));
    // A crawler may no longer take jump areas. The narrowed mask holds until the next Preset.
    m_AreaMask &= ~kJumpArea;
    if (auto agent = navMeshAgent()) agent->SetAreaMask(m_AreaMask);
    // Half speed, on top of other effects, until the permanent effects are cleared.
    ApplyPermanentSpeedEffect(0.5f);
    // The enemy stands still while it goes down; CrawlOn lets it move again.
    if (m_Movement) m_Movement->FreezeMovement(true, true);
    if (auto moves = animator()) moves->Crawl();
    auto& random = Engine::Random::Shared();
    const float factor = random.Range(7.f, 11.f);
    // Limbs are found by bone name, so a skin takes part just if its leg bones have "Thigh" in
    // their names.
    if (auto body = ragdoll())
        for (const auto& limb : body->limbs())
            if (limb->bone && limb->bone->gameObject().name().find("Thigh") != std::string::npos)
                body->DetachLimb(limb, damage.force * factor + random.onUnitSphere() * 2.f, Engine::Vector3(0));
    StartRoutine(CrawlOn());
    StartRoutine(DieCrawling());
}

Engine::Task<> Zombie::CrawlOn() {
    co_await Engine::Wait::Seconds(0.9);
    while (isStunned()) co_await Engine::Wait::NextFrame();
    m_CrawlState = CrawlState::Move;
    if (m_Movement) m_Movement->FreezeMovement(false, false);
}

Engine::Task<> Zombie::DieCrawling() {
    // The ten seconds run from the start of the crawl, including the time spent going down. An
    // enemy killed before then is left as it is.
    co_await Engine::Wait::Seconds(10);
    if (auto health = destroyableObject(); health && health->isAlive()) health->Suicide(nullptr);
}

// Ends the life but keeps skin, behaviour and movement objects, since the falling body still needs
// the skin; ClearInstance lets go of them once the body has dissolved.
void Zombie::OnDead(const Engine::Ref<DestroyableObject>& /*object*/, const DamageInfo& damage) {
    if (damage.type == DamageInfo::Explosive) dieParams.time = Engine::Random::Shared().Range(3.f, 5.f);
    // The flag falls before anything else reacts, so watchers of the kill and OnTaskEnded both
    // find isAlive() false.
    m_Alive = false;
    m_RemainingStunTime = 0;
    RaiseKilled(damage);  // before the body falls, so watchers still see it standing
    if (m_ZombieSkin) {
        // The body holds nothing in place any more: the pieces meant to outlast it fall free.
        m_ZombieSkin->SetEnabled(false);
        m_ZombieSkin->EnableDestroyColliders(false);
        for (const auto& piece : m_ZombieSkin->attachmentsEnabledAfterDeath())
            m_ZombieSkin->DetachAttachment(piece, damage.force, false);
    }
    if (m_Movement) m_Movement->Die();
    if (auto agent = navMeshAgent()) agent->SetEnabled(false);
    FallAsRagdoll(damage);
    SlowTimeForKill(damage);
    // Ending the active task leads to OnTaskEnded, which would wake the behaviour of a living
    // enemy; with m_Alive false it does not.
    CancelAllTasks();
    if (m_Behaviour) m_Behaviour->Deactivate();
    StartRoutine(ReturnToPool());
    if (auto drop = GetComponent<ImpactDrop>(); drop && m_ZombieType)
        drop->Killed(damage, m_Pool, m_ZombieType->dropItemsInfo, m_ZombieSkin);
}

void Zombie::FallAsRagdoll(const DamageInfo& damage) {
    // Both animators go off before the ragdoll takes over, or they would keep writing poses over
    // the physics.
    if (auto moves = animator()) moves->SetEnabled(false);
    if (auto pose = m_ZombieSkin ? m_ZombieSkin->GetComponent<Engine::SceneAnimator>() : nullptr)
        pose->SetEnabled(false);
    auto body = ragdoll();
    if (!body) return;
    body->GoRagdoll();
    // One factor serves limb and body alike, so both fly with the same strength.
    const float factor = Engine::Random::Shared().Range(7.f, 11.f);
    // In low gore mode the body falls whole. Otherwise limbs set in dieParams come off, or failing
    // those, one picked by where the hit landed.
    if (!lowGore()) {
        if (auto limbs = dieParams.limbs())
            body->DetachLimbs(*limbs, transform().position());
        else
            body->DetachLimb(damage.hitPosition, damage.force * factor + Engine::Vector3(0, 6, 0));
    }
    body->AddExternalForce(damage.force * factor + dieParams.mainForce(), dieParams.mainAngularForce());
}

// Slows time for kills by the player, and then just for kinds that ask for it.
void Zombie::SlowTimeForKill(const DamageInfo& damage) {
    if (!m_ZombieType || !m_ZombieType->timeSlowOnDeath || !m_TimeScaler || !damage.IsFrom<PlayerController>()) return;
    m_TimeScaler->InstantChangeTo(m_ZombieType->timeSlowdownScale);
    // The slowdown's length is split into 0.05 and the rest: 0.5 gives 0.45 as the last argument.
    // At 0.1 or below the rest is held at 0.05, so it cannot reach zero or turn negative.
    m_TimeScaler->ChangeTo(1, 0.05f, std::max(m_ZombieType->timeSlowDownDuration - 0.05f, 0.05f));
}

Engine::Task<> Zombie::ReturnToPool() {
    // The time is read afresh each frame, so a change made while the body lies still counts.
    while (dieParams.time > 0) {
        dieParams.time -= Engine::Time::deltaTime();
        co_await Engine::Wait::NextFrame();
    }
    if (m_ZombieSkin) co_await m_ZombieSkin->DissolveZombie();
    co_await Engine::Wait::Seconds(0.5);
    // The enemy must let go of skin, tasks and hooks before the pool gets it, since the pool may
    // hand it out again.
    ClearInstance();
    // An enemy placed by hand has no pool: it just goes.
    if (m_Pool && pool())
        m_Pool->Return(Engine::Ref<Engine::Component>(this));
    else if (pool())
        pool()->Return(Engine::Ref<Engine::Component>(this));
    else
        gameObject().SetActive(false);
}

// Strips the enemy of what belonged to the life just ended. Kind, map, element and spawn place
// stay, and ForcedRespawn uses them to begin again.
void Zombie::ClearInstance() {
    DropTasks();
    m_ScaleTween.Kill();
    if (m_Movement) {
        // Has to come before RetireLifeObjects, which empties m_Movement.
        m_Movement->Jumped.Remove(this, &Zombie::OnJumped);
        m_Movement->Destroy();
    }
    if (m_Behaviour) m_Behaviour->Deactivate();
    RetireLifeObjects();
    if (auto health = destroyableObject()) health->RemoveDamageModifier(kIncomeDamagePriority, this);
    ClearAllSpeedEffects();
    // The enemy leaves the level before its skin is given back, so nothing is seen or hit at the
    // old place.
    transform().SetPosition(kOutOfTheWay);
    GiveSkinBack();
    // With the flag down, Update does no more than a leftover slide until the next Preset.
    m_Preset = false;
}

void Zombie::RetireLifeObjects() {
    // The old life's behaviour and movement may be the very code that ended it, still running below this call:
    // they are let go only once the frame is over.
    std::vector<Engine::Ref<Engine::Object>> retired;
    if (m_Behaviour) retired.emplace_back(std::move(m_Behaviour));
    if (m_Movement) retired.emplace_back(std::move(m_Movement));
    m_Behaviour = nullptr;
    m_Movement = nullptr;
    // A routine needs an active object. On an inactive one the two are released as this method
    // returns.
    if (!retired.empty() && gameObject().activeInHierarchy()) StartRoutine(HoldUntilTheFrameEnds(std::move(retired)));
}

// The list is taken by value, so the waiting routine itself owns the objects until the frame ends.
Engine::Task<> Zombie::HoldUntilTheFrameEnds(std::vector<Engine::Ref<Engine::Object>> held) {
    co_await Engine::Wait::EndOfFrame();
    held.clear();
}

void Zombie::ForcedRespawn() {
    // The kind is kept in a local reference for the whole change of life, during which the members
    // are emptied and set again.
    auto kind = m_ZombieType;
    if (!kind) return;
    // The old life lets go of everything it holds before the new one begins: its place in a formation, its
    // routines, which would otherwise run on into the new life, its attack point and a link it reserved.
    auto formation = m_Behaviour ? m_Behaviour->formation() : nullptr;
    if (m_Movement) m_Movement->RemoveFromFormation();
    if (m_Behaviour) m_Behaviour->Deactivate();
    if (m_Movement) m_Movement->Die();
    // Stops a crawl's ten-second death or a waiting return to the pool. It must come before
    // ClearInstance, which may start the routine that holds the old behaviour and movement;
    // stopping that one would release them too early.
    StopAllRoutines();
    ClearInstance();
    Preset(m_SpawnPos, kind, m_Map, m_ElementType, m_Spawner.Lock());
    // A formation that lost its only member is led again by the one that comes back.
    if (formation && !formation->leader() && m_Behaviour) m_Behaviour->Lead(formation);
}

void Zombie::Deactivate() {
    if (m_Behaviour) m_Behaviour->Deactivate();
}

// A new call replaces a running one, since two tweens would fight over the same scale. The tween
// holds a bare reference to the skin's transform, so ClearInstance kills it before the skin goes
// back.
void Zombie::ScaleTo(float value, float duration, float delay) {
    if (m_ScaleTween.IsActive()) m_ScaleTween.Kill(false);
    if (!m_ZombieSkin) return;
    Engine::Transform& body = m_ZombieSkin->transform();
    m_ScaleTween = Engine::Tween::To(
        &body, [&body] { return body.localScale(); }, [&body](Engine::Vector3 v) { body.SetLocalScale(v); },
        Engine::Vector3(value), duration);
    if (delay > 0) m_ScaleTween.SetDelay(delay);
}

void Zombie::ScaleToZero() {
    if (m_ZombieSkin) m_ZombieSkin->transform().SetLocalScale(Engine::Vector3(0));
}

// The ratio is a share of full health, not of what was lost: 0.25 of a maximum of 200 heals 50.
void Zombie::Heal(float ratio, int effectLoopCount) {
    auto health = destroyableObject();
    if (!canBeHealed || !health) return;
    health->Heal(health->maxHP() * ratio, true);
    // An enemy of no element has no element colour: it blinks in the health bars' plain red.
    const Engine::Color outline = m_ElementType != ElementType::None ? ElementTypeGui::GetHealthBarColor(m_ElementType)
                                                                     : KelvoColors::healthBarRed();
    if (m_ZombieSkin) m_ZombieSkin->BlinkOutline(true, outline, 0.8f, effectLoopCount);
}

// The newest task runs first. With A running, assigning B ends A early; OnTaskEnded then begins B
// and comes back to A afterwards if A's end was reported as cancelled.
void Zombie::AssignTask(Engine::Ref<IZombieTask> task) {
    if (!task) return;
    m_Tasks.push_back(task);
    if (!m_ActiveTask) {
        // The behaviour rests while tasks run and wakes in OnTaskEnded when none is left.
        if (m_Behaviour) m_Behaviour->Deactivate();
        BeginTask(task);
        return;
    }
    // The running task's end starts the newest one.
    m_ActiveTask->ForceEnd();
}

void Zombie::BeginTask(Engine::Ref<IZombieTask> task) {
    m_ActiveTask = task;
    // Hooked before Begin, because a task may finish within it and its end would go unheard.
    task->OnFinished.Add(this, &Zombie::OnTaskEnded);
    task->Begin();
}

void Zombie::CancelTask(const Engine::Ref<IZombieTask>& task) {
    auto found = std::find(m_Tasks.begin(), m_Tasks.end(), task);
    if (found == m_Tasks.end()) return;
    // Taken out of the queue before it is ended, so OnTaskEnded cannot pick it up again. A task
    // that was still waiting needs nothing more.
    m_Tasks.erase(found);
    if (task == m_ActiveTask) task->ForceEnd();
}

void Zombie::CancelAllTasks() {
    // The queue is emptied first, so the end of the active task finds no other to begin.
    m_Tasks.clear();
    if (auto active = m_ActiveTask) active->ForceEnd();
}

void Zombie::CopyTasks(const Engine::Ref<Zombie>& fromZombie) {
    if (!fromZombie) return;
    const auto tasks = fromZombie->m_Tasks;
    // Duplicates are bound to this enemy and assigned oldest first, which leaves the newest on
    // top, as in the source.
    for (const auto& task : tasks) AssignTask(task->Duplicate(Engine::Ref<Zombie>(this)));
}

void Zombie::OnTaskEnded(TaskEndReason reason) {
    if (!m_ActiveTask) {
        Engine::Log::Error("woah, this shouldn't have happened");
        return;
    }
    // A local reference keeps the task alive while the queue and m_ActiveTask let go of it.
    auto ended = m_ActiveTask;
    // A cancelled task stays queued and runs again once the tasks after it have ended.
    if (reason != TaskEndReason::Cancelled) std::erase(m_Tasks, ended);
    ended->OnFinished.Remove(this, &Zombie::OnTaskEnded);
    // Cleared before the next task begins, as BeginTask fills it again and may bring this method
    // back in.
    m_ActiveTask = nullptr;
    if (!m_Tasks.empty()) {
        BeginTask(m_Tasks.back());
        return;
    }
    if (isAlive() && m_Behaviour) m_Behaviour->Activate();
}

// Unlike CancelAllTasks, this unhooks the active task before ending it, so the behaviour is not
// woken again.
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
    // The last step is cut to the time left, so the slide covers its full distance and no more.
    // For 3 units in 0.5 s the speed is 6; frames of 0.2 s move it 1.2, 1.2 and 0.6.
    const float step = std::min(Engine::Time::deltaTime(), m_PushLeft);
    m_PushLeft -= step;
    transform().SetPosition(transform().position() + m_PushVelocity * step);
}

// The slide comes before the test of m_Preset because it serves enemies whose first life has not
// begun. A paused game or a dead enemy stops the rest, so effects and stun do not run down
// meanwhile.
void Zombie::Update() {
    if (m_PushLeft > 0) SlideByItself();
    if (Engine::Time::timeScale() == 0 || !m_Preset) return;
    auto health = destroyableObject();
    if (health && !health->isAlive()) return;
    if (m_Movement) m_Movement->UpdateMovement();
    // A running task holds the behaviour back unless it asks for it to run alongside.
    if (m_Behaviour && (!m_ActiveTask || m_ActiveTask->runBehaviourUpdate())) m_Behaviour->Update();
    UpdateSpeedEffects();
    UpdateStun();
}

// Effects multiply: 0.5 and 0.8 leave 0.4 of the speed. One with a key replaces the earlier one of
// that key, while those with the Null key pile up. A multiplier of 0 is allowed and stops the
// enemy; negative ones and durations of 0 or less are ignored.
void Zombie::ApplySpeedEffect(float speedMultiplier, float duration, SpeedEffect::Key key) {
    if (speedMultiplier < 0 || duration <= 0) return;
    if (key != SpeedEffect::Key::Null) {
        auto same = std::find_if(m_ActiveSlowEffects.begin(), m_ActiveSlowEffects.end(),
                                 [key](const SpeedEffect& effect) { return effect.key == key; });
        if (same != m_ActiveSlowEffects.end()) {
            same->speedMultiplier = speedMultiplier;
            same->duration = duration;
            // The product is built anew rather than divided by the old multiplier, which may be 0.
            // Changing the 0.5 above to 0.6 gives 0.48.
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
    // A factor of 1 would change nothing and just lengthen the list.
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
    // If timed effects remain, the product is put right by the next UpdateSpeedEffects, which
    // multiplies what is left.
    if (m_ActiveSlowEffects.empty()) m_SpeedMultiplier = 1;
}

// Counts the timed effects down and rebuilds the product from those that remain. When the last one
// ends, the same pass sets the speed back to 1, so the early return afterwards leaves a correct
// value.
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
    // Stuns do not add up; the longer one counts. With 2 s left, a new stun of 1 s changes nothing
    // and one of 3 s makes it 3.
    m_RemainingStunTime = std::max(m_RemainingStunTime, duration);
    // Animation, freeze and behaviour were told when the stun began, and telling them again would
    // begin it anew.
    if (wasStunned) return;
    // While the legs come off, the crawl's own animation holds the body.
    if (auto moves = animator(); moves && m_CrawlState != CrawlState::Prepare)
        moves->Stun(true, Engine::Random::Shared().Range(0.f, 1.f));
    if (m_Movement) m_Movement->FreezeMovement(true, false);
    if (m_Behaviour) m_Behaviour->OnStunStateChange(true);
}

// Undoes a stun once, in the frame its time runs out. OnDead sets the time to 0, so a dead enemy
// gets no wake-up here.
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
        // The buffer is shared by all enemies and overwritten by each push, so its hits are good
        // just within this call. It holds up to 32.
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
            // Other enemies do not shorten the push.
            if (tag == "Enemy" || tag == "EnemyHead") continue;
            // The push stops half a unit short of the obstacle: with one 2 units away, a push of 3
            // becomes 1.5. At 0.3 units the result would be negative and is held at 0.
            if (hit.distance < pushDistance) pushDistance = std::max(hit.distance - 0.5f, 0.f);
        }
    }
    if (m_Movement) return m_Movement->PushTowards(pushDirection, pushDistance, pushDuration, facePushSource);
    // Before its first life an enemy has no movement; it slides by itself.
    if (pushDistance <= 0 || glm::length(pushDirection) <= 0) return false;
    // The small minimum keeps the division below from dividing by zero when the duration is 0; the
    // enemy then covers the distance in a single frame.
    m_PushLeft = std::max(pushDuration, 0.0001f);
    m_PushVelocity = pushDirection * (pushDistance / m_PushLeft);
    return true;
}

}  // namespace Kelvo
