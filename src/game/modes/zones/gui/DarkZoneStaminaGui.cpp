/*
 * Shows one stamina point with two images: a mark whose sprite says lit or empty, and a lit copy
 * that stays transparent until a spend plays. Animate just queues the spend, so the point still
 * counts as active until the delay has run, and Initialize drops whatever an earlier use left
 * queued.
 */
#include "game/modes/zones/gui/DarkZoneStaminaGui.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

namespace Kelvo {

KELVO_REGISTER(DarkZoneStaminaGui);

void DarkZoneStaminaGui::Describe(Engine::Type<DarkZoneStaminaGui>& type) {
    type.Name("Kelvo::DarkZoneStaminaGui")
        .Base<Engine::Component>()
        .Field("m_Stamina", &DarkZoneStaminaGui::m_Stamina)
        .Field("m_AnimationStamina", &DarkZoneStaminaGui::m_AnimationStamina)
        .Field("m_StaminaUsedSound", &DarkZoneStaminaGui::m_StaminaUsedSound);
}

void DarkZoneStaminaGui::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager) {
    m_SoundsManager = std::move(soundsManager.value);
}

void DarkZoneStaminaGui::Initialize(bool activeStamina) {
    // Comes first because a spend still waiting would otherwise empty the mark set here.
    StopAnimations();
    m_Active = activeStamina;
    if (m_Stamina) m_Stamina->SetSprite(activeStamina ? kLitSprite : kEmptySprite);
}

void DarkZoneStaminaGui::Animate(float delay, float dur) {
    m_TweenList.push_back(Engine::Tween::DelayedCall(delay, [this, dur] { Spend(dur); }, this));
}

void DarkZoneStaminaGui::Spend(float dur) {
    m_Active = false;
    if (m_Stamina) m_Stamina->SetSprite(kEmptySprite);
    if (m_SoundsManager && m_StaminaUsedSound) m_SoundsManager->PlayMenuSound(m_StaminaUsedSound, false, 0);
    if (!m_AnimationStamina) return;
    m_AnimationStamina->SetSprite(kLitSprite);
    m_AnimationStamina->SetAlpha(1);
    // A `dur` of 0.1 gives a fade of one second.
    m_TweenList.push_back(Engine::UiTweens::Fade(*m_AnimationStamina, 0, dur * 10).SetUpdate(true));
}

void DarkZoneStaminaGui::StopAnimations() {
    for (Engine::Tween& tween : m_TweenList) tween.Kill();
    m_TweenList.clear();
    // A fade killed midway would leave the copy half visible over the mark.
    if (m_AnimationStamina) m_AnimationStamina->SetAlpha(0);
}

}  // namespace Kelvo
