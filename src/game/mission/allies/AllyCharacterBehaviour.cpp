/*
 * Drives a soldier's gun through one coroutine. Init gathers the targeting, the mission and the
 * config row, gives the weapon its tuning and starts Shooting. Each pass of that loop keeps or
 * replaces the target, turns the upper body through the animator, and then either fires or lets
 * the aim wander. m_Aimed, m_ShootingStrategy and m_LastTargetPosition carry the target from pass
 * to pass. Awake has to run before Shooting, since it creates the strategies FindTarget uses.
 */
#include "game/mission/allies/AllyCharacterBehaviour.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "framework/config/ConfigurationsModule.h"
#include "game/mission/allies/AllyCharacter.h"
#include "game/mission/allies/AllyCharacterAnimator.h"
#include "game/mission/allies/AllyCharacterMovement.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/enemies/behaviours/IIdleTask.h"
#include "game/mission/enemies/bosses/arena/ArenaBoss.h"
#include "game/mission/targeting/AlienTargeting.h"
#include "game/mission/targeting/BossShootingStrategies.h"
#include "game/mission/targeting/ShootingStrategies.h"
#include "game/mission/weapons/SimpleBulletWeapon.h"
#include "game/mission/weapons/fire/WeaponFireSetupBullet.h"
#include "game/model/tables/enemies/NpcConfig.h"
#include "game/modes/missions/IMission.h"
#include "game/modes/missions/MissionManager.h"

