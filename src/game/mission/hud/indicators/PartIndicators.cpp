/*
 * Drives the markers over body parts, destroyable objects and protection bubbles. LateUpdate
 * checks that the target still qualifies, picks a point on it, moves that point towards the camera
 * and passes it to SetIndicatorPosition, which chooses between the in-screen and the border
 * record. Events from the target add effects on top: a fade after a hit and a pulse for the
 * bubble's kill count. Handlers added to a target are removed again when the marker is shut down.
 */
#include "game/mission/hud/indicators/PartIndicators.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/world/physics/Collider.h"
#include "game/mission/enemies/DestroyablePart.h"
#include "game/mission/enemies/EnemyDestroyableBodyPart.h"
#include "game/mission/enemies/shields/ProtectionBubble.h"

namespace Kelvo {

KELVO_REGISTER(DestroyableBodyPartIndicator);
KELVO_REGISTER(DestroyableObjectIndicator);
KELVO_REGISTER(DestroyableObjectSecondaryIndicator);
KELVO_REGISTER(DestroyableObjectPartIndicator);
KELVO_REGISTER(ProtectiveBubbleIndicator);

void DestroyableBodyPartIndicator::Describe(Engine::Type<DestroyableBodyPartIndicator>& type) {
    type.Name("Kelvo::DestroyableBodyPartIndicator").Base<Engine::Component>();
    DescribeIndicator(type);
    type.Field("owner", &DestroyableBodyPartIndicator::owner)
        .Field("m_FadeOutOnHit", &DestroyableBodyPartIndicator::m_FadeOutOnHit);
}

void DestroyableBodyPartIndicator::Awake() {
    if (!owner) owner = GetComponent<EnemyDestroyableBodyPart>();
}

bool DestroyableBodyPartIndicator::PartCanBeHit() const {
    if (!owner || owner->health() <= 0) return false;
    // Parts that must be killed first block this one while they have health; null entries are
    // ignored and an empty list blocks nothing.
    return std::ranges::none_of(owner->killFirstParts(), [](const auto& part) { return part && part->health() > 0; });
}

void DestroyableBodyPartIndicator::LateUpdate() {
    // Runs on every update while the part cannot be hit, so the records go back to the pool when
    // it dies or is blocked, and are rented again once it opens up.
    if (!PartCanBeHit()) return Deinitialize();
    if (!m_IsInitialized) {
        // Records given back by an earlier deinitialisation are rented again.
        AssignIndicators();
        // The flag set below keeps this to one subscription until Deinitialize removes it.
        owner->PartDamaged.Add(this, &DestroyableBodyPartIndicator::OnPartDamaged);
        m_IsInitialized = true;
    }
    SetIndicatorPosition(TowardsCamera(owner->GetCenterPoint(), 1));
    if (m_TimeToFullAlpha <= 0) return;
    m_TimeToFullAlpha -= Engine::Time::deltaTime();
    const float rise = 1 - 2 * m_TimeToFullAlpha;
    // Written after the placement, so this is the frame's last alpha. From 3 s the rise is
    // negative and the alpha holds at 0.2 until 0.5 s are left; at 0.25 s the rise is 0.5 and the
    // alpha 0.6, and at 0 it is back to 1.
    if (m_IndicatorInScreen) m_IndicatorInScreen->SetAlpha(rise < 0 ? 0.2f : std::min(rise, 1.0f) * 0.8f + 0.2f);
}

void DestroyableBodyPartIndicator::OnPartDamaged(const Engine::Ref<EnemyDestroyableBodyPart>& /*part*/, float damage) {
    // A further hit during the fade starts the 3 s over.
    if (damage > 0 && m_FadeOutOnHit) m_TimeToFullAlpha = 3;
}

void DestroyableBodyPartIndicator::OnDisable() { Deinitialize(); }

void DestroyableBodyPartIndicator::Deinitialize() {
    // Makes repeated calls harmless, as both LateUpdate and OnDisable come here whether or not
    // anything was set up.
    if (!m_IsInitialized) return;
    ReturnIndicatorsToPool();
    if (owner) owner->PartDamaged.Remove(this, &DestroyableBodyPartIndicator::OnPartDamaged);
    m_IsInitialized = false;
}

void DestroyableObjectIndicator::Describe(Engine::Type<DestroyableObjectIndicator>& type) {
    type.Name("Kelvo::DestroyableObjectIndicator").Base<Engine::Component>();
    DescribeIndicator(type);
}

void DestroyableObjectSecondaryIndicator::Describe(Engine::Type<DestroyableObjectSecondaryIndicator>& type) {
    type.Name("Kelvo::DestroyableObjectSecondaryIndicator").Base<DestroyableObjectIndicator>();
}

void DestroyableObjectSecondaryIndicator::ShowIndicatorVisually() {
    if (m_IndicatorInScreen) m_IndicatorInScreen->SetAlpha(1);
    m_IsHidden = false;
}

void DestroyableObjectSecondaryIndicator::HideIndicatorVisually() {
    if (m_IndicatorInScreen) m_IndicatorInScreen->SetAlpha(0);
    // Only the alpha changes and the record stays rented; the flag keeps LateUpdate from placing
    // it until ShowIndicatorVisually clears it.
    m_IsHidden = true;
}

void DestroyableObjectSecondaryIndicator::LateUpdate() {
    if (!OwnerAlive()) return;
    // The countdown runs even while the marker is hidden, but not while the owner is dead.
    if (m_WaitForFrames > 0) {
        --m_WaitForFrames;
        return;
    }
    // Follows the middle of the secondary collider instead of the owner's centre; without a
    // collider nothing is placed.
    if (!m_IsHidden && m_SecondaryVulnerableCollider)
        UpdateIndicatorPosition(m_SecondaryVulnerableCollider->bounds().center);
}

void DestroyableObjectPartIndicator::Describe(Engine::Type<DestroyableObjectPartIndicator>& type) {
    type.Name("Kelvo::DestroyableObjectPartIndicator").Base<Engine::Component>();
    DescribeIndicator(type);
    type.Field("destroyablePart", &DestroyableObjectPartIndicator::m_DestroyablePart)
        .Field("partTag", &DestroyableObjectPartIndicator::m_PartTag)
        .Field("m_IndicatorPositionOffsetMultiplier",
               &DestroyableObjectPartIndicator::m_IndicatorPositionOffsetMultiplier);
}

void DestroyableObjectPartIndicator::Awake() {
    if (!m_Owner) m_Owner = GetComponent<DestroyableObject>();
}

void DestroyableObjectPartIndicator::FindTaggedPart() {
    // The skin hands its hit areas to the object only once it is on, so the part is looked for until found.
    if (m_DestroyablePart || m_PartTag.empty() || !m_Owner) return;
    // The search does not stop at the first match, so of several parts with the tag the last one
    // is kept.
    for (const auto& part : m_Owner->destroyableParts())
        if (part && part->gameObject().tag() == m_PartTag) m_DestroyablePart = part;
}

void DestroyableObjectPartIndicator::LateUpdate() {
    if (!OwnerAlive() || m_Owner->isImmortal()) return;
    if (m_FirstUpdate) {
        m_FirstUpdate = false;
        return;
    }
    FindTaggedPart();
    // Until the tagged part turns up, the marker stands at the owner's centre.
    const Engine::Vector3 point =
        m_DestroyablePart ? m_DestroyablePart->GetCenterPoint() : m_Owner->GetCenterPosition();
    // The multiplier is used as it is, so 0 leaves the marker at the point itself, while
    // UpdateIndicatorPosition takes 0 as one unit.
    SetIndicatorPosition(TowardsCamera(point, m_IndicatorPositionOffsetMultiplier));
}

void ProtectiveBubbleIndicator::Describe(Engine::Type<ProtectiveBubbleIndicator>& type) {
    type.Name("Kelvo::ProtectiveBubbleIndicator").Base<Engine::Component>();
    DescribeIndicator(type);
    type.Field("m_Owner", &ProtectiveBubbleIndicator::m_Owner);
}

void ProtectiveBubbleIndicator::OnEnable() {
    InGameObjectIndicatorOf::OnEnable();
    if (m_Owner) m_Owner->KillsNeededUpdated.Add(this, &ProtectiveBubbleIndicator::OnKillsNeededUpdated);
}

void ProtectiveBubbleIndicator::OnDisable() {
    InGameObjectIndicatorOf::OnDisable();
    if (m_Owner) m_Owner->KillsNeededUpdated.Remove(this, &ProtectiveBubbleIndicator::OnKillsNeededUpdated);
}

void ProtectiveBubbleIndicator::LateUpdate() {
    if (!m_Owner || !m_Owner->protectiveBubbleHolder()) return;
    const Engine::Transform& holder = *m_Owner->protectiveBubbleHolder();
    // The height follows the holder's x scale: a scale of 5 puts the point 6 units above its
    // position.
    const Engine::Vector3 top = holder.position() + Engine::Vector3(0, holder.localScale().x * 1.2f, 0);
    SetIndicatorPosition(TowardsCamera(top, 1));
    if (m_IndicatorInScreen) m_IndicatorInScreen->Set(*m_Owner);
}

void ProtectiveBubbleIndicator::OnKillsNeededUpdated(int value) {
    // The pulse plays only once the recharge is complete; changes of the count before that are
    // passed over.
    if (m_Owner && m_Owner->rechargeProgress() >= 1 && m_IndicatorInScreen)
        m_IndicatorInScreen->AnimateIndicator(value);
}

}  // namespace Kelvo
