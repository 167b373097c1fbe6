/*
 * Casts a shell's pellets one after another, gathers their damage per body, and deals it only when
 * all have been cast. The straight pellet has to go first, because its hit shortens the reach of
 * the rest. The spread rotations kept in m_ShelDirs link the shot to its display: ShowTracers
 * turns the trails by them and Update drifts the trails along them. Telling glass, bodies and
 * walls apart is left to the static helpers of Bullet, so both kinds of shot classify a hit alike.
 */
#include "game/mission/weapons/ammo/BulletShotgun.h"

#include <algorithm>

#include "engine/core/OrderedMap.h"
#include "engine/core/Quaternions.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Vectors.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/world/physics/Physics.h"
#include "game/mission/effects/ParticlesSystem.h"
#include "game/mission/effects/PooledParticle.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/DestroyablePart.h"
#include "game/mission/level/Glass.h"
#include "game/mission/weapons/IWeapon.h"
#include "game/mission/weapons/WeaponBase.h"
#include "game/mission/weapons/ammo/Bullet.h"
#include "game/mission/weapons/ammo/BulletTrail.h"
#include "game/start/quality/PerformanceManager.h"
#include "game/start/quality/QualitySetting.h"

namespace Kelvo {

KELVO_REGISTER(BulletShotgun);

namespace {

// One shell's scratch collections, shared by every shell; the main loop alone fires.
std::vector<Engine::Ref<IGameEntity>>& ShellKillList() {
    static std::vector<Engine::Ref<IGameEntity>> list;
    return list;
}

/// Metres past the straight pellet's hit that the other pellets still reach.
constexpr float kReachPastStraightHit = 0.5f;

using PerObject = Engine::OrderedMap<Engine::Ref<DestroyableObject>, std::vector<DamageInfo>>;

PerObject& PerObjectTable() {
    static PerObject table;
    return table;
}

WeaponBase::HitTable& CombinedTable() {
    static WeaponBase::HitTable table;
    return table;
}

std::optional<Engine::PhysicsHit> PelletCast(Engine::Vector3 from, Engine::Vector3 direction, float range,
                                             int32_t mask) {
    return Engine::Physics::Raycast(from, direction, range, static_cast<uint32_t>(mask), Engine::QueryTriggers::Ignore);
}

}  // namespace

void BulletShotgun::Construct(Engine::Ref<ParticlesSystem> particlesSystem,
                              Engine::Optional<Engine::Ref<PerformanceManager>> performanceManager) {
    m_ParticlesSystem = std::move(particlesSystem);
    m_PerformanceManager = std::move(performanceManager.value);
}

bool BulletShotgun::hasVisibleShell() const { return m_ShellMesh ? m_ShellMesh->enabled() : m_ShellVisible; }

void BulletShotgun::hasVisibleShell(bool value) {
    m_ShellVisible = value;
    if (m_ShellMesh) m_ShellMesh->SetEnabled(value);
}

// The override decides first, then the quality setting; with no override and no manager or
// setting, pellets are dealt one by one.
bool BulletShotgun::cumulateDamage() const {
    if (m_CumulateOverride) return *m_CumulateOverride;
    return m_PerformanceManager && m_PerformanceManager->qualitySetting() &&
           m_PerformanceManager->qualitySetting()->cummulateShotGunDmg;
}

// The critical bonus is added last, so the head multiplier does not scale it: damage 8 with
// multiplier 2, coefficient 1.5 and bonus 4 gives 8 * 2 * 1.5 + 4 = 28.
float BulletShotgun::CalculateDamage(const ShotgunSetup& setup, bool isHead, float damage, bool critical) {
    float d = damage;
    if (isHead) d *= setup.headshotDamageMultiplier;
    if (critical) d = d * setup.criticalDamageCoefficient + setup.criticalDamageBonus;
    return d;
}

const std::vector<Engine::Ref<IGameEntity>>& BulletShotgun::Fire(const Engine::Ref<IWeapon>& weapon,
                                                                 Engine::Vector3 from, Engine::Vector3 to,
                                                                 const Engine::Ref<ShotgunSetup>& setup) {
    auto& killed = ShellKillList();
    killed.clear();
    auto* weaponBase = weapon ? dynamic_cast<WeaponBase*>(weapon.get()) : nullptr;
    m_Setup = setup;
    // Falling back to 80 here keeps the divisions by m_BulletSpeed further down valid and the
    // shell moving in Update.
    m_BulletSpeed = setup->bulletSpeed > 0 ? setup->bulletSpeed : 80;
    const Engine::Quaternion base = Engine::Quaternions::LookRotation(Engine::Vectors::Normalize(to - from));
    transform().SetPositionAndRotation(from, base);

    auto& perObject = PerObjectTable();
    perObject.clear();
    float range = AmmoSetup::FIRE_DIST;
    auto& random = Engine::Random::Shared();
    for (int32_t i = 0; i < setup->pellets; ++i) {
        Engine::Quaternion spread = Engine::Quaternions::identity;
        // Pitch and yaw are drawn separately, so the pattern is closer to a square than a circle:
        // with an angle of 5, a pellet in the corner lies about 7 off the axis.
        if (i > 0)
            spread = Engine::Quaternions::Euler(random.Range(-setup->angle, setup->angle),
                                                random.Range(-setup->angle, setup->angle), 0);
        // Pellets past the remembered five still cast and do damage; they only go without a
        // tracer.
        if (i < kRememberedPellets) m_ShelDirs[static_cast<size_t>(i)] = spread;
        // The spread is applied in the shell's own space and then turned to the aim, which lets
        // the tracers reuse it as a plain local rotation.
        const Engine::Vector3 direction = (base * spread) * Engine::Vector3(0, 0, 1);
        auto hit = PelletCast(from, direction, range, setup->castObjectsLayerMask);
        // If the straight pellet meets nothing, range keeps the full firing distance for the
        // others.
        if (!hit) continue;
        // The straight pellet's hit limits how far all the others reach; they still reach the body it struck,
        // whose face an angled pellet meets a little further off.
        if (i == 0) range = hit->distance + kReachPastStraightHit;
        if (Engine::Ref<Glass> glass; Bullet::TryGetGlass(*hit, glass)) {
            // A pane without its glass is taken as already broken; a second pane stops this pellet.
            if (glass) glass->DestroyGlass(direction);
            // The second cast starts from the same point as the first, so the hit's distance, and
            // the damage delay worked out from it, still covers the whole flight.
            hit = PelletCast(from, direction, range, setup->castObjectsLayerMask);
            if (!hit) continue;
        }
        Engine::Ref<DestroyableObject> body;
        Engine::Ref<DestroyablePart> part;
        bool head = false;
        if (Bullet::TryGetHittedObjectInfo(*hit, body, part, head) && body) {
            auto& records = perObject[body];
            // Every pellet rolls its own critical, so one body can collect common and critical
            // records from the same shell.
            const bool critical = random.value() < setup->criticalChance;
            records.push_back(Bullet::HitRecord(CalculateDamage(*setup, head, setup->damage, critical),
                                                critical ? DamageInfo::Critical : DamageInfo::Common, *hit, direction,
                                                *setup, part, weapon, head, m_BulletSpeed));
        } else {
            Bullet::ShowEnvironmentHit(m_ParticlesSystem.get(), m_EnviromentHitParticle, *hit, direction);
        }
    }

    auto& combined = CombinedTable();
    combined.clear();
    const bool summed = cumulateDamage();
    // This counts bodies, not pellets, and must be read before the move below empties the table.
    const auto hits = static_cast<int32_t>(perObject.size());
    // A kill's handlers may fire again and refill the shared table, so the dealing walks a table of its own.
    PerObject dealing = std::move(perObject);
    // A moved-from container holds unspecified content, so it is cleared to be surely empty for
    // the next shell.
    perObject.clear();
    for (auto& [body, records] : dealing) {
        // An entry is created only together with its first record, so front() always exists. The
        // sum keeps that first pellet's position, normal, part and delay; later pellets add only
        // damage, type bits and the headshot flag. Records of 10, 10 and 25 make one of 45.
        DamageInfo sum = records.front();
        for (size_t r = 0; r < records.size(); ++r) {
            if (r > 0) {
                sum.damageAmount += records[r].damageAmount;
                sum.type |= records[r].type;
                sum.headshot = sum.headshot || records[r].headshot;
            }
            if (!summed) DoDamage(records[r], body, weaponBase, killed, hits);
        }
        // The summed record is stored in both modes, so listeners of entitiesHit get one entry per
        // body however the damage was dealt.
        combined[body] = sum;
        if (summed) DoDamage(sum, body, weaponBase, killed, hits);
    }
    if (!dealing.empty() && weaponBase) weaponBase->entitiesHit.Raise(combined);

    m_Range = range;
    // The shell lives as long as the pellets' reach takes to fly: 12.5 m at speed 80 is about 0.16
    // s, and a straight miss over 500 m is 6.25 s.
    m_Lifetime = range / m_BulletSpeed;
    m_TimeToImpact = AmmoSetup::FIRE_DIST / m_BulletSpeed;
    ShowTracers();
    return killed;
}

// Runs once per pellet or once per body, and the weapon's counters follow: three pellets on one
// body add three to enemyHits when dealt apart, but one when summed.
void BulletShotgun::DoDamage(DamageInfo record, const Engine::Ref<DestroyableObject>& body, WeaponBase* weaponBase,
                             std::vector<Engine::Ref<IGameEntity>>& killed, int32_t hits) {
    record.nrOfDamages = hits;
    if (body->DoDamage(record) && body->owner()) killed.push_back(body->owner());
    if (!weaponBase) return;
    weaponBase->enemyHits += 1;
    if (record.headshot) weaponBase->enemyHeadshots += 1;
}

// Reads the range, speed, setup and spread of the current shot, so Fire calls it after all of them
// are set.
void BulletShotgun::ShowTracers() {
    const std::string name =
        Engine::TypeOf<ElementType>().EnumName(static_cast<int64_t>(m_Setup->elementType)) + " Bullet Shotgun";
    for (size_t i = 0; i < m_BulletTrails.size() && i < m_ShelDirs.size(); ++i) {
        const auto& trail = m_BulletTrails[i];
        if (!trail) continue;
        trail->SetUp(m_Range, m_BulletSpeed, hasVisibleShell());
        // The last flight's sideways drift is still in the trail's position, so a reused shell has
        // to bring it back to the centre.
        trail->transform().SetLocalPosition(Engine::Vector3(0));
        trail->transform().SetLocalRotation(m_ShelDirs[i]);
        if (!m_ParticlesSystem) continue;
        if (auto particle = m_ParticlesSystem->ShowHitParticle(name, trail->transform(), Engine::Quaternions::identity,
                                                               std::nullopt))
            particle->ScaleFromToByDistance({0, 0, 0}, {1, 1, 1}, 1);
    }
}

void BulletShotgun::Update() {
    const float dt = Engine::Time::deltaTime();
    m_Lifetime -= dt;
    if (m_Lifetime < 0) {
        GoBack();
        return;
    }
    const Engine::Quaternion rotation = transform().rotation();
    transform().SetPosition(transform().position() + transform().forward() * (m_BulletSpeed * dt));
    // The tracers drift sideways with their pellets while the shell carries them forward.
    for (size_t i = 0; i < m_BulletTrails.size() && i < m_ShelDirs.size(); ++i) {
        if (!m_BulletTrails[i]) continue;
        Engine::Vector3 step = m_ShelDirs[i] * Engine::Vector3(0, 0, 1) * (m_BulletSpeed * dt);
        // The shell's own movement already carries the trails forward, so only the sideways part
        // is added. At speed 80 and a 0.02 s frame the step is 1.6 m; a pellet direction with x =
        // 0.1 drifts 0.16 m, turned into world space by the shell's rotation.
        step.z = 0;
        Engine::Transform& trail = m_BulletTrails[i]->transform();
        trail.SetPosition(trail.position() + rotation * step);
    }
}

void BulletShotgun::GoBack() {
    // A shell that has no pool, or has outlived it, is destroyed instead.
    if (auto own = pool()) {
        own->Return(Engine::Ref<Engine::Component>(this));
        return;
    }
    Engine::Destroy(gameObject());
}

}  // namespace Kelvo