namespace Kelvo {

KELVO_REGISTER(AllyCharacterBehaviour);

namespace {
/// The spread of an aim while the gun waits: the tangent of 2 degrees.
constexpr float kWaitingSpread = 0.03492077f;
}  // namespace

void AllyCharacterBehaviour::Describe(Engine::Type<AllyCharacterBehaviour>& type) {
    type.Name("Kelvo::AllyCharacterBehaviour")
        .Base<Engine::Component>()
        .Interface<IAllyCharacterBehaviour>()
        .Field("m_Weapon", &AllyCharacterBehaviour::m_Weapon);
}

void AllyCharacterBehaviour::Construct(
    Engine::Optional<Engine::Ref<ZombieSpawner>> spawner, Engine::Optional<Engine::Ref<MissionManager>> missionManager,
    Engine::Optional<Engine::Ref<Tarnwick::Core::ConfigurationsModule>> configurations) {
    m_Spawner = std::move(spawner.value);
    m_MissionManager = std::move(missionManager.value);
    m_Configurations = std::move(configurations.value);
}

// Registers how to aim at each kind of enemy. The muzzle is taken from m_Weapon now, so a weapon
// set after this is not the one the zombie strategy holds.
void AllyCharacterBehaviour::Awake() {
    m_ShootingStrategies = Engine::New<ShootingStrategies>();
    auto muzzle = m_Weapon ? Engine::Ref<Engine::Transform>(&m_Weapon->transform()) : Engine::Ref<Engine::Transform>();
    m_ShootingStrategies->Register<Zombie>(Engine::New<StrategyFactoryZombie>(muzzle, BodyPart::Body));
    m_ShootingStrategies->Register<ArenaBoss>(Engine::New<StrategyFactoryArenaBoss>());
}

void AllyCharacterBehaviour::Init(Engine::Ref<AllyCharacter> allyCharacter) {
    m_AllyCharacter = std::move(allyCharacter);
    // Values set beforehand through the setters win; the injected services fill only what is still
    // empty.
    if (!m_AlienTargeting && m_Spawner) m_AlienTargeting = m_Spawner->alienTargeting();
    if (!m_Mission && m_MissionManager) m_Mission = m_MissionManager->selectedMission();
    if (!m_Config && m_Configurations)
        if (auto table = m_Configurations->GetConfig<NpcConfig>("NpcConfig"))
            m_Config = table->GetRow(NpcConfig::Ids::assault);
    // A soldier without a weapon never starts Shooting, which uses m_Weapon unchecked.
    if (!m_Weapon) return;
    InitWeapon();
    StartRoutine(Shooting());
}

void AllyCharacterBehaviour::InitWeapon() {
    m_Weapon->owner(m_AllyCharacter.As<IGameEntity>());
    // The tuning is written to a clone, so that other weapons sharing the same fire setup keep
    // their values. Without a config row the clone keeps the setup's own numbers.
    auto setup = m_Weapon->fireSetup() ? m_Weapon->fireSetup()->Clone() : Engine::Ref<WeaponFireSetup>();
    if (setup && m_Config) {
        setup->accuracy = m_Config->accuracy();
        setup->cadence = m_Config->cadence();
        setup->magazineSize = m_Config->magazineSize();
        if (auto bullets = setup.As<WeaponFireSetupBullet>())
            bullets->bulletDamage = m_Config->shotDamage() * (m_Mission ? m_Mission->enemyHpCoefficient() : 1.0f);
    }
    if (setup) m_Weapon->fireSetup(setup);
    m_Weapon->Initialize();
    // A leader may have told the squad's size before this soldier's gun was set up.
    if (m_SquadSize > 0) ApplySquadDamage();
}

// The size is stored as well as applied, so the call works before or after InitWeapon.
void AllyCharacterBehaviour::SetSquadSize(int squadSize) {
    m_SquadSize = squadSize;
    ApplySquadDamage();
}

void AllyCharacterBehaviour::ApplySquadDamage() {
    auto bullets = m_Weapon ? m_Weapon->fireSetup().As<WeaponFireSetupBullet>() : Engine::Ref<WeaponFireSetupBullet>();
    // A size of 0 means none has been told yet, and leaving here also avoids a division by zero.
    if (!bullets || !m_Config || m_SquadSize <= 0) return;
    // Starts from the config row and not from the current bulletDamage, so repeated calls do not
    // shrink it further. A row damage of 60 with a coefficient of 1 gives 20 each for three
    // soldiers.
    bullets->bulletDamage = m_Config->shotDamage() * (m_Mission ? m_Mission->enemyDamageCoefficient() : 1.0f) /
                            static_cast<float>(m_SquadSize);
}

float AllyCharacterBehaviour::bulletDamage() const {
    auto bullets = m_Weapon ? m_Weapon->fireSetup().As<WeaponFireSetupBullet>() : Engine::Ref<WeaponFireSetupBullet>();
    return bullets ? bullets->bulletDamage : 0;
}

// Expects Stop to have come first, as nothing here checks for a Shooting routine that is already
// running. The old target is still in m_Aimed, and KeepsTarget decides whether it holds.
void AllyCharacterBehaviour::RestartBehaviour() {
    if (m_Weapon && m_AllyCharacter) StartRoutine(Shooting());
}

Engine::Vector3 AllyCharacterBehaviour::ShotOrigin() const {
    if (m_Weapon && m_Weapon->projectileSpawnPoint()) return m_Weapon->projectileSpawnPoint()->position();
    return m_Weapon ? m_Weapon->transform().position() : transform().position();
}

float AllyCharacterBehaviour::SearchAngle() const {
    const Engine::Vector3 velocity = m_AllyCharacter ? m_AllyCharacter->velocity() : Engine::Vector3(0);
    // The squared speed is compared, which saves a root. A null character counts as standing and
    // returns here, so the line below can use the character unchecked.
    if (glm::dot(velocity, velocity) < 1e-5f) return 360;
    const auto& movement = m_AllyCharacter->allyMovement();
    return movement && movement->isStopped() ? 180.0f : 65.0f;
}

// The old target is dropped when it is doomed, untargetable, hidden from the muzzle, outside the
// cone or simply held too long. Cheap tests come first and the visibility query later.
bool AllyCharacterBehaviour::KeepsTarget(float searchAngle) const {
    if (!m_Aimed || !m_ShootingStrategy || m_Aimed->havePlannedDeath() || !m_Aimed->isTargetable()) return false;
    if (Engine::Time::floatTime() > m_RetargetTime || !m_AlienTargeting) return false;
    const Engine::Vector3 aim = m_ShootingStrategy->GetAimPoint();
    if (!m_AlienTargeting->EnemyVisible(ShotOrigin(), aim)) return false;
    const Engine::Vector3 way = aim - m_AllyCharacter->transform().position();
    if (glm::length(way) < 1e-5f) return false;
    // The angle is measured from the forward direction, so it is half the cone. At 65 degrees the
    // cosine is about 0.42, and an enemy 60 degrees to the side, at 0.5, is kept.
    return glm::dot(m_AllyCharacter->transform().forward(), glm::normalize(way)) >= std::cos(glm::radians(searchAngle));
}

void AllyCharacterBehaviour::FindTarget(float angle) {
    auto entity = m_AlienTargeting ? m_AlienTargeting->GetNextVisibleEntity(ShotOrigin(), transform().forward(), angle,
                                                                            nullptr, nullptr)
                                   : Engine::Ref<IGameEntity>();
    // An idling enemy is left to its rest.
    if (auto zombie = entity.As<Zombie>(); zombie && zombie->activeTask().As<IIdleTask>()) {
        // Clearing m_Aimed is enough to drop the target, because KeepsTarget and Shooting both
        // test it before they use the strategy.
        m_Aimed = {};
        return;
    }
    m_ShootingStrategy = entity ? m_ShootingStrategies->GetShootingStrategy(entity) : Engine::Ref<ShootingStrategy>();
    m_Aimed = entity ? entity->destroyableObject() : Engine::Ref<DestroyableObject>();
    if (!m_Aimed || !m_ShootingStrategy) return;
    m_LastTargetPosition = m_ShootingStrategy->GetAimPoint();
    // A target found at second 10 is held until some point between 13 and 14. The random part
    // keeps soldiers who aim together from all searching again at once.
    m_RetargetTime = Engine::Time::floatTime() + kRetargetAfter + Engine::Random::Shared().Range(0.0f, 1.0f);
}

// Needs m_AllyCharacter and m_Weapon, which Init and RestartBehaviour check before starting it.
// Each path through the loop waits at least once, so it cannot block a frame.
Engine::Task<> AllyCharacterBehaviour::Shooting() {
    const auto& animator = m_AllyCharacter->animator();
    while (m_AllyCharacter->isAlive()) {
        const float searchAngle = SearchAngle();
        if (!KeepsTarget(searchAngle)) {
            // KeepsTarget takes half the cone and the search takes the whole, so 65 becomes 130.
            FindTarget(2 * searchAngle);
            co_await Engine::Wait::Seconds(Engine::Random::Shared().Range(0.0f, 0.3f));
        }
        if (!m_Aimed || !m_ShootingStrategy) {
            // With no target the soldier looks straight ahead, which brings the upper body back
            // from its last aim.
            if (animator)
                animator->LookAt(m_AllyCharacter->transform().position() + m_AllyCharacter->transform().forward());
            co_await Engine::Wait::Seconds(0.02);
            continue;
        }
        if (animator) {
            animator->LookAt(m_LastTargetPosition);
            while (!animator->isLookingOnTarget()) co_await Engine::Wait::NextFrame();
        }
        if (m_Weapon->canFire()) {
            // The target may have moved while the body turned, so the aim is read again. It then
            // stays fixed until the clip's firing frame, and the shot goes to this point.
            m_LastTargetPosition = m_ShootingStrategy->GetAimPoint();
            if (animator) {
                animator->Shoot();
                while (!animator->canShoot) co_await Engine::Wait::NextFrame();
            }
            m_Weapon->TryFire(m_LastTargetPosition, 0);
        } else {
            // The spread grows with distance: 10 away, the aim wanders up to about 0.35 around the
            // last position. The gun keeps moving between shots, and m_LastTargetPosition itself
            // is unchanged.
            const float spread =
                glm::distance(m_AllyCharacter->transform().position(), m_LastTargetPosition) * kWaitingSpread;
            m_Weapon->UpdateAiming(m_LastTargetPosition + Engine::Random::Shared().onUnitSphere() *
                                                              Engine::Random::Shared().Range(0.0f, 1.0f) * spread,
                                   0);
        }
        co_await Engine::Wait::Seconds(0.02);
    }
}

}  // namespace Kelvo
