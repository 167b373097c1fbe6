/*
 * Runs the fight of a flying boss whose two launchers shoot independently of its movement.
 * Initialize gathers the launchers from the skin, and their order there becomes the launcher index
 * used throughout. Once the hovering fight starts, one routine moves the boss from spot to spot
 * while two more, started on the zombie, each wait out a reload and fire. Those two watch the
 * behaviour's state and finish by themselves when the flying fight is over. Damage to a launcher
 * feeds back only through its health, which lengthens the reload and turns on smoke.
 */
#include "game/mission/enemies/behaviours/jetpack/JetPackerBossBehaviour.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/world/rendering/SceneParticles.h"
#include "game/mission/effects/damage/ArmorDamageEffects.h"
#include "game/mission/effects/damage/DamageEffects.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieMovementBase.h"
#include "game/mission/enemies/ZombieSkin.h"
#include "game/mission/enemies/animation/SpecialKindAnimators.h"
#include "game/mission/enemies/body/EnemyDestroyableBodyPart.h"
#include "game/mission/enemies/formation/FormationAgent.h"
#include "game/mission/enemies/hazards/DamagingProjectileSettings.h"
#include "game/mission/enemies/movement/ZombieMovementFlying.h"
#include "game/mission/enemies/projectiles/DamagingProjectileMissile.h"
#include "game/mission/paths/BezierPath.h"
#include "game/mission/runtime/KelvoPool.h"

