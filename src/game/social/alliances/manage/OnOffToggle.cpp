/*
 * Draws a two-state switch from a getter and reports taps through a setter, keeping no on/off
 * value of its own. Initialize supplies both functions, connects the button once and draws without
 * motion. OnClick calls the setter and then has Draw read the getter again. BeforeHide disconnects
 * the button and stops the tweens, so Initialize is needed before the switch works again.
 */
#include "game/social/alliances/manage/OnOffToggle.h"

#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace Kelvo {

KELVO_REGISTER(OnOffToggle);
KELVO_REGISTER(OnOffToggleWithUpdate);

namespace {
constexpr float kSlideSeconds = 0.2f;
constexpr float kOffAlpha = 0.5f;
}  // namespace

void OnOffToggle::Describe(Engine::Type<OnOffToggle>& type) {
    type.Name("Kelvo::OnOffToggle")
        .Base<Engine::Component>()
        .Field("m_OnOffButton", &OnOffToggle::m_OnOffButton)
        .Field("m_OnText", &OnOffToggle::m_OnText)
        .Field("m_OffText", &OnOffToggle::m_OffText)
        .Field("m_OnOffSlideImage", &OnOffToggle::m_OnOffSlideImage)
        .Field("m_PositionX", &OnOffToggle::m_PositionX);
}

void OnOffToggleWithUpdate::Describe(Engine::Type<OnOffToggleWithUpdate>& type) {
    type.Name("Kelvo::OnOffToggleWithUpdate").Base<OnOffToggle>();
}

void OnOffToggle::Initialize(GetBool getBool, SetBool setBool) {
    m_GetBool = std::move(getBool);
    m_SetBool = std::move(setBool);
    // Initialize may be called again to replace the functions; the flag keeps the click handler
    // from being added twice, which would flip the setting back on a single tap.
    if (!m_Connected) {
        m_OnOffButton->onClick.Add(this, &OnOffToggle::OnClick);
        m_Connected = true;
    }
    Draw(false);
}

void OnOffToggle::OnClick() {
    if (!m_GetBool || !m_SetBool) return;
    // Copies: the setter may hide the owner, and with it this switch's callbacks.
    const auto getBool = m_GetBool;
    const auto setBool = m_SetBool;
    setBool(!getBool());
    Draw(true);
}

void OnOffToggle::Draw(bool animate) {
    // Tweens of an earlier tap would go on pulling the same image and text towards the old state,
    // so they end before new targets are set.
    m_Tweens.KillAll();
    const bool on = m_GetBool && m_GetBool();
    const float slideAlpha = on ? 1.0f : kOffAlpha;
    const float onAlpha = on ? 1.0f : 0.0f;
    // The two positions mirror each other around zero: with m_PositionX at 100 the slide rests at
    // 100 when on and at -100 when off, its y unchanged.
    const float x = on ? m_PositionX : -m_PositionX;
    m_OffText->SetAlpha(1.0f);
    auto& slide = m_OnOffSlideImage->rectTransform();
    if (!animate) {
        m_OnOffSlideImage->SetAlpha(slideAlpha);
        m_OnText->SetAlpha(onAlpha);
        slide.SetAnchoredPosition({x, slide.anchoredPosition().y});
        return;
    }
    m_Tweens.Keep(Engine::UiTweens::Fade(*m_OnOffSlideImage, slideAlpha, kSlideSeconds));
    m_Tweens.Keep(Engine::UiTweens::Fade(*m_OnText, onAlpha, kSlideSeconds));
    m_Tweens.Keep(Engine::UiTweens::AnchoredX(slide, x, kSlideSeconds));
}

void OnOffToggle::BeforeHide() {
    // The exchange clears the flag as it reads it, so the call from OnDestroy after an earlier
    // hide removes nothing twice.
    if (std::exchange(m_Connected, false)) m_OnOffButton->onClick.RemoveAll(this);
    m_SetBool = nullptr;
    m_Tweens.KillAll();
}

void OnOffToggle::OnDestroy() {
    BeforeHide();
    Engine::Component::OnDestroy();
}

}  // namespace Kelvo
