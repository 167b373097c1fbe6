/*
 * Switches immortality on and off for a target and its bubble, and plays the matching colour and
 * size effects. Activate and RefreshBubble turn protection on at once, while the colours catch up
 * over later frames; BreakBubble turns it off and plays the collapse. The effects are routines
 * that write to one shared renderer, so running ones are stopped before new ones start. Initialize
 * has to come first, as it supplies the target to protect.
 */
#include "game/mission/enemies/shields/ProtectionBubble.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/world/rendering/MeshRenderer.h"
#include "framework/core/sound/SoundsManager.h"
#include "game/mission/enemies/DestroyableObject.h"

namespace Kelvo {

KELVO_REGISTER(ProtectionBubble);

namespace {
const Engine::Color kBlack{0, 0, 0, 1};
}

void ProtectionBubble::Describe(Engine::Type<ProtectionBubble>& type) {
    type.Name("Kelvo::ProtectionBubble")
        .Base<Engine::Component>()
        .Field("m_ProtectiveBubbleHolder", &ProtectionBubble::m_ProtectiveBubbleHolder)
        .Field("bubbleRenderer", &ProtectionBubble::m_BubbleRenderer)
        .Field("destroyableObject", &ProtectionBubble::m_DestroyableObject)
        .Field("startColor", &ProtectionBubble::m_StartColor)
        .Field("startGlowColor", &ProtectionBubble::m_StartGlowColor)
        .Field("rechargeSound", &ProtectionBubble::m_RechargeSoundEntry);
}

void ProtectionBubble::Initialize(Engine::Ref<DestroyableObject> protectedTarget, float radius) {
    m_ProtectedTarget = std::move(protectedTarget);
    // Without a holder the target is still stored, so protection works with nothing placed or
    // coloured.
    if (!m_ProtectiveBubbleHolder) return;
    if (m_ProtectedTarget) m_ProtectiveBubbleHolder->SetParent(&m_ProtectedTarget->transform(), false);
    m_ProtectiveBubbleHolder->SetLocalScale(Engine::Vector3(radius));
    // The lift grows with the size: a radius of 3 raises the centre by 0.99.
    m_ProtectiveBubbleHolder->SetLocalPosition(Engine::Vector3(0, 0.33f * radius, 0));
    SetColours(m_StartColor, m_StartGlowColor);
    m_ProtectiveBubbleHolder->gameObject().SetTag("Shield");
}

void ProtectionBubble::Activate() {
    ProtectionOn();
    RestartEffects();
    // Black for half a second, then 2.5 seconds of fading, so the full colours stand 3 seconds
    // after protection began.
    StartRoutine(FadeColours(kBlack, kBlack, m_StartColor, m_StartGlowColor, 0.5f, 2.5f));
}

void ProtectionBubble::Deactivate() { ProtectionOff(); }

void ProtectionBubble::RefreshBubble(float fadeInDuration) {
    if (m_Sounds && m_RechargeSoundEntry && m_ProtectiveBubbleHolder)
        m_Sounds->PlayEffect(m_ProtectiveBubbleHolder->position(), m_RechargeSoundEntry, 0, false);
    // Also undoes the swelling that BreakBubble leaves on the sphere, which would otherwise come
    // back at three times its size.
    RestartEffects();
    StartRoutine(FadeColours(kBlack, kBlack, m_StartColor, m_StartGlowColor, 0, fadeInDuration));
    ProtectionOn();
}

void ProtectionBubble::BreakBubble(float /*fadeOutDuration*/) {
    ProtectionOff();
    // Stops a fade-in still under way, which would fight the fade-out over the same colours. The
    // scale is left alone, so Swell grows from the present size.
    StopAllRoutines();
    StartRoutine(FadeColours(m_StartColor, m_StartGlowColor, kBlack, kBlack, 0, 0.2f));
    StartRoutine(Swell(3, 0.3f));
}

void ProtectionBubble::killsNeeded(int value) {
    if (value == m_KillsNeeded) return;
    // Stored before the event is raised, so a listener that reads killsNeeded() gets the new
    // count. Setting an equal value raises nothing.
    m_KillsNeeded = value;
    KillsNeededUpdated.Raise(value);
}

void ProtectionBubble::ProtectionOn() {
    if (m_DestroyableObject) {
        // Makes up for the hit points that ProtectionOff takes away.
        m_DestroyableObject->Refill(1);
        m_DestroyableObject->isImmortal(true);
    }
    if (m_ProtectedTarget) m_ProtectedTarget->isImmortal(true);
}

void ProtectionBubble::ProtectionOff() {
    if (m_ProtectedTarget) m_ProtectedTarget->isImmortal(false);
    if (!m_DestroyableObject) return;
    // Immortality has to end before the hit below, which is meant to take all the remaining
    // points: with 120 left, the hit is 120.
    m_DestroyableObject->isImmortal(false);
    // Its own hit points go in one hit, so that those who watch it hear it die.
    DamageInfo hit;
    hit.damageAmount = m_DestroyableObject->actualHP();
    hit.hitPosition = m_DestroyableObject->transform().position();
    hit.type = DamageInfo::Common;
    m_DestroyableObject->DoDamage(hit);
}

void ProtectionBubble::RestartEffects() {
    StopAllRoutines();
    if (m_BubbleRenderer) m_BubbleRenderer->transform().SetLocalScale(Engine::Vector3(1));
}

void ProtectionBubble::SetColours(const Engine::Color& colour, const Engine::Color& glow) {
    if (!m_BubbleRenderer) return;
    m_BubbleRenderer->SetColor("_Color", colour);
    m_BubbleRenderer->SetColor("_GlowColor", glow);
}

// Colours are taken by value because the routine outlives the call that started it. The starting
// colours show during the delay too, and a duration of 0 skips the loop and its division and goes
// straight to the final colours.
Engine::Task<> ProtectionBubble::FadeColours(Engine::Color fromColour, Engine::Color fromGlow, Engine::Color toColour,
                                             Engine::Color toGlow, float delay, float duration) {
    SetColours(fromColour, fromGlow);
    if (delay > 0) co_await Engine::Wait::Seconds(delay);
    for (float elapsed = 0; elapsed < duration; elapsed += Engine::Time::deltaTime()) {
        const float t = elapsed / duration;
        SetColours(fromColour + (toColour - fromColour) * t, fromGlow + (toGlow - fromGlow) * t);
        co_await Engine::Wait::NextFrame();
    }
    // The loop ends with t still below 1, so the exact end colours are set here.
    SetColours(toColour, toGlow);
}

Engine::Task<> ProtectionBubble::Swell(float factor, float duration) {
    if (!m_BubbleRenderer) co_return;
    auto& sphere = m_BubbleRenderer->transform();
    const Engine::Vector3 from = sphere.localScale();
    for (float elapsed = 0; elapsed < duration; elapsed += Engine::Time::deltaTime()) {
        // With factor 3, halfway through the duration the scale is 1 + 2 * 0.5 = 2 times the
        // starting one.
        sphere.SetLocalScale(from * (1 + (factor - 1) * elapsed / duration));
        co_await Engine::Wait::NextFrame();
    }
    sphere.SetLocalScale(from * factor);
}

}  // namespace Kelvo
