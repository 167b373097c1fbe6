/*
 * Keeps the health of a hittable object and decides when it dies. DoDamage runs a hit through the
 * modifiers, then either applies it at once or queues it for LandDueHits, which Update calls; both
 * ways end in Apply, which raises HealthChanged and, on a kill, Dead. Damage over time is a
 * routine that feeds ordinary hits into DoDamage. m_HavePlannedDeath is set as soon as a kill is
 * certain and blocks new hits and healing until Refill clears it.
 */
#include "game/mission/enemies/DestroyableObject.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/world/physics/Collider.h"

namespace Kelvo {

KELVO_REGISTER(DestroyableObject);

void DestroyableObject::Describe(Engine::Type<DestroyableObject>& type) {
    type.Name("Kelvo::DestroyableObject")
        .Base<Engine::Component>()
        .Field("maxHP", &DestroyableObject::m_MaxHP)
        .Field("destroyableParts", &DestroyableObject::m_DestroyableParts)
        .Field("parts", &DestroyableObject::m_Parts)
        .Field("pivotPoint", &DestroyableObject::m_PivotPoint)
        .Field("partsLayer", &DestroyableObject::m_PartsLayer);
}

void DestroyableObject::Awake() {
    m_Owner = GetComponent<IGameEntity>();
    m_FutureDmg.reserve(10);
    Init();
}

bool DestroyableObject::DoDamage(DamageInfo info) {
    if (m_HavePlannedDeath) return false;
    // This must precede the default part below: a hit that names no part is anchored to the
    // object's own transform, not to the first part's.
    StoreRelativeHitPosition(info);
    if (!info.part && !m_DestroyableParts.empty()) info.part = m_DestroyableParts.front();
    // A modifier may add or take off modifiers while it runs.
    const auto modifiers = m_DamageModifiers;
    for (const auto& modifier : modifiers) info = modifier.modify(std::move(info));
    // Checked after the modifiers, so they run for an immortal target too; listeners still hear of
    // the hit, with zero damage.
    if (m_IsImmortal) {
        info.damageAmount = 0;
        info.immune = true;
        HealthChanged.Raise(info);
        return false;
    }
    // Taken before Apply lowers the health, since the return value compares the damage with what
    // was there: 60 against 60 kills.
    const float before = m_ActualHP;
    const float damage = info.damageAmount;
    if (info.inTime > 0)
        KeepForLater(std::move(info), damage);
    else
        Apply(info);
    if (!(before <= damage)) return false;
    // A killing hit that waits still takes the body out of play now.
    SwitchPartColliders(false);
    return true;
}

void DestroyableObject::StoreRelativeHitPosition(DamageInfo& info) const {
    Engine::Ref<Engine::Transform> hit(info.part ? &info.part->transform() : &transform());
    // Runs from the hit point to the origin, with w 0 so that only rotation and scale apply;
    // TryGetCurrentHitPosition subtracts it again.
    const Engine::Vector3 offset(hit->worldToLocalMatrix() * Engine::Vector4(hit->position() - info.hitPosition, 0));
    info.hitRelativePosition = {hit, offset};
}

void DestroyableObject::KeepForLater(DamageInfo info, float damage) {
    // Each hit is weighed alone against the current health: with 100 left, two waiting hits of 60
    // plan no death, and the second one kills when it lands.
    if (m_ActualHP <= damage) m_HavePlannedDeath = true;
    if (!m_IsAlive) return;
    // Turns the delay into a due time: 0.5 seconds at game time 12 becomes 12.5.
    info.inTime += static_cast<float>(Engine::Time::time());
    m_FutureDmg.push_back(std::move(info));
}

void DestroyableObject::Apply(const DamageInfo& info) {
    // Requiring health above zero makes a death count once; a queued hit that lands on a dead body
    // raises HealthChanged but not Dead.
    const bool lethal = m_ActualHP > 0 && m_ActualHP <= info.damageAmount;
    SetHP(m_ActualHP - info.damageAmount);
    if (lethal) {
        m_IsAlive = false;
        m_HavePlannedDeath = true;
        ++m_LifeNumber;
    }
    // The life state is already updated here, so listeners of both events see a dead object after
    // a kill.
    HealthChanged.Raise(info);
    if (lethal) Dead.Raise(Engine::Ref<DestroyableObject>(this), info);
}

void DestroyableObject::LandDueHits() {
    const auto now = static_cast<float>(Engine::Time::time());
    for (size_t i = 0; i < m_FutureDmg.size();) {
        if (m_FutureDmg[i].inTime > now) {
            ++i;
            continue;
        }
        // The hit leaves the queue before Apply, because a listener may call Refill and clear the
        // queue. The last entry fills the gap, so the index stays put to examine it, and hits due
        // in the same frame may land out of order.
        DamageInfo due = std::move(m_FutureDmg[i]);
        m_FutureDmg[i] = std::move(m_FutureDmg.back());
        m_FutureDmg.pop_back();
        Apply(due);
    }
}

DamageInfo DestroyableObject::LargestHit(Engine::Ref<IGameEntity> damageFrom) const {
    DamageInfo hit;
    // Finite, so that armour and health can be subtracted from it without producing infinity or
    // NaN.
    hit.damageAmount = std::numeric_limits<float>::max();
    hit.damageFrom = std::move(damageFrom);
    if (!m_DestroyableParts.empty()) hit.part = m_DestroyableParts.front();
    return hit;
}

void DestroyableObject::Suicide(Engine::Ref<IGameEntity> damageFrom) { DoDamage(LargestHit(std::move(damageFrom))); }

void DestroyableObject::ForceKill() {
    // Must come first, or DoDamage would stop at the immortality check. Refill does not bring
    // immortality back.
    m_IsImmortal = false;
    DoDamage(LargestHit(nullptr));
}

void DestroyableObject::AddDamageModifier(int priority, DamageModifier modifier) {
    AddDamageModifier(priority, nullptr, std::move(modifier));
}

void DestroyableObject::AddDamageModifier(int priority, const void* owner, DamageModifier modifier) {
    // Adding priority 49 to 10, 49, 60 puts it at index 1, ahead of the older 49.
    auto at = std::find_if(m_DamageModifiers.begin(), m_DamageModifiers.end(),
                           [priority](const Modifier& kept) { return kept.priority >= priority; });
    m_DamageModifiers.insert(at, Modifier{priority, owner, std::move(modifier)});
}

// Called from inside a modifier, this takes effect from the next hit, as DoDamage loops over a
// copy.
void DestroyableObject::RemoveDamageModifier(int priority, const void* owner) {
    auto at = std::find_if(m_DamageModifiers.begin(), m_DamageModifiers.end(),
                           [&](const Modifier& kept) { return kept.priority == priority && kept.owner == owner; });
    if (at != m_DamageModifiers.end()) m_DamageModifiers.erase(at);
}

void DestroyableObject::AddDamageOverTime(DamageOverTime damage) {
    RemoveDamageOverTime(damage);
    // The routine gets its own copy, because the effect is moved into the list afterwards.
    auto routine = StartRoutine(RunDamageOverTime(damage));
    // An effect that is over at its first step has already gone.
    if (routine.IsRunning()) m_DamageOverTimes.push_back({std::move(damage), routine});
}

void DestroyableObject::RemoveDamageOverTime(const DamageOverTime& damage) {
    auto at = std::find_if(m_DamageOverTimes.begin(), m_DamageOverTimes.end(),
                           [&](const RunningDamageOverTime& kept) { return kept.effect == damage; });
    if (at == m_DamageOverTimes.end()) return;
    StopRoutine(at->routine);
    m_DamageOverTimes.erase(at);
}

void DestroyableObject::RemoveAllDamageOverTimes() {
    for (auto& running : m_DamageOverTimes) StopRoutine(running.routine);
    m_DamageOverTimes.clear();
}

// Called by the routine itself as it ends, so unlike RemoveDamageOverTime it only drops the entry
// and stops nothing.
void DestroyableObject::Forget(const DamageOverTime& damage) {
    auto at = std::find_if(m_DamageOverTimes.begin(), m_DamageOverTimes.end(),
                           [&](const RunningDamageOverTime& kept) { return kept.effect == damage; });
    if (at != m_DamageOverTimes.end()) m_DamageOverTimes.erase(at);
}

// Taken by value, since the routine outlives the call that starts it. Two hits per second for 3
// seconds tick at 0, 0.5 and so on up to 2.5, about six hits; a duration of 0 gives none.
Engine::Task<> DestroyableObject::RunDamageOverTime(DamageOverTime damage) {
    // An effect without a rate hits once, rather than every frame.
    const double interval = damage.hitsPerSecond > 0 ? 1.0 / damage.hitsPerSecond : damage.duration;
    const double end = Engine::Time::time() + damage.duration;
    while (Engine::Time::time() < end) {
        // Ticks work on a copy, so the effect stays equal to its list entry and Forget can find
        // it.
        DamageInfo tick = damage.damagePerHit;
        tick.hitPosition = tick.part ? tick.part->GetCenterPoint() : Engine::Vector3(0);
        DoDamage(std::move(tick));
        co_await Engine::Wait::Seconds(interval);
    }
    Forget(damage);
}

// Sums the amounts left after the modifiers, which ran before the hits were queued.
float DestroyableObject::GetFutureDamage() const {
    float sum = 0;
    for (const auto& hit : m_FutureDmg) sum += hit.damageAmount;
    return sum;
}

// Caps only the top: with a maximum of 100, 250 becomes 200, while overkill leaves the health
// negative.
void DestroyableObject::SetHP(float value) { m_ActualHP = std::min(value, maxOverhealMultiplier * m_MaxHP); }

void DestroyableObject::Heal(float howMuch, bool allowOverheal) {
    if (m_HavePlannedDeath) return;
    ForceHeal(howMuch, allowOverheal);
    HealthChanged.Raise(std::nullopt);
}

void DestroyableObject::ForceHeal(float howMuch, bool allowOverheal) {
    // Healing now could undo a promised kill: 40 health with a hit of 50 waiting would survive
    // after a heal of 20.
    if (m_HavePlannedDeath) return;
    SetHP(m_ActualHP + howMuch);
    // This also trims earlier overheal: 150 of 100 healed by 10 ends at 100.
    if (!allowOverheal && m_ActualHP > m_MaxHP) m_ActualHP = m_MaxHP;
}

void DestroyableObject::Refill(float ratio) {
    SetHP(m_MaxHP * ratio);
    m_IsAlive = true;
    m_HavePlannedDeath = false;
    m_Valid = true;
    m_FutureDmg.clear();
    SwitchPartColliders(true);
    // Raised last, so listeners such as ArmorProtection find the object alive with its health set.
    Refilled.Raise();
}

void DestroyableObject::BeginActive() {
    // Cleared before BecameActive, so modifiers that listeners add there last into the new life.
    m_DamageModifiers.clear();
    // The routines of the last life ended with it; only their entries are left.
    m_DamageOverTimes.clear();
    m_NonTargetedCount = 0;
    for (const auto& part : m_DestroyableParts)
        if (part) part->BeginActive();
    BecameActive.Raise();
}

void DestroyableObject::Init() {
    // Plain colliders are used only when no parts are set; each gets a DestroyablePart, reusing
    // one already on its object.
    if (m_DestroyableParts.empty() && !m_Parts.empty()) {
        Engine::Log::Warning("Please rework this object {} to use destroyable parts instead of colliders list",
                             gameObject().name());
        std::vector<Engine::Ref<DestroyablePart>> built;
        for (const auto& collider : m_Parts) {
            if (!collider) continue;
            auto part = collider->GetComponent<DestroyablePart>();
            if (!part) part = collider->gameObject().AddComponent<DestroyablePart>();
            part->collider(collider);
            part->Init(Engine::Ref<DestroyableObject>(this));
            built.push_back(part);
        }
        m_DestroyableParts = std::move(built);
        return;
    }
    for (const auto& part : m_DestroyableParts) {
        if (!part) continue;
        part->collider(part->GetComponent<Engine::Collider>());
        part->Init(Engine::Ref<DestroyableObject>(this));
    }
}

// Init links the parts to this object; an empty list makes it fall back to the configured
// colliders.
void DestroyableObject::SetParts(std::vector<Engine::Ref<DestroyablePart>> parts) {
    m_DestroyableParts = std::move(parts);
    Init();
}

void DestroyableObject::ScaleHealthLinearly(float newMaxHp) {
    // Read before the maximum changes. 50 of 100 becomes 100 of 200; the ratio stops at 1, so
    // overheal is not carried over.
    const float ratio = healthRatio();
    m_MaxHP = newMaxHp;
    SetHP(ratio * newMaxHp);
}

void DestroyableObject::MakeTargetable(bool value) {
    if (value)
        m_NonTargetedCount = std::max(0, m_NonTargetedCount - 1);
    else
        ++m_NonTargetedCount;
}

float DestroyableObject::healthRatio() const {
    if (!(m_MaxHP > 0)) return 0;
    return std::clamp(m_ActualHP / m_MaxHP, 0.0f, 1.0f);
}

bool DestroyableObject::TryGetDestroyablePart(int index, Engine::Ref<DestroyablePart>& part) const {
    if (index < 0 || index >= destroyablePartsCount()) {
        part = {};
        return false;
    }
    // The entry itself may be null even though the result is true.
    part = m_DestroyableParts[static_cast<size_t>(index)];
    return true;
}

// A kill switches the part colliders off, so without an override or pivot the centre then moves to
// the transform's position.
Engine::Vector3 DestroyableObject::GetCenterPosition() const {
    if (m_OverridenVulnerableCollider) return m_OverridenVulnerableCollider->bounds().center;
    if (m_PivotPoint) return m_PivotPoint->position();
    // A switched-off collider has no box, so a dead body is centred on itself rather than on the origin.
    if (!m_DestroyableParts.empty() && m_DestroyableParts.front()) {
        const auto& collider = m_DestroyableParts.front()->collider();
        if (collider && collider->isActiveAndEnabled()) return collider->bounds().center;
    }
    return transform().position();
}

void DestroyableObject::SwitchPartColliders(bool enable) const {
    for (const auto& part : m_DestroyableParts)
        if (part) part->EnableCollider(enable);
}

}  // namespace Kelvo
