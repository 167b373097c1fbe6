/*
 * Runs two support abilities for the player: a timed critical bonus on the weapon and an instant
 * heal. The critical one goes through routines: the hand animation first, then the weapon effect,
 * then a timer that takes it off. The effect reference is the state these steps share, and it also
 * tells one use from the next. Both abilities raise a vignette through the ability controller if
 * it still exists and has a listener.
 */
#include "game/mission/abilities/kinds/SupportAbilities.h"

#include "engine/tasks/Wait.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/mission/abilities/AbilityAnimations.h"
#include "game/mission/abilities/AbilityController.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/player/AutoPlay.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/targeting/AlienTargeting.h"
#include "game/mission/weapons/effects/WeaponTemporaryEffects.h"
#include "game/model/items/abilities/AbilityItems.h"

namespace Kelvo {

KELVO_REGISTER(CriticalAbility);
KELVO_REGISTER(HealAbility);

void CriticalAbility::Init(Engine::Ref<AbilityReferenceHolder> referenceHolder, Engine::Ref<IAbilityItem> abilityItem,
                           Engine::Ref<Hero> abilityOwner) {
    DurationAbility::Init(referenceHolder, abilityItem, abilityOwner);
    m_Player = referenceHolder->player;
    m_AlienTargeting = referenceHolder->alienTargeting;
    m_AutoPlay = referenceHolder->autoplay;
    // With any other item kind, the bonus and the duration keep the values they already had.
    if (auto item = abilityItem.As<CriticalAbilityItem>()) {
        m_Critical = item->critical();
        m_DurationTime = item->duration();
    }
}

void CriticalAbility::DoAbility() {
    PlayActivationSoundEffect();
    auto hands = StartRoutine(abilityAnimations().RunForceWaveAnimation());
    StartRoutine(DelayedStart(hands));
}

Engine::Task<> CriticalAbility::DelayedStart(Engine::Routine hands) {
    if (co_await PostponeAnimation(hands)) StartAbility();
}

void CriticalAbility::StartAbility() {
    // A second use while the first still runs renews the time; the bonus is not stacked.
    RevertChanges();
    m_ActiveEffect = true;
    if (m_Player)
        m_CriticalWeaponEffect =
            Engine::New<WeaponCriticalEffect>(m_Player->weaponController(), m_Critical, m_Setup->muzzleFlashScale);
    // The controller is held weakly and locked for this call; without it only the glow is lost,
    // while the bonus and its timer go on.
    if (auto controller = m_References ? m_References->abilityController.Lock() : Engine::Ref<AbilityController>();
        controller && !controller->ShowVignetteEffect.Empty())
        controller->ShowVignetteEffect.Raise(KelvoColors::orange(), m_DurationTime);
    StartRoutine(ReturnToNormal());
}

Engine::Task<> CriticalAbility::ReturnToNormal() {
    // The timer remembers which effect it belongs to. With a 10 s duration and a second use at 6
    // s, the first timer wakes at 10 s, finds another effect in place and leaves it; the second
    // ends it at 16 s.
    auto effect = m_CriticalWeaponEffect;
    co_await Engine::Wait::Seconds(m_DurationTime);
    if (effect == m_CriticalWeaponEffect) RevertChanges();
}

void CriticalAbility::RevertChanges() {
    m_ActiveEffect = false;
    // The member is emptied before the removal, so a repeated call, as from OnDestroy after the
    // timer, removes nothing twice.
    if (auto effect = std::exchange(m_CriticalWeaponEffect, {})) effect->Remove();
}

bool CriticalAbility::CanBeUsedByAutoPlay() {
    // The comparison is strict: a trigger count of 3 needs four aliens.
    return m_AutoPlay && m_AutoPlay->aimedVisible() && m_AlienTargeting &&
           static_cast<int32_t>(m_AlienTargeting->aliens().size()) > m_Setup->autoplayTriggerEnemyCount();
}

void HealAbility::DoAbility() {
    if (m_PlayerController && m_PlayerController->destroyableObject())
        m_PlayerController->destroyableObject()->Heal(kHealAmount, false);
    // A green glow at the screen's edges tells the heal from the hurt that came before it.
    if (auto controller = m_References ? m_References->abilityController.Lock() : Engine::Ref<AbilityController>();
        controller && !controller->ShowVignetteEffect.Empty())
        controller->ShowVignetteEffect.Raise(KelvoColors::green(), kGlowSeconds);
}

bool HealAbility::CanBeUsedByAutoPlay() {
    return m_PlayerController && m_PlayerController->destroyableObject() &&
           m_PlayerController->destroyableObject()->healthRatio() < 1.0f;
}

}  // namespace Kelvo
