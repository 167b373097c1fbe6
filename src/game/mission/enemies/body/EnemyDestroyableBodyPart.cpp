/*
 * Lets regions of an enemy wear out separately while the enemy keeps its own health. The manager
 * gathers the parts in Preset and listens to the enemy's destroyable object: becoming active
 * installs a damage modifier, and a refill fills each part's pool. On a hit the modifier picks a
 * part, which either books the damage on its pool or makes the hit harmless. Preset has to run
 * before the enemy becomes active, or the routing is not installed for that life.
 */
#include "game/mission/enemies/body/EnemyDestroyableBodyPart.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "game/mission/enemies/DestroyableObject.h"

namespace Kelvo {

KELVO_REGISTER(EnemyDestroyableBodyPart);
KELVO_REGISTER(ZombieDestroyableBodyPartManager);

void EnemyDestroyableBodyPart::Describe(Engine::Type<EnemyDestroyableBodyPart>& type) {
    type.Name("Kelvo::EnemyDestroyableBodyPart")
        .Base<DestroyablePart>()
        .Field("killFirstParts", &EnemyDestroyableBodyPart::m_KillFirstParts)
        .Field("healthRatio", &EnemyDestroyableBodyPart::m_HealthRatio)
        .Field("partNameLocalizationId", &EnemyDestroyableBodyPart::m_PartNameLocalizationId);
}

void EnemyDestroyableBodyPart::Init(const Engine::Ref<DestroyableObject>& enemyDestroyable) {
    DestroyablePart::Init(enemyDestroyable);
    // Held weakly, so a part does not keep its enemy alive.
    m_EnemyDestroyable = enemyDestroyable;
}

// An enemy of 1000 health and a ratio of 0.25 give 250. This follows the enemy's maximum at once,
// while the current pool changes only on a refill or a hit. Without an enemy it is 0.
float EnemyDestroyableBodyPart::maxHealth() const {
    auto enemy = enemyDestroyable();
    return enemy ? enemy->maxHP() * m_HealthRatio : 0.f;
}

void EnemyDestroyableBodyPart::Refill() { m_Health = maxHealth(); }

// Empty guard slots are ignored. A guard counts by its own health alone, even if it is guarded
// itself.
bool EnemyDestroyableBodyPart::shootable() const {
    return health() > 0 &&
           std::ranges::none_of(m_KillFirstParts, [](const auto& guard) { return guard && guard->health() > 0; });
}

void EnemyDestroyableBodyPart::ModifyDamage(DamageInfo& damage) {
    const bool guarded =
        std::ranges::any_of(m_KillFirstParts, [](const auto& guard) { return guard && guard->health() > 0; });
    if (health() <= 0 || guarded) {
        damage.damageAmount = 0;
        damage.damageAbsorbed = 0;
        damage.immune = true;
        // A hit that does nothing must not go on as a critical one.
        if (damage.type == DamageInfo::Critical) damage.type = DamageInfo::Common;
    }
    // The amount is left as it is, so the enemy loses the whole hit even when the pool holds less.
    if (damage.damageAmount > 0) DoLocalDamage(damage);
}

// A pool of 30 hit for 50 books 30, raises PartDamaged with 30, then PartDestroyed, and returns
// true. Booking again on the empty pool raises PartDamaged with 0 and returns false, so the
// destruction is announced once per refill.
bool EnemyDestroyableBodyPart::Book(float amount) {
    const float before = m_Health;
    const float taken = std::min(m_Health, amount);
    m_Health -= taken;
    PartDamaged.Raise(Engine::Ref<EnemyDestroyableBodyPart>(this), taken);
    const bool destroyed = m_Health <= 0 && before > 0;
    if (destroyed) PartDestroyed.Raise(Engine::Ref<EnemyDestroyableBodyPart>(this));
    return destroyed;
}

void EnemyDestroyableBodyPart::DoLocalDamage(DamageInfo damage) { Book(damage.damageAmount); }

void ZombieDestroyableBodyPartManager::Describe(Engine::Type<ZombieDestroyableBodyPartManager>& type) {
    type.Name("Kelvo::ZombieDestroyableBodyPartManager")
        .Base<Engine::Component>()
        .Field("destroyableObject", &ZombieDestroyableBodyPartManager::m_DestroyableObject)
        .Field("bodyParts", &ZombieDestroyableBodyPartManager::m_BodyParts);
}

// A reference set in the data wins over the component on the same object.
Engine::Ref<DestroyableObject> ZombieDestroyableBodyPartManager::destroyable() const {
    return m_DestroyableObject ? m_DestroyableObject : GetComponent<DestroyableObject>();
}

void ZombieDestroyableBodyPartManager::Preset(const Engine::Ref<Ragdoll>& /*ragdoll*/) {
    Subscribe(true);
    // Replaces the old list, so parts of a former skin are no longer routed to.
    m_BodyParts = GetComponentsInChildren<EnemyDestroyableBodyPart>(true);
    auto health = destroyable();
    for (const auto& part : m_BodyParts) part->Init(health);
}

// Lets go of the earlier object first, so a repeated Preset does not leave the handlers added
// twice. The object subscribed to is remembered because destroyable() may name another one by
// then.
void ZombieDestroyableBodyPartManager::Subscribe(bool subscribe) {
    if (auto previous = m_Subscribed.Lock()) {
        previous->BecameActive.Remove(this, &ZombieDestroyableBodyPartManager::OnBecameActive);
        previous->Refilled.Remove(this, &ZombieDestroyableBodyPartManager::OnRefilled);
    }
    m_Subscribed = {};
    auto health = destroyable();
    if (!subscribe || !health) return;
    health->BecameActive.Add(this, &ZombieDestroyableBodyPartManager::OnBecameActive);
    health->Refilled.Add(this, &ZombieDestroyableBodyPartManager::OnRefilled);
    m_Subscribed = health;
}

void ZombieDestroyableBodyPartManager::OnDestroy() { Subscribe(false); }

void ZombieDestroyableBodyPartManager::OnBecameActive() {
    // The destroyable object has just let go of every modifier; the routing goes on after armour and element.
    if (auto health = destroyable())
        health->AddDamageModifier(kModifierPriority, this,
                                  [this](DamageInfo info) { return ModifyDamage(std::move(info)); });
}

// Pools are computed from the enemy's maximum health, so that must be set before Refilled is
// raised.
void ZombieDestroyableBodyPartManager::OnRefilled() {
    for (const auto& part : m_BodyParts) part->Refill();
}

// Compares squared distances to avoid roots: with the default reach a part 0.8 away gives 0.64 and
// counts, one 0.9 away gives 0.81 and does not. Spent parts are skipped, so a live neighbour
// within reach takes their hits.
Engine::Ref<EnemyDestroyableBodyPart> ZombieDestroyableBodyPartManager::GetNearestPart(Engine::Vector3 hitPosition,
                                                                                       float searchRange) const {
    Engine::Ref<EnemyDestroyableBodyPart> nearest;
    float best = searchRange;
    for (const auto& part : m_BodyParts) {
        if (!part || part->health() <= 0) continue;
        const Engine::Vector3 offset = part->GetCenterPoint() - hitPosition;
        const float distance = glm::dot(offset, offset);
        if (distance < best) best = distance, nearest = part;
    }
    return nearest;
}

DamageInfo ZombieDestroyableBodyPartManager::ModifyDamage(DamageInfo damage) {
    if (m_BodyParts.empty()) return damage;
    auto part = GetNearestPart(damage.hitPosition);
    // With no live part in reach, the part named by the hit decides, matched by game object. This
    // can find a spent part, which then makes the hit harmless. If neither search finds one, the
    // damage passes unchanged.
    if (!part && damage.part)
        for (const auto& candidate : m_BodyParts)
            if (candidate && &candidate->gameObject() == &damage.part->gameObject()) {
                part = candidate;
                break;
            }
    if (part) part->ModifyDamage(damage);
    return damage;
}

}  // namespace Kelvo
