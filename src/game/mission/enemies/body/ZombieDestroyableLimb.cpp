/*
 * Turns damage to single body parts and to armour into pieces coming off a zombie. A limb books
 * its hits itself and is cut from the ragdoll once destroyed, while an attachment passes hits to a
 * destroyable object of its own and reacts to that object's events. The armour component takes no
 * hits; it listens for those the armour blocked and weighs the armour left against the pieces
 * still on. Handlers are added once their source is known, during Init or after the skin is
 * initialized, and OnDestroy removes them.
 */
#include "game/mission/enemies/body/ZombieDestroyableLimb.h"

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/world/physics/Rigidbody.h"
#include "framework/core/pools/ObjectPool.h"
#include "game/mission/effects/Ragdoll.h"
#include "game/mission/enemies/ArmorProtection.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieSkin.h"

namespace Kelvo {

KELVO_REGISTER(ZombieDestroyableLimb);
KELVO_REGISTER(ZombieDestroyableAttachment);
KELVO_REGISTER(ZombieArmorAttachments);

void ZombieDestroyableLimb::Describe(Engine::Type<ZombieDestroyableLimb>& type) {
    type.Name("Kelvo::ZombieDestroyableLimb")
        .Base<EnemyDestroyableBodyPart>()
        .Field("ragdoll", &ZombieDestroyableLimb::m_Ragdoll)
        .Field("limbIndex", &ZombieDestroyableLimb::m_LimbIndex);
}

// The index is checked on both sides because it is set by hand in the data: with 5 limbs, 4 gives
// the last one and 5 or -1 gives none.
Engine::Ref<Limb> ZombieDestroyableLimb::limb() const {
    if (!m_Ragdoll || m_LimbIndex < 0) return {};
    const auto& limbs = m_Ragdoll->limbs();
    return m_LimbIndex < static_cast<int>(limbs.size()) ? limbs[static_cast<size_t>(m_LimbIndex)] : nullptr;
}

int ZombieDestroyableLimb::m_MaxLimbIndex() const {
    return m_Ragdoll ? static_cast<int>(m_Ragdoll->limbs().size()) - 1 : -1;
}

// The hit is booked even when no limb is found, but then nothing is detached and the collider
// stays on. The random factor varies how far limbs fly, and the added 3 lifts them: a force of (2,
// 0, 0) with factor 10 becomes (20, 3, 0).
void ZombieDestroyableLimb::DoLocalDamage(DamageInfo damage) {
    const bool destroyed = Book(damage.damageAmount);
    auto cut = limb();
    if (!destroyed || !cut) return;
    const float factor = Engine::Random::Shared().Range(7.f, 11.f);
    m_Ragdoll->DetachLimb(cut, damage.force * factor + Engine::Vector3(0, 3, 0), Engine::Vector3(0));
    EnableCollider(false);
}

void ZombieDestroyableAttachment::Describe(Engine::Type<ZombieDestroyableAttachment>& type) {
    type.Name("Kelvo::ZombieDestroyableAttachment")
        .Base<EnemyDestroyableBodyPart>()
        .Field("destroyableObject", &ZombieDestroyableAttachment::m_DestroyableObject)
        .Field("detachOnDeath", &ZombieDestroyableAttachment::m_DetachOnDeath);
}

// The object set in the data wins; without one, the component on the same game object is used.
Engine::Ref<DestroyableObject> ZombieDestroyableAttachment::own() const {
    return m_DestroyableObject ? m_DestroyableObject : GetComponent<DestroyableObject>();
}

float ZombieDestroyableAttachment::health() const {
    auto self = own();
    return self ? self->actualHP() : 0.f;
}

void ZombieDestroyableAttachment::Init(const Engine::Ref<DestroyableObject>& enemyDestroyable) {
    EnemyDestroyableBodyPart::Init(enemyDestroyable);
    m_ParentDestroyable = enemyDestroyable;
    Subscribe(true);
}

// The flag keeps each handler added at most once, so a repeated Init does not make one hit report
// twice. It changes only when there is an object to subscribe to, so a call made without one can
// be repeated later.
void ZombieDestroyableAttachment::Subscribe(bool subscribe) {
    auto self = own();
    if (!self || m_Subscribed == subscribe) return;
    m_Subscribed = subscribe;
    if (subscribe) {
        self->HealthChanged.Add(this, &ZombieDestroyableAttachment::OnOwnHealthChanged);
        self->Dead.Add(this, &ZombieDestroyableAttachment::OnOwnDead);
    } else {
        self->HealthChanged.Remove(this, &ZombieDestroyableAttachment::OnOwnHealthChanged);
        self->Dead.Remove(this, &ZombieDestroyableAttachment::OnOwnDead);
    }
}

void ZombieDestroyableAttachment::OnDestroy() { Subscribe(false); }

// The maximum is set before the refill so that the refill works from this part's health and not
// from the object's former maximum.
void ZombieDestroyableAttachment::Refill() {
    auto self = own();
    if (!self) return;
    self->maxHP(maxHealth());
    self->Refill(1);
    self->BeginActive();
}

void ZombieDestroyableAttachment::DoLocalDamage(DamageInfo damage) {
    if (auto self = own()) self->DoDamage(damage);
    PartDamaged.Raise(Engine::Ref<EnemyDestroyableBodyPart>(this), damage.damageAmount);
}

// Changes that carry no damage, or an amount of zero or less, are not passed on as damage to the
// part.
void ZombieDestroyableAttachment::OnOwnHealthChanged(const std::optional<DamageInfo>& damage) {
    if (damage && damage->damageAmount > 0)
        PartDamaged.Raise(Engine::Ref<EnemyDestroyableBodyPart>(this), damage->damageAmount);
}

// Listeners hear of the loss while the piece is still on the body. The skin that lets go of it is
// reached through the parent enemy, held weakly; if any link is gone, the piece stays where it is.
void ZombieDestroyableAttachment::OnOwnDead(const Engine::Ref<DestroyableObject>& /*object*/,
                                            const DamageInfo& /*damage*/) {
    PartDestroyed.Raise(Engine::Ref<EnemyDestroyableBodyPart>(this));
    if (!m_DetachOnDeath) return;
    auto parent = m_ParentDestroyable.Lock();
    auto zombie = parent ? parent->GetComponent<Zombie>() : nullptr;
    auto skin = zombie ? zombie->skin() : nullptr;
    if (skin) skin->DetachAttachment(GetComponent<Engine::Rigidbody>(), Engine::Vector3(0), true);
}

void ZombieArmorAttachments::Describe(Engine::Type<ZombieArmorAttachments>& type) {
    type.Name("Kelvo::ZombieArmorAttachments").Base<Engine::Component>();
}

// With 4 pieces all on, the first goes once the ratio is 0.75 or lower, the next at 0.5, and the
// last only at 0. The check on total also guards the division.
bool ZombieArmorAttachments::ShouldDetach(float armorRatio, int attached, int total) {
    // One piece for each share of the armour lost, so the last one goes with the last of the armour.
    return attached > 0 && total > 0 && armorRatio <= static_cast<float>(attached - 1) / static_cast<float>(total);
}

void ZombieArmorAttachments::Awake() {
    m_ZombieSkin = GetComponent<ZombieSkin>();
    if (m_ZombieSkin) m_ZombieSkin->Initialized.Add(this, &ZombieArmorAttachments::OnSkinInitialized);
}

void ZombieArmorAttachments::OnDestroy() {
    Unsubscribe();
    if (m_ZombieSkin) m_ZombieSkin->Initialized.Remove(this, &ZombieArmorAttachments::OnSkinInitialized);
}

// Enabling the component again does not restore the armour handler; that takes another Initialized
// event from the skin.
void ZombieArmorAttachments::OnDisable() { Unsubscribe(); }

void ZombieArmorAttachments::Unsubscribe() {
    if (auto armor = m_Armor.Lock()) armor->DamageBlocked.Remove(this, &ZombieArmorAttachments::OnDamageBlocked);
    m_Armor = {};
}

// The old armour is let go first, since a skin initialized again may belong to another zombie,
// whose armour is then the one to follow.
void ZombieArmorAttachments::OnSkinInitialized() {
    Unsubscribe();
    auto owner = m_ZombieSkin ? m_ZombieSkin->zombie() : nullptr;
    auto armor = owner ? owner->GetComponent<ArmorProtection>() : nullptr;
    if (!armor) return;
    armor->DamageBlocked.Add(this, &ZombieArmorAttachments::OnDamageBlocked);
    m_Armor = armor;
}

// The pieces are counted afresh on each blocked hit, a kinematic body being one still attached. At
// most one piece goes per hit, so a hit that takes several shares of armour leaves the rest to
// later hits.
void ZombieArmorAttachments::OnDamageBlocked(const DamageInfo& damage) {
    auto armor = m_Armor.Lock();
    if (!armor || !m_ZombieSkin) return;
    m_AttachedAttachments.clear();
    int total = 0;
    for (const auto* list : {&m_ZombieSkin->attachments(), &m_ZombieSkin->attachmentsEnabledAfterDeath()})
        for (const auto& body : *list) {
            // Counted before the null check, so an empty entry still adds to the total and lowers
            // the ratio at which the remaining pieces go.
            ++total;
            if (body && body->isKinematic()) m_AttachedAttachments.push_back(body);
        }
    const int attached = static_cast<int>(m_AttachedAttachments.size());
    if (!ShouldDetach(armor->ratio(), attached, total)) return;
    // ShouldDetach refuses when nothing is attached, so the range holds at least one index here.
    const auto& piece = m_AttachedAttachments[static_cast<size_t>(Engine::Random::Shared().Range(0, attached))];
    m_ZombieSkin->DetachAttachment(piece, damage.force, true);
}

}  // namespace Kelvo
