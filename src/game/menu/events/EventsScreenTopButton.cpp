/*
 * Moves a tab button between two resting looks, either at once or with tweens on the plate, glow
 * and caption. Initialize stops whatever is running and then picks SetAtOnce or AnimateTo, both of
 * which read the same pair of looks. The tweens started here go through Keep into one list, which
 * lets Stop end them together before a new move, on disable and on destroy.
 */
#include "game/menu/events/EventsScreenTopButton.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/menu/presets/KelvoColors.h"

namespace Kelvo {

KELVO_REGISTER(EventsScreenTopButton);

namespace {
// The resting values that the jump and the animation share, so both end in the same place.
struct Look {
    float backgroundAlpha, glowAlpha, offsetY;
    bool azureText;
};
constexpr Look kHighlighted{1.f, 0.5f, EventsScreenTopButton::m_OffsetMiddleY, true};
constexpr Look kPlain{0.5f, 0.f, EventsScreenTopButton::m_OffsetBottomY, false};

Engine::Color TextColor(const Look& look) { return look.azureText ? KelvoColors::azure() : KelvoColors::whiteHalf(); }
}  // namespace

void EventsScreenTopButton::Describe(Engine::Type<EventsScreenTopButton>& type) {
    type.Name("Kelvo::EventsScreenTopButton")
        .Base<Tarnwick::Core::GUITabButton>()
        .Field("m_Background", &EventsScreenTopButton::m_Background)
        .Field("m_Glow", &EventsScreenTopButton::m_Glow)
        .Field("m_Text", &EventsScreenTopButton::m_Text);
}

void EventsScreenTopButton::Stop() {
    // Killing comes before clearing, since the list holds the handles needed to stop the tweens.
    // Finished ones stay listed until this runs.
    for (auto& tween : m_TweenList)
        if (tween.IsActive()) tween.Kill();
    m_TweenList.clear();
}

void EventsScreenTopButton::OnDisable() {
    Stop();
    GUITabButton::OnDisable();
}

void EventsScreenTopButton::OnDestroy() {
    Stop();
    GUITabButton::OnDestroy();
}

void EventsScreenTopButton::Keep(Engine::Tween tween) { m_TweenList.push_back(tween.SetUpdate(true)); }

void EventsScreenTopButton::Initialize(bool animate, bool isHighlighted, float duration) {
    GUITabButton::Initialize(animate, isHighlighted, duration);
    Stop();
    // A zero or negative duration takes the immediate path even when animation is asked for.
    if (animate && duration > 0)
        AnimateTo(isHighlighted, duration);
    else
        SetAtOnce(isHighlighted);
}

void EventsScreenTopButton::AnimateShow(float duration) {
    if (!m_Background) return;
    Stop();
    auto& rect = *m_Background->GetComponent<Engine::RectTransform>();
    const float half = duration * 0.5f;
    Keep(Engine::UiTweens::AnchoredY(rect, m_OffsetTopY, half).SetEase(Engine::Ease::OutSine));
    // The delay keeps the two legs from driving y together: with a duration of 0.4 the plate
    // reaches 10 at 0.2, then comes down to 6 at 0.4.
    Keep(Engine::UiTweens::AnchoredY(rect, m_OffsetMiddleY, half).SetEase(Engine::Ease::InSine).SetDelay(half));
}

void EventsScreenTopButton::SetAtOnce(bool isHighlighted) {
    const Look& look = isHighlighted ? kHighlighted : kPlain;
    if (m_Background) {
        auto& rect = *m_Background->GetComponent<Engine::RectTransform>();
        // Only y belongs to the look; x keeps its place in the row.
        rect.SetAnchoredPosition({rect.anchoredPosition().x, look.offsetY});
        m_Background->SetAlpha(look.backgroundAlpha);
    }
    if (m_Glow) m_Glow->SetAlpha(look.glowAlpha);
    if (m_Text) m_Text->SetColor(TextColor(look));
}

void EventsScreenTopButton::AnimateTo(bool isHighlighted, float duration) {
    const Look& look = isHighlighted ? kHighlighted : kPlain;
    const float half = duration * 0.5f;
    if (m_Background) {
        auto rect = m_Background->GetComponent<Engine::RectTransform>();
        // Up past its place, then settling onto it; a plain button sinks at once.
        if (isHighlighted) Keep(Engine::UiTweens::AnchoredY(*rect, m_OffsetTopY, half).SetEase(Engine::Ease::OutSine));
        // A plain button has no first leg, so it starts without delay and is down after half the
        // duration, while its fades take the whole of it.
        Keep(Engine::UiTweens::AnchoredY(*rect, look.offsetY, half)
                 .SetEase(Engine::Ease::InSine)
                 .SetDelay(isHighlighted ? half : 0.f));
        Keep(Engine::UiTweens::Fade(*m_Background, look.backgroundAlpha, duration));
    }
    if (m_Glow) Keep(Engine::UiTweens::Fade(*m_Glow, look.glowAlpha, duration));
    if (m_Text) Keep(Engine::UiTweens::ColorTo(*m_Text, TextColor(look), duration));
}

}  // namespace Kelvo
