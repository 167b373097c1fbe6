/*
 * Settles a shot at once inside Fire: a sorted raycast is walked from near to far, glass breaks on
 * the way, struck bodies gather in a table, and damage is dealt once the walk has ended. The rest
 * is display: Update carries the object forward until the lifetime worked out from the stopping
 * distance runs out, then GoBack hands it to its pool or destroys it. The static helpers use no
 * bullet state, so the shotgun shell calls them too.
 */
#include "game/mission/weapons/ammo/Bullet.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Quaternions.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Vectors.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/world/physics/Collider.h"
#include "game/mission/effects/ParticlesSystem.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/DestroyablePart.h"
#include "game/mission/level/Glass.h"
#include "game/mission/runtime/KelvoLayers.h"
#include "game/mission/weapons/IWeapon.h"
#include "game/mission/weapons/WeaponBase.h"
#include "game/mission/weapons/ammo/BulletTrail.h"

namespace Kelvo {

KELVO_REGISTER(Bullet);

namespace {

constexpr size_t kHitBuffer = 32;

// One shot's scratch collections, shared by every bullet; the main loop alone fires.
std::vector<Engine::Ref<IGameEntity>>& KillList() {
    static std::vector<Engine::Ref<IGameEntity>> list = [] {
        std::vector<Engine::Ref<IGameEntity>> made;
        made.reserve(64);
        return made;
    }();
    return list;
}

// One entry per body is what keeps a shot that crosses several colliders of the same body from
// damaging it more than once.
Engine::OrderedMap<Engine::Ref<DestroyableObject>, DamageInfo>& HitTable() {
    static Engine::OrderedMap<Engine::Ref<DestroyableObject>, DamageInfo> table;
    return table;
}

}  // namespace

// The mesh's own state wins when there is one; the stored flag answers only for a bullet without a
// mesh.
bool Bullet::hasVisibleShell() const { return m_ShellMesh ? m_ShellMesh->enabled() : m_ShellVisible; }

void Bullet::hasVisibleShell(bool value) {
    m_ShellVisible = value;
    if (m_ShellMesh) m_ShellMesh->SetEnabled(value);
}

DamageInfo Bullet::HitRecord(float damage, int32_t type, const Engine::PhysicsHit& hit,
                             const Engine::Vector3& direction, const AmmoSetup& setup,
                             const Engine::Ref<DestroyablePart>& part, const Engine::Ref<IWeapon>& weapon, bool head,
                             float speed) {
    DamageInfo info;
    info.damageAmount = damage;
    info.force = direction * 1.7f + Engine::Vector3(0, 1, 0) * 0.2f;
    // The last 2 metres are left out of the delay: a hit at 42 m with speed 80 gives (42 - 2) / 80
    // = 0.5 s, and one nearer than 2 m is clamped to 0. A speed of zero or less also gives 0
    // instead of a division by zero.
    info.inTime = speed > 0 ? std::max(0.0f, (hit.distance - 2) / speed) : 0;
    info.hitPosition = hit.point;
    info.type = type;
    info.elementType = setup.elementType;
    info.part = part;
    info.normal = hit.normal;
    // A shot without a weapon, such as the one from FireAndKill, leaves the source empty.
    info.damageFrom = weapon ? weapon->owner() : Engine::Ref<IGameEntity>();
    info.headshot = head;
    info.weapon = weapon;
    return info;
}

void Bullet::ShowEnvironmentHit(ParticlesSystem* particles, const Engine::Ref<PooledParticle>& particle,
                                const Engine::PhysicsHit& hit, const Engine::Vector3& direction) {
    if (!particle || !particles) return;
    // The double cross product is the ray's direction flattened onto the wall and reversed, so the
    // puff's up side points back along the surface to where the shot came from. Direction (0.6, 0,
    // 0.8) on normal (0, 0, -1) gives (-0.6, 0, 0); a head-on hit gives a zero vector.
    const Engine::Vector3 up = Engine::Vectors::Cross(Engine::Vectors::Cross(direction, hit.normal), hit.normal);
    particles->ShowParticle(particle, hit.point, Engine::Quaternions::LookRotation(hit.normal, up));
}

bool Bullet::TryGetGlass(const Engine::PhysicsHit& hit, Engine::Ref<Glass>& glass) {
    glass = {};
    if (!hit.collider || hit.collider->gameObject().layer() != KelvoLayers::glass) return false;
    glass = hit.collider->GetComponent<Glass>();
    return true;
}

// A part is looked for before a whole body, so an object carrying both reports the part and the
// part's owner. A part without an owner still returns true with an empty body, which is why
// callers test the body as well.
bool Bullet::TryGetHittedObjectInfo(const Engine::PhysicsHit& hit, Engine::Ref<DestroyableObject>& body,
                                    Engine::Ref<DestroyablePart>& part, bool& isHead) {
    body = {};
    part = {};
    isHead = false;
    if (!hit.collider) return false;
    Engine::GameObject& object = hit.collider->gameObject();
    if (auto found = object.GetComponent<DestroyablePart>()) {
        part = found;
        body = found->destroyableObject();
        if (!body) Engine::Log::Error("Destroyable part {} without owner", object.name());
    } else if (auto own = object.GetComponent<DestroyableObject>()) {
        body = own;
    } else {
        return false;
    }
    isHead = object.tag() == "EnemyHead";
    return true;
}

const std::vector<Engine::Ref<IGameEntity>>& Bullet::Fire(const Engine::Ref<IWeapon>& weapon, Engine::Vector3 from,
                                                          Engine::Vector3 to, const Engine::Ref<BulletSetup>& setup) {
    auto& killed = KillList();
    killed.clear();
    // Only a WeaponBase keeps hit counters and the entitiesHit event; with any other weapon, or
    // none, the damage is dealt all the same.
    auto* weaponBase = weapon ? dynamic_cast<WeaponBase*>(weapon.get()) : nullptr;
    m_AmmoSetup = setup;
    m_BulletSpeed = setup->bulletSpeed;
    const Engine::Vector3 direction = Engine::Vectors::Normalize(to - from);
    transform().SetPositionAndRotation(from, Engine::Quaternions::LookRotation(direction));

    std::vector<Engine::PhysicsHit> buffer =
        Engine::Physics::RaycastAll(from, direction, AmmoSetup::FIRE_DIST,
                                    static_cast<uint32_t>(setup->castObjectsLayerMask), Engine::QueryTriggers::Ignore);
    if (buffer.size() > kHitBuffer) buffer.resize(kHitBuffer);
    // The walk below ends at the first thing that blocks the shot, so it needs the hits in order
    // of distance.
    std::sort(buffer.begin(), buffer.end(),
              [](const Engine::PhysicsHit& a, const Engine::PhysicsHit& b) { return a.distance < b.distance; });
    const int count = static_cast<int>(buffer.size());

    auto& hitTable = HitTable();
    hitTable.clear();
    // These two part ways at glass: nearest counts every hit, stop only the one that ends the
    // flight. With a pane at 10 m, a wall at 40 m and speed 80, the time to impact is 0.125 s and
    // the lifetime 0.5 s.
    float nearest = AmmoSetup::FIRE_DIST;
    float stop = AmmoSetup::FIRE_DIST;
    for (int i = 0; i < count; ++i) {
        const Engine::PhysicsHit& hit = buffer[static_cast<size_t>(i)];
        nearest = std::min(nearest, hit.distance);
        // Glass never stops a bullet: it breaks along the ray.
        if (Engine::Ref<Glass> glass; TryGetGlass(hit, glass)) {
            if (glass) glass->DestroyGlass(direction);
            continue;
        }
        Engine::Ref<DestroyableObject> body;
        Engine::Ref<DestroyablePart> part;
        bool head = false;
        // Whatever is neither glass nor a body with an owner counts as a wall and ends even a
        // penetrating shot.
        if (!TryGetHittedObjectInfo(hit, body, part, head) || !body) {
            stop = hit.distance;
            ShowEnvironmentHit(m_ParticlesSystem.get(), m_EnviromentHitParticle, hit, direction);
            break;
        }
        auto found = hitTable.find(body);
        if (found == hitTable.end()) {
            float damage = setup->damage;
            if (head) damage *= setup->headshotDamageMultiplier;
            int32_t type = DamageInfo::Common;
            // One critical roll is made per body, after the head multiplier. Damage 10 with
            // multiplier 2, coefficient 1.5 and bonus 5 becomes 10 * 2 * 1.5 + 5 = 35.
            if (Engine::Random::Shared().value() < setup->criticalChance) {
                damage = damage * setup->criticalDamageCoefficient + setup->criticalDamageBonus;
                type = DamageInfo::Critical;
            }
            hitTable[body] = HitRecord(damage, type, hit, direction, *setup, part, weapon, head, m_BulletSpeed);
        } else if (head && !found->second.headshot) {
            // Only a penetrating shot gets here, since any other breaks off after its first body.
            // The stored critical result is kept rather than rolled again, and the headshot flag
            // set here stops a second upgrade.
            const DamageInfo stored = found->second;
            DamageInfo upgraded = HitRecord(stored.damageAmount * setup->headshotDamageMultiplier, stored.type, hit,
                                            direction, *setup, part, weapon, true, m_BulletSpeed);
            upgraded.elementType = stored.elementType;
            found->second = upgraded;
        }
        if (!setup->penetrate) {
            stop = hit.distance;
            break;
        }
    }

    // Each record carries the number of bodies hit, known only after the walk, so dealing needs a
    // pass of its own.
    const int32_t damaged = static_cast<int32_t>(hitTable.size());
    for (auto& [body, record] : hitTable) {
        record.nrOfDamages = damaged;
        if (body->DoDamage(record) && body->owner()) killed.push_back(body->owner());
        // An immortal body still takes its record, but it ends the dealing: it adds nothing to the
        // weapon's counters, and entries after it in the table are not damaged.
        if (body->isImmortal()) break;
        if (weaponBase) {
            weaponBase->enemyHits += 1;
            if (record.headshot) weaponBase->enemyHeadshots += 1;
        }
    }
    if (!hitTable.empty() && weaponBase) weaponBase->entitiesHit.Raise(hitTable);

    const float speed = m_BulletSpeed > 0 ? m_BulletSpeed : 80;
    m_Lifetime = stop / speed;
    m_TimeToImpact = nearest / speed;
    if (m_BulletTrail) m_BulletTrail->SetUp(stop, speed, hasVisibleShell());
    return killed;
}

void Bullet::FireAndKill(Engine::Vector3 from, Engine::Vector3 to) {
    auto setup = Engine::New<BulletSetup>();
    setup->damage = KILL_ALL_DAMAGE;
    // Random values below zero do not occur, so no critical can scale an amount that is already
    // the largest float.
    setup->criticalChance = 0;
    setup->bulletSpeed = 80;
    setup->penetrate = true;
    setup->castObjectsLayerMask = kKillAllMask;
    Fire({}, from, to, setup);
}

void Bullet::Update() {
    m_Lifetime -= Engine::Time::deltaTime();
    // Once GoBack has run, the object is back in its pool or marked for destruction, so the frame
    // must end without moving it.
    if (m_Lifetime < 0) {
        GoBack();
        return;
    }
    transform().SetPosition(transform().position() +
                            transform().forward() * (m_BulletSpeed * Engine::Time::deltaTime()));
}

void Bullet::GoBack() {
    if (auto own = pool()) {
        own->Return(Engine::Ref<Engine::Component>(this));
        return;
    }
    Engine::Destroy(gameObject());
}

}  // namespace Kelvo
