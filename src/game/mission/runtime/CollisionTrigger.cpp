/*
 * Gathers the collisions of a fallen ragdoll's bones into one CollisionEntered event. When the
 * ragdoll falls, each bone with a collider gets a relay component, whose collision callback passes
 * the hit to the trigger; the trigger drops hits between its own parts and raises the rest.
 */
#include "game/mission/runtime/CollisionTrigger.h"

#include "engine/scene/GameObject.h"
#include "engine/world/physics/RagdollComponent.h"

namespace Kelvo {

KELVO_REGISTER(CollisionTrigger);
KELVO_REGISTER(CollisionTriggerRelay);

void CollisionTrigger::Describe(Engine::Type<CollisionTrigger>& type) {
    type.Name("Kelvo::CollisionTrigger").Base<Engine::Component>();
}

void CollisionTriggerRelay::Describe(Engine::Type<CollisionTriggerRelay>& type) {
    type.Name("Kelvo::CollisionTriggerRelay").Base<Engine::Component>();
}

void CollisionTrigger::OnEnable() {
    if (auto ragdoll = GetComponent<Engine::RagdollComponent>()) ragdoll->Fell.Add(this, &CollisionTrigger::OnFell);
}

void CollisionTrigger::OnDisable() {
    if (auto ragdoll = GetComponent<Engine::RagdollComponent>()) ragdoll->Fell.Remove(this, &CollisionTrigger::OnFell);
}

void CollisionTrigger::OnFell() {
    auto ragdoll = GetComponent<Engine::RagdollComponent>();
    if (!ragdoll) return;
    for (const Engine::Ref<Engine::Transform>& bone : ragdoll->bones()) {
        if (!bone || !bone->gameObject().GetComponent<Engine::Collider>()) continue;
        // A relay left from an earlier fall is reused, so a second fall does not make the bone
        // report each hit twice.
        auto relay = bone->gameObject().GetComponent<CollisionTriggerRelay>();
        if (!relay) relay = bone->gameObject().AddComponent<CollisionTriggerRelay>();
        relay->trigger = Engine::Ref<CollisionTrigger>(this);
    }
}

bool CollisionTrigger::IsOwnPart(const Engine::Collider& collider) const {
    // The walk up starts at the collider's own transform, so a collider on this very object counts
    // too.
    for (const Engine::Transform* at = &collider.transform(); at; at = at->parent())
        if (at == &transform()) return true;
    return false;
}

void CollisionTrigger::Report(const Engine::Collision& collision) {
    // Relays stay on the bones after OnDisable, so the enabled state is tested here. A collision
    // without a collider is still reported.
    if (!isActiveAndEnabled() || (collision.collider && IsOwnPart(*collision.collider))) return;
    CollisionEntered.Raise(collision);
}

void CollisionTriggerRelay::OnCollisionEnter(const Engine::Collision& collision) {
    // The relay may outlive its trigger; a failed lock drops the hit.
    if (auto owner = trigger.Lock()) owner->Report(collision);
}

}  // namespace Kelvo
