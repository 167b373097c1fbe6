/*
 * Plays the burst of one broken heart as a chain of tweens. Animate hides and shrinks the record,
 * then books two delayed calls: Pop shows it and grows it to full size, and Split grows the count,
 * flares the glow and sends the halves apart. The delayed calls and the tweens they start are kept
 * in m_Tweens, so StopAnimations can end the burst at whatever point it has reached.
 */
#include "game/modes/titans/gui/BrokenHeartGuiRecord.h"

#include <algorithm>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/formatting/NumberFormatting.h"

namespace Kelvo {

KELVO_REGISTER(BrokenHeartGuiRecord);

namespace {
/// The frames of the pop, before the heart splits.
constexpr float kPopFrames = 20;
constexpr float kRecordScale = 0.25f;
}  // namespace

void BrokenHeartGuiRecord::Describe(Engine::Type<BrokenHeartGuiRecord>& type) {
    using R = BrokenHeartGuiRecord;
    type.Name("Kelvo::BrokenHeartGuiRecord")
        .Base<Engine::Component>()
        .Field("m_CanvasGroup", &R::m_CanvasGroup)
        .Field("m_Left", &R::m_Left)
        .Field("m_Right", &R::m_Right)
        .Field("m_Glow", &R::m_Glow)
        .Field("m_Count", &R::m_Count);
}

void BrokenHeartGuiRecord::Animate(int32_t heartsNumber, float delay, float animationTime, float frameTime) {
    StopAnimations();
    if (!m_CanvasGroup || !m_Left || !m_Right || !m_Glow || !m_Count) return;
    m_CanvasGroup->SetAlpha(0);
    transform().SetLocalScale({kRecordScale, kRecordScale, 1});
    m_Count->transform().SetLocalScale({0, 0, 1});
    m_Count->SetText(Tarnwick::Core::NumberFormatting::Format(heartsNumber));
    // The split gets what the pop leaves of the time: 36 frames in all give 36 - 20 = 16. A time
    // of 20 frames or less still leaves one frame, not zero or a negative duration.
    const float split = std::max(animationTime - kPopFrames * frameTime, frameTime);
    m_Tweens.push_back(Engine::Tween::DelayedCall(delay, [this, frameTime] { Pop(frameTime); }, this));
    m_Tweens.push_back(
        Engine::Tween::DelayedCall(delay + kPopFrames * frameTime, [this, split] { Split(split); }, this));
}

void BrokenHeartGuiRecord::Pop(float frameTime) {
    const float pop = kPopFrames * frameTime;
    m_CanvasGroup->SetAlpha(1);
    m_Tweens.push_back(
        Engine::UiTweens::ScaleTo(transform(), {1, 1, 1}, pop).SetEase(Engine::Ease::OutBack).SetUpdate(true));
}

void BrokenHeartGuiRecord::Split(float duration) {
    m_Tweens.push_back(Engine::UiTweens::ScaleTo(m_Count->transform(), {1, 1, 1}, duration)
                           .SetEase(Engine::Ease::OutBack)
                           .SetUpdate(true));
    m_Glow->SetAlpha(0);
    m_Glow->transform().SetLocalScale({1, 1, 1});
    m_Tweens.push_back(Engine::UiTweens::Fade(*m_Glow, 1, duration).SetEase(Engine::Ease::OutQuad).SetUpdate(true));
    m_Tweens.push_back(Engine::UiTweens::ScaleTo(m_Glow->transform(), {0, 0, 1}, duration)
                           .SetEase(Engine::Ease::InQuad)
                           .SetUpdate(true));
    // `to` is an end position, not a distance: the left half goes from -55 to -250 and so travels
    // 195.
    const auto fly = [this, duration](Engine::Image& half, Engine::Vector2 start, float to) {
        const auto rect = half.gameObject().GetComponent<Engine::RectTransform>();
        if (!rect) return;
        rect->SetAnchoredPosition(start);
        half.SetAlpha(1);
        m_Tweens.push_back(
            Engine::UiTweens::AnchoredX(*rect, to, duration).SetEase(Engine::Ease::OutCubic).SetUpdate(true));
        m_Tweens.push_back(Engine::UiTweens::Fade(half, 0, duration).SetEase(Engine::Ease::InQuad).SetUpdate(true));
    };
    fly(*m_Left, {-55, 0}, -kSplit);
    fly(*m_Right, {56, -2}, kSplit);
}

void BrokenHeartGuiRecord::StopAnimations() {
    // The member is emptied first, so a second call finds nothing to kill. The delayed calls must
    // die too: they hold `this` and would start a Pop or Split on a record already given back.
    for (auto& tween : std::exchange(m_Tweens, {}))
        if (tween.IsActive()) tween.Kill();
}

}  // namespace Kelvo
