/*
 * Fills one challenge line and plays the animation of a star being earned. Initialize sets the
 * star sprite and text, then derives the line's height from the text's preferred height, which
 * ChallengeTable later reads through size(). AnimateReceiveStar queues its tweens in m_TweenList,
 * and FinishAnimations kills them and hides the two overlay stars. Both Initialize and
 * AnimateReceiveStar call FinishAnimations first, so runs don't overlap.
 */
#include "game/modes/campaign/records/ChallengeGuiRecord.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/core/sound/SoundEntry.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/mission/challenges/Challenge.h"

namespace Kelvo {

KELVO_REGISTER(ChallengeGuiRecord);

namespace {
constexpr const char* kStar = "kelvo-menu-challenge-star";
constexpr const char* kStarEmpty = "kelvo-menu-challenge-star-empty";
}  // namespace

// A preferred height of 70 gives 76; 40 gives 46, raised to 58; 120 gives 126, cut to 110.
float ChallengeGuiRecord::RecordHeight(float preferredTextHeight) {
    return std::clamp(preferredTextHeight + kTextMargin, kMinHeight, kMaxHeight);
}

void ChallengeGuiRecord::Initialize(const Engine::Ref<Challenge>& challenge) {
    // A delayed call still pending from an earlier animation would otherwise put the full star on
    // the new challenge.
    FinishAnimations();
    if (m_Star) m_Star->SetSprite(challenge && challenge->completed() ? kStar : kStarEmpty);
    if (!m_Text) return;
    m_Text->SetText(challenge ? challenge->text() : std::string());
    const float height = RecordHeight(m_Text->preferredHeight());
    // The text box follows the clamped height, not the preferred one: a record of 110 leaves the
    // text 104.
    if (auto textRect = m_Text->gameObject().GetComponent<Engine::RectTransform>())
        textRect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, height - kTextMargin);
    if (m_RectTransform) m_RectTransform->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, height);
}

Engine::Vector2 ChallengeGuiRecord::size() const {
    return m_RectTransform ? m_RectTransform->size() : Engine::Vector2(0, 0);
}

void ChallengeGuiRecord::AnimateReceiveStar(float delay, float dur) {
    FinishAnimations();
    if (m_Star) m_Star->SetSprite(kStarEmpty);
    Engine::Ref<Engine::Image> star = m_Star;
    // With dur 0.05 and delay 1, the first overlay shrinks onto the star until 2 s, just when this
    // call swaps the sprite; the second grows from 1.5 s to 3 s.
    m_TweenList.push_back(Engine::Tween::DelayedCall(
        20 * dur + delay,
        [star] {
            if (star) star->SetSprite(kStar);
        },
        this, true));
    if (m_AnimateStar1) {
        m_AnimateStar1->transform().SetLocalScale({3, 3, 1});
        m_TweenList.push_back(Engine::UiTweens::Fade(*m_AnimateStar1, 1, 10 * dur).SetDelay(delay).SetUpdate(true));
        m_TweenList.push_back(Engine::UiTweens::ScaleTo(m_AnimateStar1->transform(), {1, 1, 1}, 20 * dur)
                                  .SetDelay(delay)
                                  .SetUpdate(true));
    }
    if (m_AnimateStar2) {
        m_AnimateStar2->transform().SetLocalScale({0.1f, 0.1f, 1});
        m_TweenList.push_back(Engine::UiTweens::Fade(*m_AnimateStar2, 1, 30 * dur)
                                  .SetEase(m_StarAnimationCurve)
                                  .SetDelay(10 * dur + delay)
                                  .SetUpdate(true));
        m_TweenList.push_back(Engine::UiTweens::ScaleTo(m_AnimateStar2->transform(), {3, 3, 1}, 30 * dur)
                                  .SetDelay(10 * dur + delay)
                                  .SetUpdate(true));
    }
}

void ChallengeGuiRecord::FinishAnimations() {
    for (Engine::Tween& tween : m_TweenList)
        if (tween) tween.Kill();
    m_TweenList.clear();
    if (m_AnimateStar1) m_AnimateStar1->SetAlpha(0);
    if (m_AnimateStar2) m_AnimateStar2->SetAlpha(0);
}

}  // namespace Kelvo
