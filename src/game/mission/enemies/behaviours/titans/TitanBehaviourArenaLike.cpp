/*
 * Keeps a titan closed to most damage except on body parts that two routines open in turn. One
 * routine moves the ordinary weak spot around, the other lights a second, critical one for short
 * spells. Both publish their choice in m_VulnerablePart and m_SecondaryVulnerablePart, which the
 * damage modifier compares with the part each hit struck. Initialize has to run before Activate,
 * because it builds the part list and the indicators that the routines use.
 */
#include "game/mission/enemies/behaviours/titans/TitanBehaviourArenaLike.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/DestroyablePart.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieSkin.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/weapons/IWeapon.h"
#include "game/mission/weapons/fire/WeaponFireSetup.h"

namespace Kelvo {

using Engine::Ref;

KELVO_REGISTER(TitanBehaviourArenaLikeSetup);
KELVO_REGISTER(TitanBehaviourArenaLike);

// Gathers what the routines need: the parts that may become weak spots, and the two indicators,
// switched off until a routine shows them.
void TitanBehaviourArenaLike::Initialize(Ref<Zombie> zombie, Ref<ZombieAnimator> animator, Ref<ZombieSkin> skin) {
    TitanBehaviourRocketOf::Initialize(zombie, animator, skin);
    const auto parts = zombie->destroyableObject()->destroyableParts();
    // The first six parts never become weak spots. With 10 parts the last 4 are kept; with 4 the
    // std::min stops at the end and the list stays empty, instead of stepping past it.
    m_ArenaLikeTitanHittableParts.assign(parts.begin() + std::min<size_t>(kIgnoredParts, parts.size()), parts.end());
    m_DestroyableObjectPartIndicator = nullptr;
    m_CriticalDamageObjectPartIndicator =
        skin ? skin->GetComponentInChildren<DestroyableObjectSecondaryIndicator>(true) : nullptr;
    // The secondary indicator is also found by a search for its base type, so it is filtered out
    // here. If several plain ones exist, the last one found is used.
    if (skin)
        for (const auto& indicator : skin->gameObject().GetComponentsInChildren<DestroyableObjectIndicator>(true))
            if (!indicator.As<DestroyableObjectSecondaryIndicator>()) m_DestroyableObjectPartIndicator = indicator;
    for (DestroyableObjectIndicator* indicator :
         {m_DestroyableObjectPartIndicator.get(),
          static_cast<DestroyableObjectIndicator*>(m_CriticalDamageObjectPartIndicator.get())})
        if (indicator) {
            indicator->SetOwner(zombie->destroyableObject());
            indicator->SetEnabled(false);
        }
    m_LastPartIndex = 0;
    m_LastSecondaryPartIndex = 0;
}

// Both routine handles are stored so that Deactivate can stop them.
void TitanBehaviourArenaLike::Activate() {
    TitanBehaviourRocketOf::Activate();
    auto owner = zombie();
    if (!owner) return;
    m_SwitchingVulnerableParts = owner->StartRoutine(SwitchingTitanVulnerableParts());
    m_SwitchingSecondaryVulnerableParts = owner->StartRoutine(SwitchingTitanSecondaryVulnerableParts());
    const auto& body = owner->destroyableObject();
    // Removing first keeps one modifier per behaviour when Activate runs again, so a hit is not
    // raised to critical twice.
    body->RemoveDamageModifier(TitanDamage::kPriority, this);
    body->AddDamageModifier(TitanDamage::kPriority, this,
                            [this](DamageInfo info) { return VulnerablePartDamageModifier(std::move(info)); });
    StartShooting();
}

void TitanBehaviourArenaLike::Deactivate() {
    TitanBehaviourRocketOf::Deactivate();
    if (auto owner = zombie()) {
        owner->StopRoutine(m_SwitchingVulnerableParts);
        owner->StopRoutine(m_SwitchingSecondaryVulnerableParts);
        owner->destroyableObject()->RemoveDamageModifier(TitanDamage::kPriority, this);
    }
}

// Rolls an index and steps forward past the parts both routines used last. With 5 parts, last
// indices 2 and 3 and a roll of 2, it goes 2, 3, 4 and returns 4.
int TitanBehaviourArenaLike::GetRandomPartIndex() const {
    const int count = static_cast<int>(m_ArenaLikeTitanHittableParts.size());
    // With fewer than three parts the two last indices could cover the whole list and the loop
    // below would never end, so the first index is returned, even for an empty list.
    if (count < 3) return 0;
    int index = Engine::Random::Shared().Range(0, count);
    while (index == m_LastPartIndex || index == m_LastSecondaryPartIndex) index = (index + 1) % count;
    return index;
}

// Returns false for an index outside the list, which includes index 0 on an empty list, and also
// for an empty entry. The callers then end their routine.
bool TitanBehaviourArenaLike::TryGetTitanDestroyablePart(int index, Ref<DestroyablePart>& part) const {
    if (index < 0 || index >= static_cast<int>(m_ArenaLikeTitanHittableParts.size())) {
        Engine::Log::Error("#ArenaLikeTitan# part index is bound of hittable parts");
        return false;
    }
    part = m_ArenaLikeTitanHittableParts[static_cast<size_t>(index)];
    return static_cast<bool>(part);
}

bool TitanBehaviourArenaLike::TitanActive() const {
    auto owner = zombie();
    return owner && owner->gameObject().activeInHierarchy();
}

void TitanBehaviourArenaLike::ShowIndicator(DestroyableObjectIndicator& indicator) const {
    indicator.SetEnabled(true);
    indicator.indicatorOffset = kIndicatorOffset;
    indicator.AssignIndicators();
}

// Opens one part at a time for as long as the titan is active, starting after the spawn delay. The
// duration is read once, so a later change to the setup does not reach a running routine.
Engine::Task<> TitanBehaviourArenaLike::SwitchingTitanVulnerableParts() {
    const float duration = setup().destroyablePartDuration;
    m_LastPartIndex = GetRandomPartIndex();
    co_await Engine::Wait::Seconds(kTitanSpawnTime);
    if (m_DestroyableObjectPartIndicator) ShowIndicator(*m_DestroyableObjectPartIndicator);
    for (;;) {
        auto owner = zombie();
        if (!TitanActive()) {
            // Drops the collider override, so it does not outlast the routine on the body.
            if (owner) owner->destroyableObject()->overridenVulnerableCollider(nullptr);
            co_return;
        }
        Ref<DestroyablePart> part;
        if (!TryGetTitanDestroyablePart(m_LastPartIndex, part)) {
            Engine::Log::Error("DestroyablePart not found on object '{}'.", GetType().name);
            co_return;
        }
        // The part and the collider override change together: the modifier judges hits by the
        // first, while the body is told of the second.
        m_VulnerablePart = part;
        owner->destroyableObject()->overridenVulnerableCollider(part->collider());
        co_await Engine::Wait::Seconds(duration);
        m_LastPartIndex = GetRandomPartIndex();
    }
}

// Alternates a lit spell with a dark one. With the default setup the first part is lit from second
// 5 to 6.5, the next from 9.5 to 11.
Engine::Task<> TitanBehaviourArenaLike::SwitchingTitanSecondaryVulnerableParts() {
    const float duration = setup().secondaryPartDuration;
    const float delay = setup().secondaryPartDelay;
    m_LastSecondaryPartIndex = GetRandomPartIndex();
    co_await Engine::Wait::Seconds(kSecondaryStartDelay);
    const auto& indicator = m_CriticalDamageObjectPartIndicator;
    if (indicator) ShowIndicator(*indicator);
    for (;;) {
        if (!TitanActive()) co_return;
        Ref<DestroyablePart> part;
        if (!TryGetTitanDestroyablePart(m_LastSecondaryPartIndex, part)) {
            Engine::Log::Error("DestroyablePart not found on object '{}'.", GetType().name);
            co_return;
        }
        m_SecondaryVulnerablePart = part;
        if (indicator) {
            indicator->secondaryVulnerableCollider(part->collider());
            indicator->ShowIndicatorVisually();
        }
        co_await Engine::Wait::Seconds(duration);
        if (indicator) {
            indicator->HideIndicatorVisually();
            indicator->secondaryVulnerableCollider(nullptr);
        }
        // Clearing the part ends the critical hits; during the delay a hit there counts like one
        // on any other part.
        m_SecondaryVulnerablePart = nullptr;
        m_LastSecondaryPartIndex = GetRandomPartIndex();
        co_await Engine::Wait::Seconds(delay);
    }
}

// Sorts a hit into critical, normal or immune. The secondary part is tested first, so a part that
// is open in both ways takes the critical hit.
DamageInfo TitanBehaviourArenaLike::VulnerablePartDamageModifier(DamageInfo info) const {
    if (info.part && info.part == m_SecondaryVulnerablePart) {
        info.type = DamageInfo::Critical;
        auto weapon = info.weapon;
        auto player = weapon ? weapon->owner().As<PlayerController>() : nullptr;
        auto current = player && player->weapon() ? player->weapon()->fireSetup() : nullptr;
        // A 100 damage hit with coefficient 2 and bonus 10 becomes 210. Without a player or a fire
        // setup the hit is still critical but keeps its amount.
        if (current)
            info.damageAmount = info.damageAmount * current->criticalDamageCoefficient + current->criticalDamageBonus;
        return info;
    }
    if (info.part && info.part == m_VulnerablePart) return info;
    // Explosives get through wherever they land, even with no part recorded.
    if (info.HasType(DamageInfo::Explosive)) return info;
    info.immune = true;
    info.damageAmount = 0;
    return info;
}

}  // namespace Kelvo
