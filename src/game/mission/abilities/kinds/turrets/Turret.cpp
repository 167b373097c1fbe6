/*
 * Runs a placed gun from its rise to its removal. Spawn sets the deadline and m_Spawned; from then
 * on each Update picks a target if needed, tries to fire, turns the body and head, and checks the
 * deadline. m_Aimed and m_ShootingStrategy belong to the same enemy and are set and cleared
 * together. The rocket variant keeps that loop but replaces how a target is chosen and dropped,
 * where the aim is measured from and how a shot leaves.
 */
#include "game/mission/abilities/kinds/turrets/Turret.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Quaternions.h"
#include "engine/core/Time.h"
#include "engine/core/Vectors.h"
#include "engine/scene/GameObject.h"
#include "engine/world/rendering/SceneParticles.h"
#include "framework/core/pools/ObjectPool.h"
#include "framework/core/sound/SoundsManager.h"
#include "game/mission/abilities/kinds/turrets/TurretSpawnPoints.h"
#include "game/mission/effects/ParticlesSystem.h"
#include "game/mission/effects/PooledParticle.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/targeting/AlienTargeting.h"
#include "game/mission/targeting/BossShootingStrategies.h"
#include "game/mission/targeting/ShootingStrategies.h"
#include "game/mission/weapons/SimpleMissileWeapon.h"
#include "game/mission/weapons/WeaponBase.h"

