/*
 * Fills one row of a challenge list and plays a star being earned on it. Initialize sets the star
 * sprite and the text, then derives both the text's height and the row's from the text's preferred
 * height. AnimateReceiveStar lays a group of delayed tweens over that state and keeps them in
 * m_TweenList. FinishAnimations kills that list and hides the two overlay stars, and it runs
 * before each new fill or animation, so tweens from an earlier use can't write to the row.
 */
#include "game/modes/campaign/dialog/ChallengeGuiRecord.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/mission/challenges/Challenge.h"

namespace Kelvo {

KELVO_REGISTER(ChallengeGuiRecord);

void ChallengeGuiRecord::Describe(Engine::Type<ChallengeGuiRecord>& type) {
    type.Name("Kelvo::ChallengeGuiRecord")
        .Base<Engine::Component>()
        .Field("m_RectTransform", &ChallengeGuiRecord::m_RectTransform)
        .Field("m_Star", &ChallengeGuiRecord::m_Star)
        .Field("m_Text", &ChallengeGuiRecord::m_Text)
        .Field("m_AnimateStar1", &ChallengeGuiRecord::m_AnimateStar1)
        .Field("m_AnimateStar2", &ChallengeGuiRecord::m_AnimateStar2)
        .Field("m_StarAnimationCurve", &ChallengeGuiRecord::m_StarAnimationCurve);
}

// Adds 6 units of padding, then clamps to 58..110: a text of 40 gives 46 and so 58, one of 80
// gives 86, one of 120 gives 126 and so 110.
float ChallengeGuiRecord::HeightFor(float textHeight) { return std::clamp(textHeight + 6, kMinHeight, kMaxHeight); }

void ChallengeGuiRecord::Initialize(Engine::Ref<Challenge> challenge) {
    FinishAnimations();
    // A null challenge counts as not completed, so a spare row shows the empty star and, below, an
    // empty text.
    if (m_Star) m_Star->SetSprite(challenge && challenge->completed() ? kStar : kEmptyStar);
    if (!m_Text) return;
    m_Text->SetText(challenge ? challenge->text() : std::string());
    const float height = HeightFor(m_Text->preferredHeight());
    Engine::RectTransform& text = *Engine::RectTransform::Of(m_Text->gameObject());
    // Takes the padding off again after the clamp, so a row held at 58 gives its text 52, not the
    // smaller preferred height.
    text.SetSizeDelta(Engine::Vector2(text.sizeDelta().x, height - 6));
    if (m_RectTransform) m_RectTransform->SetSizeDelta(Engine::Vector2(m_RectTransform->sizeDelta().x, height));
}

Engine::Vector2 ChallengeGuiRecord::size() const {
    return m_RectTransform ? m_RectTransform->size() : Engine::Vector2(0, 0);
}

// `dur` is the length of one animation step, not the whole: with delay 0.5 and dur 0.02 the first
// overlay shrinks from 0.5 to 0.9, and the second grows from 0.7 to 1.3.
void ChallengeGuiRecord::AnimateReceiveStar(float delay, float dur) {
    FinishAnimations();
    if (m_Star) m_Star->SetSprite(kEmptyStar);
    if (m_AnimateStar1) m_AnimateStar1->transform().SetLocalScale(Engine::Vector3(3, 3, 1));
    if (m_AnimateStar2) m_AnimateStar2->transform().SetLocalScale(Engine::Vector3(0.1f, 0.1f, 1));
    // Falls at the moment the first overlay reaches scale 1, so the filled sprite appears just as
    // that star lands on it.
    m_TweenList.push_back(Engine::Tween::DelayedCall(
        20 * dur + delay,
        [this] {
            if (m_Star) m_Star->SetSprite(kStar);
        },
        this));
    if (m_AnimateStar1) {
        m_TweenList.push_back(Engine::UiTweens::Fade(*m_AnimateStar1, 1, 10 * dur).SetDelay(delay).SetUpdate(true));
        m_TweenList.push_back(Engine::UiTweens::ScaleTo(m_AnimateStar1->transform(), Engine::Vector3(1, 1, 1), 20 * dur)
                                  .SetDelay(delay)
                                  .SetUpdate(true));
    }
    if (m_AnimateStar2) {
        m_TweenList.push_back(Engine::UiTweens::Fade(*m_AnimateStar2, 1, 30 * dur)
                                  .SetDelay(10 * dur + delay)
                                  .SetEase(m_StarAnimationCurve)
                                  .SetUpdate(true));
        m_TweenList.push_back(Engine::UiTweens::ScaleTo(m_AnimateStar2->transform(), Engine::Vector3(3, 3, 1), 30 * dur)
                                  .SetDelay(10 * dur + delay)
                                  .SetUpdate(true));
    }
}

void ChallengeGuiRecord::FinishAnimations() {
    for (Engine::Tween& tween : m_TweenList) tween.Kill();
    // Dropping the killed handles keeps the list to the current animation's tweens.
    m_TweenList.clear();
    if (m_AnimateStar1) m_AnimateStar1->SetAlpha(0);
    if (m_AnimateStar2) m_AnimateStar2->SetAlpha(0);
}

}  // namespace Kelvo
