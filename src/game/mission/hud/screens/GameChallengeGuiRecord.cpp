/*
 * Fills one row with a challenge's text and its star, and fits the row's height to that text. Two
 * star images share the state through opposite alphas: Initialize sets them at once, while Animate
 * fades them over time. Its tweens are held in m_TweenList, so a new animation or StopTween can
 * end them.
 */
#include "game/mission/hud/screens/GameChallengeGuiRecord.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/mission/challenges/Challenge.h"

namespace Kelvo {

KELVO_REGISTER(GameChallengeGuiRecord);

void GameChallengeGuiRecord::Describe(Engine::Type<GameChallengeGuiRecord>& type) {
    type.Name("Kelvo::GameChallengeGuiRecord")
        .Base<Engine::Component>()
        .Field("m_RectTransform", &GameChallengeGuiRecord::m_RectTransform)
        .Field("m_EmptyStar", &GameChallengeGuiRecord::m_EmptyStar)
        .Field("m_FullStar", &GameChallengeGuiRecord::m_FullStar)
        .Field("m_Text", &GameChallengeGuiRecord::m_Text)
        .Field("m_ScaleCurve", &GameChallengeGuiRecord::m_ScaleCurve);
}

// The margin counts inside the clamp, and Initialize takes it off again for the text box, which
// therefore never exceeds kMaxHeight - kTextMargin, however long the text.
float GameChallengeGuiRecord::RowHeight(float preferredTextHeight) {
    return std::clamp(preferredTextHeight + kTextMargin, kMinHeight, kMaxHeight);
}

Engine::Vector2 GameChallengeGuiRecord::size() const {
    return m_RectTransform ? m_RectTransform->size() : Engine::Vector2(0);
}

// A null challenge leaves the row as it was.
void GameChallengeGuiRecord::Initialize(const Engine::Ref<Challenge>& challenge) {
    if (!challenge) return;
    const float success = challenge->isSuccess() ? 1.0f : 0.0f;
    if (m_EmptyStar) m_EmptyStar->SetAlpha(1 - success);
    if (m_FullStar) m_FullStar->SetAlpha(success);
    if (!m_Text) return;
    // The text has to be set before preferredHeight is read, or the row would be sized for the
    // previous text.
    m_Text->SetText(challenge->text());
    const float height = RowHeight(m_Text->preferredHeight());
    if (auto textRect = Engine::RectTransform::Of(m_Text->gameObject()))
        textRect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, height - kTextMargin);
    if (m_RectTransform) m_RectTransform->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, height);
}

void GameChallengeGuiRecord::Animate(bool gain, float duration) {
    // Old tweens go first, so that two of them never pull the same star's alpha in different
    // directions.
    StopTween();
    if (!m_EmptyStar || !m_FullStar) return;
    m_TweenList.push_back(Engine::UiTweens::Fade(*m_EmptyStar, gain ? 0.0f : 1.0f, duration).SetUpdate(true));
    m_TweenList.push_back(Engine::UiTweens::Fade(*m_FullStar, gain ? 1.0f : 0.0f, duration).SetUpdate(true));
    if (!gain) return;
    // Only a gain grows the star, from almost nothing to full size; a loss has returned above and
    // fades it at its current scale.
    m_FullStar->transform().SetLocalScale({0.001f, 0.001f, 1});
    m_TweenList.push_back(
        Engine::UiTweens::ScaleTo(m_FullStar->transform(), {1, 1, 1}, duration).SetEase(m_ScaleCurve).SetUpdate(true));
}

void GameChallengeGuiRecord::StopTween() {
    for (auto& tween : m_TweenList) tween.Kill();
    m_TweenList.clear();
}

}  // namespace Kelvo
