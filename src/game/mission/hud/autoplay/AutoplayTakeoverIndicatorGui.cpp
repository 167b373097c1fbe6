/*
 * Plays a short banner each time control passes between the player and auto-play. The event
 * handler finishes whatever still runs, sets the text, colour and starting pose, and then
 * RunBanner starts the bar, the text and the fade side by side. A change of the auto-play state
 * cuts the banner short. FirstInitialize must come before the first event, since it looks up the
 * two rect transforms that the pose and the tweens work on.
 */
#include "game/mission/hud/autoplay/AutoplayTakeoverIndicatorGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/mission/player/AutoPlay.h"

namespace Kelvo {

KELVO_REGISTER(AutoplayTakeoverIndicatorGui);

namespace {
/// Where the text starts its slide: off the right edge when the player takes over, off the left when auto-play does.
constexpr float kTextStartX = 2000;
constexpr float kBarSeconds = 0.25f;
// Counted from the start of the banner, like the other tweens, so it has to stay longer than
// kTextSeconds for the text to arrive before the fade begins.
constexpr float kFadeDelay = 1;
constexpr float kFadeSeconds = 0.25f;
constexpr float kTextSeconds = 0.4f;
}  // namespace

void AutoplayTakeoverIndicatorGui::Describe(Engine::Type<AutoplayTakeoverIndicatorGui>& type) {
    type.Name("Kelvo::AutoplayTakeoverIndicatorGui")
        .Base<Engine::Component>()
        .Field("m_CanvasGroup", &AutoplayTakeoverIndicatorGui::m_CanvasGroup)
        .Field("m_MiddleImage", &AutoplayTakeoverIndicatorGui::m_MiddleImage)
        .Field("m_Text", &AutoplayTakeoverIndicatorGui::m_Text)
        .Field("m_EasingCurve", &AutoplayTakeoverIndicatorGui::m_EasingCurve);
}

void AutoplayTakeoverIndicatorGui::Construct(
    Engine::Ref<AutoPlay> autoPlay, Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
    m_Autoplay = std::move(autoPlay);
    m_Localize = std::move(localization.value);
}

void AutoplayTakeoverIndicatorGui::FirstInitialize() {
    if (m_Text) m_AnimatedText = Engine::RectTransform::Of(m_Text->gameObject());
    if (m_MiddleImage) m_AnimatedImage = Engine::RectTransform::Of(m_MiddleImage->gameObject());
}

void AutoplayTakeoverIndicatorGui::Initialize() {
    // Puts back the last banner text, which is empty until the first change of control; this
    // happens even when the events are already connected.
    if (m_Text) m_Text->SetText(m_TextContent);
    if (m_ConnectedEvents || !m_Autoplay) return;
    m_Autoplay->PlayerAssumedTempControl.Add(this, &AutoplayTakeoverIndicatorGui::OnPlayerAssumedTempControl);
    m_Autoplay->AutoPlayStateChange.Add(this, &AutoplayTakeoverIndicatorGui::OnAutoPlayStateChange);
    m_ConnectedEvents = true;
}

void AutoplayTakeoverIndicatorGui::BeforeHide() {
    if (!m_ConnectedEvents) return;
    if (m_Autoplay) {
        m_Autoplay->PlayerAssumedTempControl.Remove(this, &AutoplayTakeoverIndicatorGui::OnPlayerAssumedTempControl);
        m_Autoplay->AutoPlayStateChange.Remove(this, &AutoplayTakeoverIndicatorGui::OnAutoPlayStateChange);
    }
    m_ConnectedEvents = false;
}

void AutoplayTakeoverIndicatorGui::OnPlayerAssumedTempControl(bool state) {
    // Must come before the pose is set: tweens left from the last banner would otherwise write
    // over the new position, scale and alpha.
    FinishAnimations();
    const char* id = state ? "ID_YouAreInControl" : "ID_AutoplayInControl";
    m_TextContent = m_Localize ? m_Localize->Localize(id) : id;
    if (m_Text) m_Text->SetText(m_TextContent);
    // A takeover starts the text at x 2000 and a return to auto-play at -2000; RunBanner slides
    // both to 0.
    if (m_AnimatedText)
        m_AnimatedText->SetAnchoredPosition({state ? kTextStartX : -kTextStartX, m_AnimatedText->anchoredPosition().y});
    if (m_AnimatedImage) {
        // Only the y scale is flattened to 0, from where RunBanner opens the bar to 1; x and z
        // keep their values.
        const Engine::Vector3 scale = m_AnimatedImage->transform().localScale();
        m_AnimatedImage->transform().SetLocalScale({scale.x, 0, scale.z});
    }
    if (m_MiddleImage) m_MiddleImage->SetColor(state ? KelvoColors::white() : KelvoColors::green());
    if (!state && m_CanvasGroup) m_CanvasGroup->SetAlpha(1);
    RunBanner();
}

void AutoplayTakeoverIndicatorGui::OnAutoPlayStateChange(bool /*on*/) { FinishAnimations(); }

// All three tweens start together: the bar is open at 0.25 seconds, the text is in place at 0.4,
// and the fade runs from 1 to 1.25 seconds.
void AutoplayTakeoverIndicatorGui::RunBanner() {
    if (m_CanvasGroup) {
        m_CanvasGroup->SetAlpha(1);
        m_CanvasTween = Engine::UiTweens::Fade(*m_CanvasGroup, 0, kFadeSeconds).SetDelay(kFadeDelay);
    }
    if (m_AnimatedImage) {
        const Engine::Vector3 scale = m_AnimatedImage->transform().localScale();
        m_ImageTween = Engine::UiTweens::ScaleTo(m_AnimatedImage->transform(), {scale.x, 1, scale.z}, kBarSeconds);
    }
    if (m_AnimatedText) {
        m_TextTween = Engine::UiTweens::AnchoredX(*m_AnimatedText, 0, kTextSeconds);
        // A curve without keys is passed over, leaving the tween with its own default easing.
        if (m_EasingCurve.length() > 0) m_TextTween.SetEase(m_EasingCurve);
    }
}

// Completing the canvas fade takes the alpha to 0, so an interrupted banner disappears at once
// instead of stopping half visible.
void AutoplayTakeoverIndicatorGui::FinishAnimations() {
    for (auto* tween : {&m_ImageTween, &m_TextTween, &m_CanvasTween})
        if (tween->IsActive() && !tween->IsComplete()) tween->Complete();
}

}  // namespace Kelvo
