/*
 * Hands a lamp's flashing values to its material, which does the pulsing; no code here runs per
 * frame. When the rhythm is to change, ScheduleChange and ChangeFlashingFrequency take turns
 * through a delayed call, so each change books the next.
 */
#include "game/mission/props/FlashingLight.h"

#include "engine/core/Random.h"
#include "engine/render/MaterialProperties.h"
#include "engine/tween/Tween.h"
#include "engine/world/rendering/MeshRenderer.h"

namespace Kelvo {

KELVO_REGISTER(FlashingLight);

void FlashingLight::Describe(Engine::Type<FlashingLight>& type) {
    type.Name("Kelvo::FlashingLight")
        .Base<Engine::Component>()
        .Field("color", &FlashingLight::m_Color)
        .Field("flashingFrequency", &FlashingLight::m_FlashingFrequency)
        .Field("fading", &FlashingLight::m_Fading)
        .Field("changingFlashingFrequency", &FlashingLight::m_ChangingFlashingFrequency)
        .Field("flashingFrequencyRange", &FlashingLight::m_FlashingFrequencyRange)
        .Field("timerRange", &FlashingLight::m_TimerRange);
}

void FlashingLight::Start() {
    ApplyValues();
    if (m_ChangingFlashingFrequency) ScheduleChange();
}

void FlashingLight::ApplyValues() {
    // Looked up until one is found, then kept; with none the call changes nothing on screen.
    if (!m_MeshRenderer) m_MeshRenderer = GetComponent<Engine::MeshRenderer>();
    if (!m_MeshRenderer) return;
    // Drops every override on the renderer, also those set by other code, so only the four values
    // below remain.
    m_MeshRenderer->overrides().Clear();
    m_MeshRenderer->SetColor("_Color", m_Color);
    // The lamp's own light is its emission: that is what flashes.
    m_MeshRenderer->SetColor("_EmissionColor", m_Color);
    m_MeshRenderer->SetFloat("_FlashingFrequency", m_FlashingFrequency);
    m_MeshRenderer->SetFloat("_Fading", m_Fading);
}

void FlashingLight::ScheduleChange() {
    // Drawn anew for each change, so with the default range the changes come unevenly, 1 to 5
    // seconds apart.
    const float wait = Engine::Random::Shared().Range(m_TimerRange.x, m_TimerRange.y);
    Engine::Tween::DelayedCall(wait, [this] { ChangeFlashingFrequency(); }, this, false);
}

void FlashingLight::ChangeFlashingFrequency() {
    m_FlashingFrequency = Engine::Random::Shared().Range(m_FlashingFrequencyRange.x, m_FlashingFrequencyRange.y);
    ApplyValues();
    if (m_ChangingFlashingFrequency) ScheduleChange();
}

}  // namespace Kelvo
