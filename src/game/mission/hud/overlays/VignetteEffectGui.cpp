/*
 * Shows a coloured vignette for a set time when the player's abilities ask for one. StartEffect
 * records the start and end times and resets the images; Update then derives the fade-in, the hold
 * and the fade-out from the clock and switches the overlay off at the end. Initialize subscribes
 * and BeforeHide unsubscribes.
 */
#include "game/mission/hud/overlays/VignetteEffectGui.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/mission/player/PlayerController.h"

namespace Kelvo {

KELVO_REGISTER(VignetteEffectGui);

void VignetteEffectGui::Describe(Engine::Type<VignetteEffectGui>& type) {
    type.Name("Kelvo::VignetteEffectGui")
        .Base<Engine::Component>()
        .Field("m_Overlay", &VignetteEffectGui::m_Overlay)
        .Field("m_LeftImage", &VignetteEffectGui::m_LeftImage)
        .Field("m_RightImage", &VignetteEffectGui::m_RightImage)
        .Field("m_AppearScaleCurve", &VignetteEffectGui::m_AppearScaleCurve)
        .Field("m_FadeInDuration", &VignetteEffectGui::m_FadeInDuration)
        .Field("m_FadeOutDuration", &VignetteEffectGui::m_FadeOutDuration);
}

float VignetteEffectGui::Now() { return static_cast<float>(Engine::Time::time()); }

// Depends on the clock alone, so it stays true for an effect whose overlay was hidden before its
// time ran out.
bool VignetteEffectGui::running() const { return m_EndTime > Now(); }

void VignetteEffectGui::Initialize() {
    if (auto abilities =
            m_PlayerController ? m_PlayerController->abilityController() : Engine::Ref<AbilityController>()) {
        // Removing first keeps a single subscription when Initialize runs again without a hide in
        // between.
        abilities->ShowVignetteEffect.Remove(this, &VignetteEffectGui::StartEffect);
        abilities->ShowVignetteEffect.Add(this, &VignetteEffectGui::StartEffect);
    }
    // An effect that outlasted a hide comes back at full strength.
    if (!running() || !m_Overlay) return;
    m_Overlay->SetAlpha(1);
    m_Overlay->gameObject().SetActive(true);
}

void VignetteEffectGui::BeforeHide() {
    if (auto abilities =
            m_PlayerController ? m_PlayerController->abilityController() : Engine::Ref<AbilityController>())
        abilities->ShowVignetteEffect.Remove(this, &VignetteEffectGui::StartEffect);
    EndEffect();
}

// A new effect replaces one still running: both times are overwritten and the opacity starts again
// from zero.
void VignetteEffectGui::StartEffect(Engine::Color color, float duration) {
    m_StartTime = Now();
    m_EndTime = m_StartTime + duration;
    for (auto* edge : {&m_LeftImage, &m_RightImage})
        if (*edge) {
            (*edge)->SetColor(color);
            (*edge)->transform().SetLocalScale({1, 1, 1});
        }
    if (!m_Overlay) return;
    m_Overlay->gameObject().SetActive(true);
    m_Overlay->SetAlpha(0);
}

// Leaves the end time as it is, which lets Initialize bring back an effect cut short by a hide.
void VignetteEffectGui::EndEffect() {
    if (!m_Overlay) return;
    m_Overlay->SetAlpha(0);
    m_Overlay->gameObject().SetActive(false);
}

void VignetteEffectGui::Update() {
    // An inactive overlay means that no effect is being shown.
    if (!m_Overlay || !m_Overlay->gameObject().activeSelf()) return;
    const float now = Now();
    const float remaining = m_EndTime - now;
    if (remaining <= 0) return EndEffect();
    const float elapsed = now - m_StartTime;
    // Checked before the fade-out, so in an effect shorter than both fades together the fade-in
    // has priority.
    if (m_FadeInDuration > 0 && elapsed <= m_FadeInDuration) {
        const float v = m_AppearScaleCurve.Evaluate(elapsed / m_FadeInDuration);
        // The opacity only rises here, so a dip in the curve, or an effect resumed at full
        // strength, does not dim it.
        m_Overlay->SetAlpha(std::max(m_Overlay->alpha(), std::clamp(v, 0.0f, 1.0f)));
        for (auto* edge : {&m_LeftImage, &m_RightImage})
            if (*edge) {
                // Only the width follows the curve, and without the clamp, so a curve value of 1.2
                // stretches the image to 1.2 while the opacity stops at 1.
                const Engine::Vector3 scale = (*edge)->transform().localScale();
                (*edge)->transform().SetLocalScale({v, scale.y, scale.z});
            }
    } else if (m_FadeOutDuration > 0 && remaining <= m_FadeOutDuration) {
        // Taking the smaller value keeps the fade from brightening an overlay that is already
        // dimmer than the time left suggests.
        const float target = std::min(m_Overlay->alpha(), remaining / m_FadeOutDuration);
        // Closes part of the gap each frame: with 0.02 seconds per frame the step is 0.2, so an
        // opacity of 1 with a target of 0.5 becomes 0.9. From 0.1 seconds per frame upwards it
        // reaches the target at once. The opacity trails the target, and EndEffect clears what is
        // left.
        const float step = std::clamp(Engine::Time::deltaTime() * 10, 0.0f, 1.0f);
        m_Overlay->SetAlpha(m_Overlay->alpha() + (target - m_Overlay->alpha()) * step);
    }
}

}  // namespace Kelvo