namespace Kelvo {

KELVO_REGISTER(JetPackerBossBehaviourSetup);
KELVO_REGISTER(JetPackerBossBehaviour);

namespace {

Engine::Vector3 InsideUnitSphere() { return Engine::Random::Shared().insideUnitSphere(); }

}  // namespace

void JetPackerBossBehaviourSetup::Describe(Engine::Type<JetPackerBossBehaviourSetup>& type) {
    type.Name("Kelvo::JetPackerBossBehaviourSetup")
        .Base<JetPackerBehaviourSetup>()
        .Field("projectileSpeed", &JetPackerBossBehaviourSetup::projectileSpeed)
        .Field("minMoveTime", &JetPackerBossBehaviourSetup::minMoveTime)
        .Field("maxMoveTime", &JetPackerBossBehaviourSetup::maxMoveTime)
        .Field("shootSlowDown", &JetPackerBossBehaviourSetup::shootSlowDown)
        .Field("projectileHP", &JetPackerBossBehaviourSetup::projectileHP);
}

void JetPackerBossBehaviour::Describe(Engine::Type<JetPackerBossBehaviour>& type) {
    type.Name("Kelvo::JetPackerBossBehaviour").Base<JetPackerBehaviour>();
}

// The static cast relies on the check before it, so boss tuning should be read through here and
// not by casting m_Setup elsewhere.
JetPackerBossBehaviourSetup& JetPackerBossBehaviour::bossSetup() {
    // Made a boss's setup at construction; a setup object of another kind is replaced by the boss's defaults.
    if (!m_Setup.As<JetPackerBossBehaviourSetup>()) m_Setup = Engine::New<JetPackerBossBehaviourSetup>();
    return static_cast<JetPackerBossBehaviourSetup&>(*m_Setup);
}

void JetPackerBossBehaviour::Initialize(Engine::Ref<Zombie> zombie, Engine::Ref<ZombieAnimator> animator,
                                        Engine::Ref<ZombieSkin> skin) {
    // Called for its side effect: m_Setup is of the boss's kind before the base initialisation
    // runs.
    bossSetup();
    JetPackerBehaviour::Initialize(zombie, animator, skin);
    // Emptied before the skin test, so a reused boss given no skin does not keep the launchers of
    // its former one.
    m_LauncherParts.clear();
    if (!skin) return;
    // Parts of other kinds are passed over and take no index: the first body part found is
    // launcher 0 and pairs with weaponSpawnPoints[0].
    for (const auto& part : skin->destroyableParts())
        if (auto launcher = part.As<EnemyDestroyableBodyPart>()) m_LauncherParts.push_back(launcher);
    SparkOnLaunchers(*zombie);
}

void JetPackerBossBehaviour::SparkOnLaunchers(Zombie& zombie) const {
    // A hit on a launcher sparks as armour does; a boss that comes back from its pool has its entries already.
    auto effects = zombie.GetComponent<DamageEffects>();
    auto armour = zombie.GetComponent<ArmorDamageEffects>();
    if (!effects || !armour || !armour->damageParticle()) return;
    for (const auto& launcher : m_LauncherParts) {
        const Engine::Ref<DestroyablePart> part = launcher;
        const bool known =
            std::any_of(effects->partEffects.begin(), effects->partEffects.end(),
                        [&](const DamageEffects::PartDamageEffect& entry) { return entry.part == part; });
        if (known) continue;
        DamageEffects::PartDamageEffect entry;
        entry.part = part;
        entry.particleSystem = armour->damageParticle();
        effects->partEffects.push_back(entry);
    }
}

// The base handler is not called, so the jet packer's own reactions to damage do not run for the
// boss. Any common hit checks all launchers, not just the one struck. Smoke needs less than half
// health: with a maximum of 100, 50 stays clear and 49 smokes.
void JetPackerBossBehaviour::OnDamaged(const DamageInfo& damage) {
    if (!damage.HasType(DamageInfo::Common)) return;
    for (const auto& launcher : m_LauncherParts) {
        if (!launcher || launcher->health() >= launcher->maxHealth() / 2) continue;
        auto smoke = launcher->gameObject().GetComponentInChildren<Engine::SceneParticles>(true);
        if (smoke && !smoke->gameObject().activeSelf()) smoke->gameObject().SetActive(true);
    }
}

Engine::Task<> JetPackerBossBehaviour::FlyAndAttackRoutine() {
    // The opening shots skip both the reload and CanFire; the routines started next begin with a
    // wait, so they do not double them.
    ShootMissile(0);
    ShootMissile(1);
    if (auto owner = zombie()) {
        owner->StartRoutine(ShootingFrom(0));
        owner->StartRoutine(ShootingFrom(1));
    }
    for (;;) {
        co_await FindAttackPosition(true, false);
        FlyToTarget();
        co_await LookAtTargetFor(Engine::Random::Shared().Range(bossSetup().minMoveTime, bossSetup().maxMoveTime));
    }
}

// A drawn wait of 6 s becomes 12 s for a destroyed launcher at the default slowdown of 2. Health
// is read when the wait begins, so a launcher destroyed during it still finishes the shorter one.
float JetPackerBossBehaviour::ReloadTime(int launcher) {
    const float wait = Engine::Random::Shared().Range(bossSetup().minAttackTime, bossSetup().maxAttackTime);
    const auto index = static_cast<size_t>(launcher);
    // A skin with fewer launchers than spawn points reloads that launcher at the plain rate.
    const bool destroyed = index < m_LauncherParts.size() && m_LauncherParts[index]->health() <= 0;
    return destroyed ? wait * bossSetup().shootSlowDown : wait;
}

bool JetPackerBossBehaviour::CanFire() const {
    auto owner = zombie();
    if (!owner || !owner->isAlive() || owner->isStunned()) return false;
    auto agent = owner->movement() ? owner->movement()->formationAgent() : nullptr;
    return !agent || !agent->isStopped();
}

Engine::Task<> JetPackerBossBehaviour::ShootingFrom(int launcher) {
    while (IsFlyingFight()) {
        co_await Engine::Wait::Seconds(ReloadTime(launcher));
        // The fight may have ended, or the boss died, during the wait.
        if (!IsFlyingFight()) co_return;
        // A shot refused here is dropped, not postponed: the loop goes on to a full new reload.
        if (CanFire()) ShootMissile(launcher);
    }
}

void JetPackerBossBehaviour::ShootMissile(int launcher) {
    auto owner = zombie();
    const auto& animator = jetPackerAnimator();
    if (!owner || !animator || !pools() || !resources()) return;
    const auto index = static_cast<size_t>(launcher);
    // A negative launcher turns into a huge unsigned index and fails the same bounds test.
    if (index >= animator->weaponSpawnPoints.size() || !animator->weaponSpawnPoints[index]) return;
    const Engine::Vector3 s = animator->weaponSpawnPoints[index]->position();
    const Engine::Vector3 t = AimPoint();
    const float d = glm::distance(s, t);
    // Guards the division by the distance on the next line.
    if (d < 1e-4f) return;
    const Engine::Vector3 f = (t - s) / d;
    const Engine::Vector3 up(0, 1, 0);
    const Engine::Vector3 right = glm::normalize(glm::cross(up, f));
    const Engine::Vector3 left = glm::normalize(glm::cross(f, up));
    const float side = launcher == 0 ? 1.f : -1.f;
    // The control points scale with distance. From (0,0,0) to (0,0,10), launcher 0 gets c1 near
    // (1,1,1) and c2 near (0.5,1,9), each shifted by at most 0.2 at random; launcher 1 mirrors x.
    // Since left is the opposite of right, subtracting it in c2 keeps both points on the same
    // side.
    const Engine::Vector3 c1 = s + d * (f + side * right + up + InsideUnitSphere() / 5.f) / 10.f;
    const Engine::Vector3 c2 = t - d * (f + (side / 2) * left - up + InsideUnitSphere() / 5.f) / 10.f;
    // An exhausted pool, or a template of another kind, gives nothing: that shot is skipped.
    auto missile = resources()->RentMissile(*pools()).As<DamagingProjectileGuidedMissile>();
    if (!missile) return;
    missile->transform().SetPosition(s);
    if (auto health = missile->destroyableObject()) health->maxHP(bossSetup().projectileHP);
    auto path = Engine::New<BezierPath>();
    path->segments.push_back(Engine::New<PathSegmentFromVectors>(s, c1, c2, t));
    missile->path = path;
    missile->speedOnPath = bossSetup().projectileSpeed;
    // Path, speed and hit points are all set before the launch; the zero vectors add no motion of
    // their own to the path.
    missile->Fire(Engine::Vector3(0), Engine::Vector3(0), owner->damage(), owner);
}

}  // namespace Kelvo
