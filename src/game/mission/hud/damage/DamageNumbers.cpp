/*
 * Turns each health change of the object into at most two floating effects rented from the mission
 * pool. OnDamaged drops hits that Shows refuses, pulls the hit point towards the player's camera
 * and then picks one route: critical label, head-shot kill label or plain number. The listener is
 * added in Awake and removed in OnDestroy, and effects are rented only while the pool and the HUD
 * camera exist. When renting yields nothing the hit simply goes unshown.
 */
#include "game/mission/hud/damage/DamageNumbers.h"

#include <algorithm>

#include "engine/core/Vectors.h"
#include "engine/world/physics/Collider.h"
#include "engine/world/rendering/SceneCamera.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/mission/camera/GameCamera.h"
#include "game/mission/enemies/DamageInfo.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/DestroyablePart.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/hud/HudCamera.h"
#include "game/mission/hud/damage/DamageNumberGui.h"
#include "game/mission/hud/damage/SpecialHitGui.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/player/wingmen/WingmenController.h"
#include "game/mission/runtime/KelvoPool.h"

namespace Kelvo {

KELVO_REGISTER(DamageNumbers);

void DamageNumbers::Describe(Engine::Type<DamageNumbers>& type) {
    type.Name("Kelvo::DamageNumbers")
        .Base<Engine::Component>()
        .Field("m_LocalizationTextID", &DamageNumbers::m_LocalizationTextID);
}

void DamageNumbers::Construct(Engine::Ref<HudCamera> hudCamera, Engine::Ref<KelvoPool> pool,
                              Engine::Ref<PlayerController> player,
                              Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
    m_HudCamera = std::move(hudCamera);
    // The pool is held weakly, so this component does not keep it alive, and it is locked anew for
    // each use.
    m_Pool = pool;
    m_Player = std::move(player);
    m_Localization = std::move(localization.value);
}

// Without a DestroyableObject beside it the component never subscribes and stays silent.
void DamageNumbers::Awake() {
    m_DestroyableObject = GetComponent<DestroyableObject>();
    if (m_DestroyableObject) m_DestroyableObject->HealthChanged.Add(this, &DamageNumbers::OnDamaged);
}

// The removal must name the same listener as Awake did, or the event would go on calling a
// destroyed component.
void DamageNumbers::OnDestroy() {
    if (m_DestroyableObject) m_DestroyableObject->HealthChanged.Remove(this, &DamageNumbers::OnDamaged);
    m_DestroyableObject = {};
}

// The element comes from the zombie that owns the destroyable object, or else from a zombie on
// this object. None is reported as no value, so that an elementless hit on an elementless target
// does not count as a matching element in OnDamaged.
std::optional<ElementType> DamageNumbers::TargetElement() const {
    auto zombie = m_DestroyableObject ? m_DestroyableObject->owner().As<Zombie>() : nullptr;
    if (!zombie) zombie = GetComponent<Zombie>();
    if (!zombie || zombie->elementType() == ElementType::None) return std::nullopt;
    return zombie->elementType();
}

// The size test is written as a negated comparison, so a sum that is not a number is refused as
// well.
bool DamageNumbers::Shows(const DamageInfo& info) const {
    if (info.HasType(DamageInfo::InstantKill)) return false;
    // A self-destruction or a scripted kill deals the largest float and carries no kind; it is no weapon's hit.
    if (!(info.damageAmount + info.damageAbsorbed < kLargestShownDamage)) return false;
    Engine::Ref<WingmenController> wingman;
    // IsFrom also fills in the wingman, which the element test below relies on. Hits from other
    // sources need no further test.
    if (!info.IsFrom(wingman)) return true;
    if (info.HasType(DamageInfo::Common)) return false;
    // A missing target element counts as None here, so a wingman without an element does get
    // numbers on targets without one.
    return TargetElement().value_or(ElementType::None) == wingman->elementType();
}

// The shift follows the size of the part that was hit, but never exceeds three quarters of the way
// to the camera. With a radius of 3 a hit 10 away moves by 3, while a hit 2 away moves by 1.5 and
// stays in front of the camera.
Engine::Vector3 DamageNumbers::ShiftedHitPosition(const DamageInfo& info, Engine::Vector3 camera) {
    float radius = 0.75f;
    if (info.part && info.part->collider())
        radius = std::max(1.0f, Engine::Vectors::Magnitude(info.part->collider()->bounds().extents));
    const Engine::Vector3 toCamera = camera - info.hitPosition;
    const float distance = Engine::Vectors::Magnitude(toCamera);
    // At the camera itself there is no direction to move in, and the division below would fail.
    if (distance <= 0.00001f) return info.hitPosition;
    return info.hitPosition + toCamera / distance * std::min(radius, 0.75f * distance);
}

template <class T>
Engine::Ref<T> DamageNumbers::RentEffect() const {
    // The result is null when the pool is gone, the HUD camera is missing or the pool hands out
    // nothing, so callers test it before use.
    auto pool = m_Pool.Lock();
    auto effect = pool && m_HudCamera ? pool->Rent<T>() : nullptr;
    if (effect) effect->transform().SetParent(&m_HudCamera->transform(), false);
    return effect;
}

void DamageNumbers::OnDamaged(const std::optional<DamageInfo>& info) {
    if (!info || !Shows(*info) || !m_Player || !m_Player->gameCamera() || !m_HudCamera) return;
    auto playerCamera = m_Player->gameCamera()->mainCamera();
    if (!playerCamera) return;
    auto target = info->part ? info->part->destroyableObject() : nullptr;
    // Only a hit that names a part can count as a kill here, since the part leads to the object
    // whose life is checked.
    const bool killed = target && !target->isAlive();
    const Engine::Vector3 position = ShiftedHitPosition(*info, playerCamera->transform().position());
    const auto element = TargetElement();
    const bool sameElement = element && *element == info->elementType;
    const float damage = info->damageAmount, absorbed = info->damageAbsorbed;
    // A critical hit with no damage at all falls through to the routes below. One that kills by
    // head shot stays here and passes that on as a flag, so the two labels never appear together.
    if (info->type == DamageInfo::Critical && damage + absorbed > 0) {
        if (auto effect = RentEffect<SpecialHitGui>())
            effect->InitializeCritical(damage, absorbed, info->headshot, killed && info->headshot, m_Pool.Lock(),
                                       m_HudCamera->renderCamera(), playerCamera, m_Localization.get(), position,
                                       sameElement, info->elementType);
        // The return stands outside the test for an effect: a failed rent does not fall back to a
        // plain number.
        return;
    }
    if (killed && info->headshot) {
        if (auto effect = RentEffect<SpecialHitGui>())
            effect->InitializeHeadShot(m_Pool.Lock(), m_HudCamera->renderCamera(), playerCamera, m_Localization.get(),
                                       position, damage + absorbed, sameElement, info->elementType);
        return;
    }
    ShowPlain(*info, position, sameElement);
}

// The player and its camera are used unchecked, because OnDamaged has tested them before calling.
void DamageNumbers::ShowPlain(const DamageInfo& info, Engine::Vector3 position, bool sameElement) const {
    auto playerCamera = m_Player->gameCamera()->mainCamera();
    auto show = [&](float damage, float absorbed, const std::string& textId) {
        if (auto effect = RentEffect<DamageNumberGui>())
            effect->ShowDamage(m_Pool.Lock(), damage, absorbed, position, m_HudCamera->renderCamera(), playerCamera,
                               m_Localization.get(), info, sameElement, textId);
    };
    // A hit partly stopped by armour shows the armour's share first, then what went through.
    if (info.damageAbsorbed > 0 && info.damageAmount > 0) {
        // With 20 absorbed and 30 let through, two records show 20 in the armour colour and 30 in
        // the hit's own. They share a position but draw separate random offsets, which sets them
        // apart.
        show(0, info.damageAbsorbed, "ID_Immune");
        show(info.damageAmount, 0, "ID_Immune");
        return;
    }
    // Here at most one of the two amounts is above zero, so their sum can stand as a single
    // number.
    show(info.damageAmount, info.damageAbsorbed, m_LocalizationTextID);
}

}  // namespace Kelvo
