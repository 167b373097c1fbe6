/*
 * Runs an allied shooter frame by frame: Step keeps or replaces the aimed target, then fires,
 * sweeps the aim or, with no target, considers a reload. Construct has to come before
 * InitWeaponAsync, which adds to the strategies made there, and Step does nothing until
 * InitWeaponAsync has finished. Changes of the player's target arrive as events and fill
 * m_PlayersTargets, which FindTarget hands to the targeting service as low priority. The aimed
 * entity and its shooting strategy are set and cleared together.
 */
#include "game/mission/player/wingmen/WingmenController.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternions.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/world/rendering/ModelRenderer.h"
#include "game/mission/abilities/AbilityController.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/DestroyablePart.h"
#include "game/mission/enemies/IProjectile.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/enemies/ZombieType.h"
#include "game/mission/enemies/behaviours/IIdleTask.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/player/TimeScaler.h"
#include "game/mission/targeting/AlienTargeting.h"
#include "game/mission/targeting/BossShootingStrategies.h"
#include "game/mission/targeting/ShootingStrategies.h"
#include "game/mission/targeting/TargetingComparer.h"
#include "game/mission/targeting/WingmanTargetingOverride.h"
#include "game/mission/weapons/BulletWeaponBase.h"
#include "game/mission/weapons/PlayerWeapon.h"
#include "game/mission/weapons/WeaponTypesSetup.h"
#include "game/mission/weapons/WingmenWeapon.h"
#include "game/mission/weapons/controllers/WeaponController.h"
#include "game/model/heroes/Hero.h"
#include "game/model/items/weapons/IWeaponItem.h"
#include "game/model/items/weapons/WeaponDefinition.h"
#include "game/start/missionrun/KelvoGameManager.h"