namespace Kelvo {

KELVO_REGISTER(Turret);
KELVO_REGISTER(RocketTurret);

namespace {
float Now() { return static_cast<float>(Engine::Time::time()); }
}  // namespace

void Turret::Describe(Engine::Type<Turret>& type) {
    type.Name("Kelvo::Turret")
        .Base<Engine::Component>()
        .Interface<IGameEntity>()
        .Interface<Tarnwick::Core::IPooledObject>()
        .Interface<IKelvoPooledObject>()
        .Field("maxAngle", &Turret::maxAngle)
        .Field("upperBody", &Turret::m_UpperBody)
        .Field("head", &Turret::m_Head)
        .Field("reverseRotation", &Turret::m_ReverseRotation)
        .Field("weapon", &Turret::m_Weapon)
        .Field("hideParticle", &Turret::m_HideParticle)
        .Field("destroySound", &Turret::m_DestroySound);
}

void Turret::Construct(Engine::Ref<ZombieSpawner> spawner, Engine::Ref<ParticlesSystem> particlesSystem,
                       Engine::Ref<Tarnwick::Core::SoundsManager> soundsManager) {
    m_SoundsManager = std::move(soundsManager);
    m_ParticlesSystem = std::move(particlesSystem);
    // Without a spawner there is no targeting: Retarget then gives up at once and the turret just
    // stands until its time is over.
    m_AlienTargeting = spawner ? spawner->alienTargeting() : Engine::Ref<AlienTargeting>();
}

void Turret::Awake() {
    m_ShootingStrategies = Engine::New<ShootingStrategies>();
    auto muzzle = m_Weapon ? Engine::Ref<Engine::Transform>(&m_Weapon->transform()) : Engine::Ref<Engine::Transform>();
    m_ShootingStrategies->Register<Zombie>(Engine::New<StrategyFactoryZombie>(muzzle, BodyPart::Body));
    m_ShootingStrategies->Register<ArenaBoss>(Engine::New<StrategyFactoryArenaBoss>());
    m_ShootingStrategies->Register<IProjectile>(Engine::New<StrategyFactoryProjectile>());
}

void Turret::OnEnable() {
    // A rented turret starts with a fresh magazine of its template's size until the ability sets it up.
    if (auto gun = weapon()) {
        gun->Initialize();
        // The turret owns its gun only for now; TurretAbility::SetupTurretWeapon later puts the
        // ability in its place.
        gun->owner(Engine::Ref<IGameEntity>(this));
    }
}

void Turret::Spawn(Engine::Vector3 placePos, Engine::Ref<TurretPoint> turretPoint, Engine::Vector3 fwd, float duration,
                   Engine::Ref<Engine::Transform> newParent) {
    m_TurretPoint = std::move(turretPoint);
    if (newParent) transform().SetParent(newParent.get(), true);
    Engine::Vector3 flat = fwd;
    if (glm::length(flat) < 1e-5f) flat = Engine::Vector3(0, 0, 1);
    transform().SetRotation(Engine::Quaternions::LookRotation(glm::normalize(flat)));
    transform().SetPosition(placePos - Engine::Vector3(0, 1, 0));
    m_Rise.Kill();
    // Climbs one unit in 0.3 s, for example from y = 1 to y = 2. The tween writes world positions
    // towards the fixed placePos, even when a parent is moving.
    m_Rise = Engine::Tween::To(
        this, [this] { return transform().position(); }, [this](Engine::Vector3 at) { transform().SetPosition(at); },
        placePos, kRiseTime);
    // The rise counts towards the duration: spawned at 12.5 for 20 s, the turret leaves in the
    // first Update at 32.5 or later.
    m_DurationEndTime = Now() + duration;
    m_Aimed = {};
    m_ShootingStrategy = {};
    m_Spawned = true;
    if (m_TurretPoint) m_TurretPoint->occupiedBy(Engine::Ref<IGameEntity>(this));
}

bool Turret::NeedsRetarget() {
    // The order matters: the later tests need a target to look at, and the optional condition
    // comes last because the rocket version restarts its timer when asked.
    if (!m_Aimed) return true;
    if (m_Aimed->havePlannedDeath()) return true;
    if (!m_Aimed->isTargetable()) return true;
    return GetOptionalRetargetCondition();
}

void Turret::Update() {
    if (!m_Spawned) return;
    if (NeedsRetarget()) Retarget();
    // Firing comes before turning, so the angle test sees the head as the previous frame left it.
    TryShoot();
    if (m_Aimed) RotateTowardsTarget();
    if (Now() >= m_DurationEndTime) DurationEnded();
}

void Turret::Retarget() {
    // Cleared first, so a search that finds nothing leaves no old target to shoot at.
    // NeedsRetarget then stays true and the search repeats in the next frame.
    m_ShootingStrategy = {};
    m_Aimed = {};
    if (!m_AlienTargeting) return;
    // The cone is centred on the turret's own forward, not the head's, so tracking an enemy does
    // not swing the cone round with it.
    auto entity = m_AlienTargeting->GetNextVisibleEntity(transform().position(), transform().forward(), maxAngle,
                                                         nullptr, nullptr);
    if (!entity) return;
    m_ShootingStrategy = m_ShootingStrategies->GetShootingStrategy(entity);
    m_Aimed = entity->destroyableObject();
}

bool Turret::GetOptionalRetargetCondition() {
    if (!m_Aimed || !m_UpperBody || !m_AlienTargeting) return false;
    const Engine::Vector3 from = m_UpperBody->position();
    const Engine::Vector3 way = m_Aimed->GetCenterPosition() - from;
    if (glm::length(way) < 1e-5f) return false;
    return !m_AlienTargeting->EnemyVisible(Engine::Ray{from, glm::normalize(way)});
}

Engine::Vector3 Turret::MuzzleBase() const { return m_UpperBody ? m_UpperBody->position() : transform().position(); }

bool Turret::HeadPointsAt(Engine::Vector3 aimPoint, Engine::Vector3 from) const {
    const Engine::Vector3 way = aimPoint - from;
    if (glm::length(way) < 1e-5f) return false;
    const Engine::Quaternion look = Engine::Quaternions::LookRotation(glm::normalize(way));
    const Engine::Quaternion head = m_Head ? m_Head->rotation() : transform().rotation();
    // A quaternion and its negative are the same turn, hence the absolute value. Above 0.999999
    // the angle is under 0.2 degrees, so it simply counts as 0.
    const float dot = std::abs(glm::dot(look, head));
    const float angle = dot > 0.999999f ? 0.0f : Engine::Quaternions::Angle(look, head);
    return angle < kFireAngle;
}

void Turret::TryShoot() {
    if (!m_ShootingStrategy) return;
    const Engine::Vector3 aim = m_ShootingStrategy->GetAimPoint();
    const Engine::Vector3 from = MuzzleBase();
    auto gun = weapon();
    if (!m_Aimed || !gun || !gun->canFire()) return;
    if (!HeadPointsAt(aim, from)) return;
    const Engine::Vector3 again = m_ShootingStrategy->GetAimPoint();
    if (gun->canFire()) gun->TryFire(again, 0);
}

void Turret::RotateTowardsTarget() {
    if (!m_ShootingStrategy || !m_UpperBody) return;
    const Engine::Vector3 v = m_ShootingStrategy->GetAimPoint() - m_UpperBody->position();
    const float length = glm::length(v);
    if (length < 1e-5f) return;
    // A share of the remaining way, not a fixed speed: with frames of 0.02 s, t is 0.17, so the
    // turn starts fast and eases in.
    const float t = Engine::Time::deltaTime() * kTurnSpeed;
    // The body turns about the vertical only, and the head adds the pitch below. A target straight
    // overhead leaves no flat direction, so the body keeps its heading.
    const Engine::Vector3 flat(v.x, 0, v.z);
    if (glm::length(flat) > 1e-5f)
        m_UpperBody->SetRotation(Engine::Quaternions::Slerp(
            m_UpperBody->rotation(), Engine::Quaternions::LookRotation(glm::normalize(flat)), t));
    if (!m_Head) return;
    // For v = (3, 4, 0) the length is 5 and asin(0.8) gives about 53 degrees up. The inner clamp
    // keeps a rounding error past 1 from producing NaN. The angle is negated below because a
    // positive turn about X tips the head down.
    const float pitch = std::clamp(glm::degrees(std::asin(std::clamp(v.y / length, -1.0f, 1.0f))), -90.0f, 90.0f);
    m_Head->SetLocalRotation(Engine::Quaternions::Slerp(
        m_Head->localRotation(), Engine::Quaternions::AngleAxis(-pitch, Engine::Vector3(1, 0, 0)), t));
}

void Turret::DurationEnded() {
    // Read before the turret is handed back, so the puff and the sound appear where it stood.
    const Engine::Vector3 at = transform().position();
    m_Spawned = false;
    FreePoint();
    OnReturned();
    if (auto owner = pool())
        owner->Return(Engine::Ref<Engine::Component>(this));
    else
        gameObject().SetActive(false);
    if (m_ParticlesSystem && m_HideParticle) m_ParticlesSystem->ShowParticle(m_HideParticle, at, std::nullopt);
    if (m_SoundsManager && m_DestroySound) m_SoundsManager->PlayEffectOnce(at, m_DestroySound);
}

void Turret::FreePoint() {
    // Clears the point only while this turret is still its occupant, since the point may have been
    // freed or taken again meanwhile.
    if (m_TurretPoint && m_TurretPoint->occupiedBy().get() == static_cast<IGameEntity*>(this))
        m_TurretPoint->occupiedBy({});
    m_TurretPoint = {};
}

void Turret::OnReturned() {
    m_Rise.Kill();
    m_Aimed = {};
    m_ShootingStrategy = {};
    // A turret that followed the player goes back to standing on its own.
    if (transform().parent()) transform().SetParent(nullptr, true);
}

void Turret::OnDestroy() {
    m_Rise.Kill();
    FreePoint();
}

void RocketTurret::Describe(Engine::Type<RocketTurret>& type) {
    type.Name("Kelvo::RocketTurret").Base<Turret>().Field("muzzleFlashVfx", &RocketTurret::m_MuzzleFlashVfx);
}

void RocketTurret::Awake() {
    // The same weapon seen as a missile launcher. If the cast fails, weapon() still hands out
    // m_Weapon, but TryShoot does not fire it.
    m_MissileWeapon = m_Weapon.As<SimpleMissileWeapon>();
    Turret::Awake();
}

Engine::Ref<WeaponBase> RocketTurret::weapon() const { return m_MissileWeapon ? m_MissileWeapon : m_Weapon; }

void RocketTurret::missileWeapon(Engine::Ref<SimpleMissileWeapon> weapon) {
    m_MissileWeapon = std::move(weapon);
    m_Weapon = m_MissileWeapon;
}

void RocketTurret::Retarget() {
    m_ShootingStrategy = {};
    m_Aimed = {};
    if (!m_AlienTargeting) return;
    // Drops the base version's demand that the enemy be visible, so missiles may go after hidden
    // ones.
    auto entity =
        m_AlienTargeting->GetNextEntity(transform().position(), transform().forward(), maxAngle, nullptr, nullptr);
    if (!entity) return;
    m_ShootingStrategy = m_ShootingStrategies->GetShootingStrategy(entity);
    m_Aimed = entity->destroyableObject();
}

bool RocketTurret::GetOptionalRetargetCondition() {
    if (Now() <= m_NextRetargetTime) return false;
    // A yes restarts the timer: after one at 10.0 s the answer is no through 10.2 s. NeedsRetarget
    // gets here only with a target that is still good, so a lost one is replaced without this
    // wait.
    m_NextRetargetTime = Now() + kRetargetPeriod;
    return true;
}

Engine::Vector3 RocketTurret::MuzzleBase() const { return m_Head ? m_Head->position() : transform().position(); }

void RocketTurret::TryShoot() {
    if (!m_ShootingStrategy) return;
    const Engine::Vector3 aim = m_ShootingStrategy->GetAimPoint();
    const Engine::Vector3 from = MuzzleBase();
    if (!m_Aimed || !m_MissileWeapon || !m_MissileWeapon->canFire()) return;
    if (!HeadPointsAt(aim, from)) return;
    // Set before TryFire, so the weapon already has its target when the missile leaves.
    m_MissileWeapon->aimedTarget = m_Aimed;
    const Engine::Vector3 again = m_ShootingStrategy->GetAimPoint();
    if (!m_MissileWeapon->canFire()) return;
    if (m_MissileWeapon->TryFire(again, 0) && m_MuzzleFlashVfx) m_MuzzleFlashVfx->Play();
}

}  // namespace Kelvo
