/*
 * Turns a touch into a blow worth the target's whole health, and switches dead scene objects off
 * after a delay. A collision hands its first contact point to Strike, which checks arming, layer
 * and hit part before calling DoDamage. The second component works on its own: it listens for the
 * death of the DestroyableObject beside it and starts a timed routine.
 */
#include "game/mission/enemies/EnemyKiller.h"

#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/DestroyablePart.h"

namespace Kelvo {

KELVO_REGISTER(EnemyKiller);
KELVO_REGISTER(AfterDeadDeactivator);

void EnemyKiller::Describe(Engine::Type<EnemyKiller>& type) {
    type.Name("Kelvo::EnemyKiller")
        .Base<Engine::Component>()
        .Interface<Engine::IPhysicsListener>()
        .Field("activateOnMove", &EnemyKiller::activateOnMove)
        .Field("damageMask", &EnemyKiller::m_DamageMask);
}

void EnemyKiller::Awake() {
    m_StartPos = transform().position();
    if (activateOnMove)
        if (auto own = GetComponent<Engine::Collider>()) own->SetEnabled(false);
}

void EnemyKiller::Update() {
    if (!activateOnMove || m_Activated) return;
    const Engine::Vector3 moved = transform().position() - m_StartPos;
    // Squared distance, so 0.25 means half a metre from the start: 0.4 gives 0.16 and stays
    // harmless. Moving out and back does not add up.
    if (glm::dot(moved, moved) <= 0.25f) return;
    m_Activated = true;
    if (auto own = GetComponent<Engine::Collider>()) own->SetEnabled(true);
}

void EnemyKiller::OnCollisionEnter(const Engine::Collision& collision) {
    if (!collision.collider) return;
    const Engine::Vector3* contact = collision.contacts.empty() ? nullptr : &collision.contacts.front().point;
    Strike(*collision.collider, contact);
}

void EnemyKiller::Strike(Engine::Collider& other, const Engine::Vector3* contact) {
    if (!isActiveAndEnabled() || !isArmed()) return;
    // The mask holds one bit per layer; the default 1 << 30 lets through layer 30 alone.
    if ((m_DamageMask & (1 << other.gameObject().layer())) == 0) return;
    auto part = other.GetComponent<DestroyablePart>();
    auto target = part ? part->destroyableObject() : nullptr;
    if (!target) return;
    Engine::Vector3 away = target->GetCenterPosition() - transform().position();
    // Normalizing a zero vector would give NaN, so with coinciding centres the push is only the
    // small upward one.
    away = glm::length(away) <= 1e-5f ? Engine::Vector3(0) : glm::normalize(away);
    DamageInfo hit;
    // The whole health: armour and the other modifiers still have their say.
    hit.damageAmount = target->actualHP();
    hit.force = 2.5f * away + 0.2f * Engine::Vector3(0, 1, 0);
    // Without a contact point the hit is placed at the part's own position.
    hit.hitPosition = contact ? *contact : part->transform().position();
    hit.type = DamageInfo::Common;
    hit.part = part;
    hit.normal = Engine::Vector3(0, 1, 0);
    target->DoDamage(hit);
}

void AfterDeadDeactivator::Describe(Engine::Type<AfterDeadDeactivator>& type) {
    type.Name("Kelvo::AfterDeadDeactivator")
        .Base<Engine::Component>()
        .Field("hideInTime", &AfterDeadDeactivator::m_HideInTime);
}

void AfterDeadDeactivator::Awake() {
    if (auto health = GetComponent<DestroyableObject>())
        health->Dead.Add(this, [this](const Engine::Ref<DestroyableObject>&, const DamageInfo&) { OnDead(); });
}

void AfterDeadDeactivator::OnDestroy() {
    // Drops the handler, which captures this, before the component goes.
    if (auto health = GetComponent<DestroyableObject>()) health->Dead.RemoveAll(this);
}

void AfterDeadDeactivator::OnDead() { StartRoutine(HideLater()); }

Engine::Task<> AfterDeadDeactivator::HideLater() {
    co_await Engine::Wait::Seconds(m_HideInTime);
    gameObject().SetActive(false);
}

}  // namespace Kelvo