namespace Kelvo {

KELVO_REGISTER(WingmenController);

namespace {
float Now() { return static_cast<float>(Engine::Time::time()); }

// A vector too short to normalise becomes zero instead of being divided by almost nothing. In
// KeepTarget its dot product is then 0, below the view limit, so a target at the wingman's own
// position is dropped.
Engine::Vector3 DirectionOrZero(Engine::Vector3 v) {
    const float length = glm::length(v);
    return length < 0.00001f ? Engine::Vector3(0) : v / length;
}
}  // namespace

void WingmenController::Describe(Engine::Type<WingmenController>& type) {
    type.Name("Kelvo::WingmenController")
        .Base<HeroController>()
        .Field("targetingPriority", &WingmenController::targetingPriority)
        .Field("avoidPlayerTargetDelay", &WingmenController::m_AvoidPlayerTargetDelay)
        .Field("weapon", &WingmenController::m_WingmenWeapon);
}

void WingmenController::Construct(Engine::Ref<KelvoGameManager> gameManager, Engine::Ref<ZombieSpawner> spawner,
                                  Engine::Ref<TimeScaler> timeScaler, Engine::Ref<SettingsManager> settingsManager) {
    m_KelvoGameManager = std::move(gameManager);
    m_Spawner = std::move(spawner);
    m_TimeScaler = std::move(timeScaler);
    m_SettingsManager = std::move(settingsManager);
    m_TargetingPriorityComparer = Engine::New<TargetingComparer<IGameEntity>>();
    // A higher priority wins: enemy projectiles come before enemies.
    m_TargetingPriorityComparer->SetPriority<Zombie>(10);
    m_TargetingPriorityComparer->SetPriority<IProjectile>(20);
    // The lambda reads targetingPriority at each comparison, so a changed field counts without
    // registering again. It holds a bare this, so the comparer must not be used after the
    // controller is gone.
    m_TargetingPriorityComparer->SetComparison<Zombie>(
        [this](const Engine::Ref<IGameEntity>& x, const Engine::Ref<IGameEntity>& y) {
            return CompareZombies(targetingPriority, x, y);
        });
    m_ShootingStrategies = Engine::New<ShootingStrategies>();
    // The strategy for Zombie is missing here because it needs the weapon's transform;
    // InitWeaponAsync registers it.
    m_ShootingStrategies->Register<ArenaBoss>(Engine::New<StrategyFactoryArenaBoss>());
    m_ShootingStrategies->Register<IProjectile>(Engine::New<StrategyFactoryProjectile>());
}

Engine::Ref<BulletWeaponBase> WingmenController::weapon() const { return m_WingmenWeapon; }

ElementType WingmenController::elementType() const {
    return m_WingmenWeapon ? m_WingmenWeapon->elementType() : ElementType::None;
}

// Ranks by awake before idle, then by the higher enemyCharacterType, and by maximum HP only under
// Biggest. An awake enemy of 50 HP thus beats an idle one of 500, and 0 means neither is
// preferred.
int WingmenController::CompareZombies(TargetingPriority priority, const Engine::Ref<IGameEntity>& x,
                                      const Engine::Ref<IGameEntity>& y) {
    const auto a = x ? x.As<Zombie>() : Engine::Ref<Zombie>();
    const auto b = y ? y.As<Zombie>() : Engine::Ref<Zombie>();
    if (!a || !b) return 0;
    const bool idleA = IsIdle(*a), idleB = IsIdle(*b);
    // FindTarget throws an idle pick away, so an idle enemy ranked first would hide an awake one
    // that could be shot.
    if (idleA != idleB) return idleA ? -1 : 1;
    const int kindA = a->zombieType() ? static_cast<int>(a->zombieType()->enemyCharacterType) : 0;
    const int kindB = b->zombieType() ? static_cast<int>(b->zombieType()->enemyCharacterType) : 0;
    if (kindA != kindB) return kindA > kindB ? 1 : -1;
    if (priority != TargetingPriority::Biggest) return 0;
    const float hpA = a->destroyableObject() ? a->destroyableObject()->maxHP() : 0;
    const float hpB = b->destroyableObject() ? b->destroyableObject()->maxHP() : 0;
    return hpA > hpB ? 1 : hpA < hpB ? -1 : 0;
}

// Each early exit leaves m_IsInitialized false, so Step stays inactive and the wingman never
// shoots.
Engine::Task<> WingmenController::InitWeaponAsync(Engine::Ref<WeaponTypesSetup> typesSetup) {
    if (!hero()) co_return;
    // A borrowed pointer: the hero's item has to outlive this controller, since OnDestroy unloads
    // the weapon through it.
    m_WeaponItem = &hero()->weaponItem();
    const Engine::Ref<WeaponDefinition> definition = m_WeaponItem->weaponDefinition();
    if (!definition) co_return;
    const Engine::Ref<Engine::GameObject> prefab = co_await definition->LoadWeaponPrefab();
    const auto templateWeapon = prefab ? prefab->GetComponent<PlayerWeapon>() : Engine::Ref<PlayerWeapon>();
    if (!templateWeapon) {
        Engine::Log::Error("WingmenController The template of {} has no player weapon", hero()->heroId());
        co_return;
    }
    const auto* item = typesSetup ? typesSetup->GetWeaponTypeSettings(hero()->classType()) : nullptr;
    // Without settings for the class type the wingman retargets in about 0.5 s, keeps the cadence
    // unscaled and, at accuracy 1, has a scatter deviation of 0.
    m_RetargetDelay = item ? item->wingmenRetargetDelay : 0.5f;
    const float cadenceMultiplier = item ? item->wingmenCadenceMultiplier : 1.0f;
    m_WingmenAccuracy = item ? item->wingmenAccuracyCoefficient : 1.0f;

    m_ReloadCheckTimer = m_ReloadCheckTime;
    // A weapon component on this object replaces one assigned through the described field, which
    // serves only as the fallback.
    if (auto own = GetComponent<WingmenWeapon>()) m_WingmenWeapon = own;
    if (!m_WingmenWeapon) co_return;
    const auto mission = m_KelvoGameManager ? m_KelvoGameManager->mission() : Engine::Ref<IMission>();
    m_WingmenWeapon->SetFireSetup(mission, templateWeapon->bulletSetup(), hero(), m_TimeScaler, cadenceMultiplier);
    m_WingmenWeapon->elementType(hero()->damageType());
    m_WingmenWeapon->fireSound = templateWeapon->fireSound;
    m_WingmenWeapon->owner(Engine::Ref<IGameEntity>(this));
    m_ShootingStrategies->Register<Zombie>(Engine::New<StrategyFactoryZombie>(
        Engine::Ref<Engine::Transform>(&m_WingmenWeapon->transform()), BodyPart::Body));
    const auto setup = m_WingmenWeapon->bulletSetup();
    // Turns the full cone in degrees into half of it in radians: 10 degrees become 5, about 0.087.
    m_HalfAccuracyAngleRad = (setup ? setup->accuracyAngle : 0) * std::numbers::pi_v<float> / 180 * 0.5f;
    m_PlayersTargets.clear();
    // ListenToPlayer removes the handler before adding it, so running this again does not make
    // each target change arrive twice.
    ListenToPlayer(true);
    ShowFigure();
    m_IsInitialized = true;
    // The limit is the cosine of 68 degrees, half of m_TargetingAngle, so KeepTarget drops a
    // target further than that from straight ahead.
    m_TargetingViewDotAngle = kViewDotAngle;
    // A random first wait of up to one cadence keeps wingmen who become ready together from firing
    // in step.
    m_ShootDelay = Engine::Random::Shared().Range(0.0f, setup ? setup->cadence : 0.0f);
}

void WingmenController::ShowFigure() {
    if (m_Figure || !hero()) return;
    const std::string model = "art/models/hero_" + hero()->heroId();
    // The existence check needs the file extension, while SetModel gets the path without it. A
    // hero with no model simply has no figure.
    if (!Engine::Assets::AddressExists(model + ".gltf")) return;
    m_Figure = Engine::GameObject::Create("Figure", &transform());
    // Asleep until its model is named, so that it wakes with it.
    m_Figure->SetActive(false);
    m_Figure->transform().SetLocalPosition(figureOffset);
    m_Figure->transform().SetLocalRotation(Engine::Quaternions::identity);
    auto renderer = m_Figure->AddComponent<Engine::ModelRenderer>();
    renderer->SetModel(model);
    // A figure that cannot be built leaves the wingman unseen; he shoots all the same.
    if (!renderer->Build()) Engine::Log::Warning("WingmenController The figure {} cannot be shown", model);
    m_Figure->SetActive(true);
}

// The cached link is weak, so the wingman does not keep the player alive; once it is empty the
// parents are searched again.
Engine::Ref<PlayerController> WingmenController::Player() {
    auto player = m_Player.Lock();
    if (!player) {
        player = GetComponentInParent<PlayerController>();
        m_Player = player;
    }
    return player;
}

void WingmenController::ListenToPlayer(bool listen) {
    auto player = Player();
    auto controller = player ? player->weaponController() : Engine::Ref<WeaponController>();
    if (!controller) return;
    controller->TargetChanged.Remove(this, &WingmenController::OnPlayerTargetChanged);
    if (listen) controller->TargetChanged.Add(this, &WingmenController::OnPlayerTargetChanged);
}

void WingmenController::Disable() {
    if (m_WingmenWeapon) m_WingmenWeapon->SetEnabled(false);
    ListenToPlayer(false);
    SetEnabled(false);
    // A wingman the mission does not have is not seen either.
    gameObject().SetActive(false);
}

void WingmenController::Update() { Step(Engine::Time::deltaTime()); }

Engine::Ref<AlienTargeting> WingmenController::Targeting() {
    // The spawner makes its targeting service when the mission starts, after the wingmen were made.
    if (!m_AlienTargeting && m_Spawner) m_AlienTargeting = m_Spawner->alienTargeting();
    return m_AlienTargeting;
}

void WingmenController::Step(float dt) {
    // A time scale of zero stops everything here, including the frame count and both timers.
    if (Engine::Time::timeScale() <= 0 || !m_IsInitialized || !m_WingmenWeapon) return;
    ++m_FrameCount;
    if (!KeepTarget()) Retarget();
    if (!m_Aimed) {
        IdleReload(dt);
        return;
    }
    bool shot = false;
    // The delay runs down only while the weapon can fire, so it comes on top of the weapon's own
    // wait between shots.
    if (m_WingmenWeapon->canFire()) {
        m_ShootDelay -= dt;
        if (m_ShootDelay <= 0) {
            Shoot();
            shot = true;
        }
    }
    if (!shot) Sweep();
    // Refilled in each frame with a target, so IdleReload acts only after a full second without
    // one.
    m_ReloadCheckTimer = m_ReloadCheckTime;
}

// False sends Step to Retarget. The cheap state and angle tests come first, the line of sight
// last.
bool WingmenController::KeepTarget() {
    if (!m_Aimed || !m_ShootingStrategy) return false;
    const auto body = m_Aimed->destroyableObject();
    if (!body || body->havePlannedDeath() || !body->isTargetable()) return false;
    const Engine::Vector3 position = transform().position();
    const Engine::Vector3 aim = m_ShootingStrategy->GetAimPoint();
    if (glm::dot(DirectionOrZero(aim - position), transform().forward()) < m_TargetingViewDotAngle) return false;
    // Sight is tested in one frame of five to save work, so a target that slips behind cover may
    // be kept for up to four frames more. Targeting() has to be called first, as it fills the
    // m_AlienTargeting used after it.
    if (m_FrameCount % 5 == 0 && Targeting() && !m_AlienTargeting->EnemyVisible(position, aim)) return false;
    return true;
}

void WingmenController::Retarget() {
    const auto old = m_Aimed;
    // Both are cleared before the search because FindTarget may return early, and an old target
    // must not survive that.
    m_Aimed = nullptr;
    m_ShootingStrategy = nullptr;
    FindTarget();
    // Picking the same target again costs no delay. With a setting of 0.5 s a real change,
    // including losing the target, passes 0.4 to 0.6 s to the weapon.
    if (m_Aimed != old && m_WingmenWeapon)
        m_WingmenWeapon->Retarget(m_RetargetDelay * Engine::Random::Shared().Range(0.8f, 1.2f));
}

void WingmenController::FindTarget() {
    const float now = Now();
    // Expired entries go first, so an enemy the player left long enough ago is ranked normally
    // again.
    std::erase_if(m_PlayersTargets, [now](const PlayersTarget& target) { return target.lowPriorityTime <= now; });
    AlienTargeting::LowPriority lowPriority;
    for (const auto& target : m_PlayersTargets) lowPriority.push_back(target.targetDestroyableObject);
    AlienTargeting::EntityFilter filter;
    if (m_TargetingOverride) {
        // The filter holds its own reference, which keeps the override alive while the filter
        // exists. With no override the filter stays empty.
        auto filterOwner = m_TargetingOverride;
        filter = [filterOwner](const Engine::Ref<IGameEntity>& entity) { return filterOwner->ShouldShoot(entity); };
    }
    if (!Targeting()) return;
    m_Aimed = m_AlienTargeting->GetNextVisibleEntity(transform().position(), transform().forward(), m_TargetingAngle,
                                                     &lowPriority, m_TargetingPriorityComparer.get(), filter);
    // Enemies that have not noticed the player yet are left alone.
    if (auto zombie = m_Aimed ? m_Aimed.As<Zombie>() : Engine::Ref<Zombie>(); zombie && IsIdle(*zombie))
        m_Aimed = nullptr;
    // KeepTarget treats a target without a strategy as lost, so the next frame searches again.
    m_ShootingStrategy = m_Aimed ? m_ShootingStrategies->GetShootingStrategy(m_Aimed) : nullptr;
}

void WingmenController::IdleReload(float dt) {
    // Once run down, the timer stays there, and the magazine is checked in every frame until a
    // target refills it.
    if (m_ReloadCheckTimer > 0) {
        m_ReloadCheckTimer -= dt;
        return;
    }
    const auto setup = m_WingmenWeapon->fireSetup();
    // With a magazine of 30 the limit is 22.5, so 22 rounds left start a reload and 23 do not. The
    // isReloading test prevents a second start while one is under way.
    if (setup && !m_WingmenWeapon->isReloading() &&
        static_cast<float>(m_WingmenWeapon->remainingAmmo()) <
            m_IdleReloadPercent * static_cast<float>(setup->magazineSize))
        m_WingmenWeapon->ReloadNow().Forget();
}

Engine::Vector3 WingmenController::ScatteredAim(Engine::Vector3 from, Engine::Vector3 aim, float accuracy,
                                                float halfAccuracyAngleRad) {
    const float sigma = 1 - accuracy;
    const Engine::Quaternion rotation = Engine::Quaternions::LookRotation(aim - from);
    // The two draws shift the aim sideways and up or down across the line of fire, not along it.
    // Scaling by distance keeps the angular spread constant: at 20 units, a half angle of 5
    // degrees and a draw of 0.2, the shift is about 0.35.
    const Engine::Vector3 offset =
        rotation * Engine::Vector3(BulletWeaponBase::NormalDraw(sigma), BulletWeaponBase::NormalDraw(sigma), 0);
    return aim + offset * glm::length(aim - from) * std::tan(halfAccuracyAngleRad);
}

void WingmenController::Shoot() {
    const Engine::Vector3 aim = m_ShootingStrategy->GetAimPoint(m_WingmenWeapon);
    // The scattered point is stored, not the exact one, so that Sweep goes on around the place
    // really shot at.
    m_LastTargetPosition = ScatteredAim(transform().position(), aim, m_WingmenAccuracy, m_HalfAccuracyAngleRad);
    m_WingmenWeapon->TryFire(m_LastTargetPosition, 0);
    const auto setup = m_WingmenWeapon->fireSetup();
    // A further random wait of up to a third of the cadence makes the rhythm uneven: 0.3 s gives 0
    // to 0.1 s.
    m_ShootDelay = Engine::Random::Shared().Range(0.0f, (setup ? setup->cadence : 0) / 3);
}

void WingmenController::Sweep() {
    // A burst in progress sweeps slightly about the last aim point.
    const float reach =
        glm::length(transform().position() - m_LastTargetPosition) * std::tan(m_HalfAccuracyAngleRad * 0.25f);
    // The offset is drawn afresh from the stored point, which is not changed, so the aim does not
    // drift away over many frames.
    m_WingmenWeapon->UpdateAiming(m_LastTargetPosition + Engine::Random::Shared().insideUnitSphere() * reach, 0);
}

// Aiming at nothing, or at something without a destroyable body, changes no entry; earlier ones
// run out by themselves.
void WingmenController::OnPlayerTargetChanged(const Engine::Ref<Engine::GameObject>& aimed) {
    const auto part = aimed ? aimed->GetComponent<DestroyablePart>() : Engine::Ref<DestroyablePart>();
    const auto body = part ? part->destroyableObject() : Engine::Ref<DestroyableObject>();
    if (!body) return;
    const float until = Now() + m_AvoidPlayerTargetDelay;
    for (auto& target : m_PlayersTargets)
        if (target.targetDestroyableObject == body) {
            // Aiming at the same body again extends its entry, so the list holds one per body.
            // With a delay of 1 s, aiming at time 12 and again at 12.5 leaves it to the player
            // until 13.5.
            target.lowPriorityTime = until;
            return;
        }
    m_PlayersTargets.push_back({until, body});
}

void WingmenController::OnDestroy() {
    if (m_WeaponItem && m_WeaponItem->weaponDefinition()) m_WeaponItem->weaponDefinition()->UnloadWeapon();
    // The event was given this object's address, so the handler has to be removed before the
    // object goes away.
    ListenToPlayer(false);
}

}  // namespace Kelvo
