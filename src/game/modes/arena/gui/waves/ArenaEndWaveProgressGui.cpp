/*
 * Plays the advance along the waves, one stretch of kStretch waves between two checkpoints at a
 * time. Animate waits and hands over to AnimateWave, which resets the bar and slides it in; Fill
 * then fills it and, while waves remain, slides it out and calls AnimateWave for the next stretch.
 * The tweens started here are kept in m_TweenList so that StopTweenAnimations can end the chain at
 * any stage. SetEndState skips the motion and draws the result at once.
 */
#include "game/modes/arena/gui/waves/ArenaEndWaveProgressGui.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/modes/arena/gui/waves/ArenaWaveCheckPointRecordGui.h"
#include "game/modes/arena/gui/waves/ArenaWaveRecordGui.h"

namespace Kelvo {

KELVO_REGISTER(ArenaEndWaveProgressGui);

namespace {
// Where the bar waits off screen while one stretch leaves and the next comes in, in the bar's layout units.
constexpr float kOffRight = 2000, kOffLeft = -2000;
}  // namespace

void ArenaEndWaveProgressGui::Describe(Engine::Type<ArenaEndWaveProgressGui>& type) {
    using R = ArenaEndWaveProgressGui;
    type.Name("Kelvo::ArenaEndWaveProgressGui")
        .Base<Engine::Component>()
        .Field("m_RectTransform", &R::m_RectTransform)
        .Field("m_ProgressBar", &R::m_ProgressBar)
        .Field("m_LeftCheckpoint", &R::m_LeftCheckpoint)
        .Field("m_RightCheckpoint", &R::m_RightCheckpoint)
        .Field("m_WavePoints", &R::m_WavePoints);
}

void ArenaEndWaveProgressGui::Initialize(int32_t startWave) {
    m_CurrentLeftWave = startWave;
    ShowFill(0);
    if (m_LeftCheckpoint) m_LeftCheckpoint->Initialize(startWave);
    for (const auto& point : m_WavePoints)
        if (point) point->Initialize(false);
    if (m_RightCheckpoint) m_RightCheckpoint->Initialize(startWave + kStretch);
}

// With a kStretch of 5, seven waves take 20 + 84 + 50 = 154 dur after the delay. The 20 is the
// slide in and its pause, 12 a wave is Fill's 60 for a whole stretch, and 50 is the change of
// stretch: 20 wait, 10 out, 10 in, 10 pause. Those times and this sum must change together.
float ArenaEndWaveProgressGui::AnimationLength(int32_t leftWave, int32_t endWave, float dur, float delay) {
    const int32_t d = endWave - leftWave;
    return delay + 20 * dur + 12 * dur * static_cast<float>(d) + 50 * dur * static_cast<float>(d / kStretch);
}

float ArenaEndWaveProgressGui::Animate(int32_t endWave, float dur, float delay) {
    // The run starts at the left wave last set, so Initialize or SetEndState must come first.
    const int32_t start = m_CurrentLeftWave;
    m_TweenList.push_back(
        Engine::Tween::DelayedCall(delay, [this, start, endWave, dur] { AnimateWave(start, endWave, dur); }, this));
    return AnimationLength(start, endWave, dur, delay);
}

void ArenaEndWaveProgressGui::AnimateWave(int32_t start, int32_t end, float dur) {
    Initialize(start);
    // From 10 to 17 with stretches of 5, the first round ends at 15 with a full bar, the second at
    // 17 with 0.4.
    const int32_t segmentEnd = std::min(end, start + kStretch);
    const float fill =
        std::clamp(static_cast<float>(std::clamp(segmentEnd - start, 0, kStretch)) / kStretch, 0.0f, 1.0f);
    if (!m_RectTransform) return Fill(start, end, segmentEnd, fill, dur);
    m_TweenList.push_back(Engine::UiTweens::AnchoredX(*m_RectTransform, 0, 10 * dur).OnComplete([=, this] {
        m_TweenList.push_back(
            Engine::Tween::DelayedCall(10 * dur, [=, this] { Fill(start, end, segmentEnd, fill, dur); }, this));
    }));
}

void ArenaEndWaveProgressGui::Fill(int32_t start, int32_t end, int32_t segmentEnd, float fill, float dur) {
    if (m_LeftCheckpoint) m_LeftCheckpoint->AnimateFinish(10 * dur, 0);
    auto value = std::make_shared<float>(0.0f);
    auto tween = Engine::Tween::To(
        this, [value] { return *value; },
        [this, value](float v) {
            *value = v;
            ShowFill(v);
        },
        fill, 60 * dur * fill);
    m_TweenList.push_back(tween.OnComplete([=, this] {
        // Sets the exact end value, so that rounding in the last tween step cannot leave a point
        // unlit.
        ShowFill(fill);
        if (end >= start + kStretch && m_RightCheckpoint) m_RightCheckpoint->AnimateFinish(10 * dur, 0);
        if (segmentEnd >= end || !m_RectTransform) return;
        auto slideOut = Engine::UiTweens::AnchoredX(*m_RectTransform, kOffRight, 10 * dur).SetDelay(20 * dur);
        m_TweenList.push_back(slideOut.OnComplete([=, this] {
            // The jump to the other side happens off screen; the next stretch then comes in from
            // the left.
            SetX(kOffLeft);
            AnimateWave(segmentEnd, end, dur);
        }));
    }));
}

void ArenaEndWaveProgressGui::ShowFill(float fill) {
    if (m_ProgressBar) m_ProgressBar->SetFillAmount(fill);
    for (size_t i = 0; i < m_WavePoints.size(); ++i) {
        const auto& point = m_WavePoints[i];
        // Points are only switched on here: with a kStretch of 5 the first lights at 0.2, the
        // second at 0.4. Initialize clears them for the next stretch.
        if (point && !point->isCompleted() && fill >= static_cast<float>(i + 1) / kStretch) point->Initialize(true);
    }
}

void ArenaEndWaveProgressGui::SetX(float x) {
    if (m_RectTransform) m_RectTransform->SetAnchoredPosition({x, m_RectTransform->anchoredPosition().y});
}

void ArenaEndWaveProgressGui::SetEndState(int32_t reachedWave) {
    StopTweenAnimations();
    // Wave 17 with stretches of 5 gives k = 2 and left = 15: the bar at 0.4 and two points lit.
    // Wave 15 gives an empty bar that starts at 15.
    const int32_t k = std::max(0, reachedWave % kStretch);
    const int32_t left = reachedWave - k;
    m_CurrentLeftWave = left;
    SetX(0);
    if (m_ProgressBar) m_ProgressBar->SetFillAmount(static_cast<float>(k) / kStretch);
    if (m_LeftCheckpoint) {
        m_LeftCheckpoint->Initialize(left);
        if (k >= 1) m_LeftCheckpoint->SetFinished();
    }
    for (size_t i = 0; i < m_WavePoints.size(); ++i)
        if (m_WavePoints[i]) m_WavePoints[i]->Initialize(static_cast<int32_t>(i) < k);
    if (m_RightCheckpoint) m_RightCheckpoint->Initialize(left + kStretch);
}

void ArenaEndWaveProgressGui::StopTweenAnimations() {
    // The checkpoints are stopped through their own method, as their animations are not in
    // m_TweenList.
    if (m_LeftCheckpoint) m_LeftCheckpoint->StopTweenAnimations();
    if (m_RightCheckpoint) m_RightCheckpoint->StopTweenAnimations();
    for (auto& tween : m_TweenList) tween.Kill();
    m_TweenList.clear();
}

}  // namespace Kelvo
