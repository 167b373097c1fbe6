/*
 * Moves a content rect by tweening its two anchors, always a full width apart. Start sends it out
 * of view, and the end of that move calls the owner's set-up and then SlideIn, which brings it
 * back from the opposite side. Only Stop empties the swipe list, and it tells the halves apart by
 * counting entries, so the owner has to call it between slides.
 */
#include "game/modes/campaign/map/DistrictSlide.h"

#include <utility>

#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"
#include "game/modes/campaign/map/MapParts.h"

namespace Kelvo {

namespace {
constexpr float kShakeFlashes = 8, kShakePeriod = 1;
// Each half adds a fade and two anchor tweens; a slide that reached its second half has therefore
// left 6 entries.
constexpr size_t kHalfTweens = 3;
}  // namespace

void DistrictSlide::SetAnchors(float minX) {
    if (!m_Content) return;
    m_Content->SetAnchorMin({minX, 0});
    m_Content->SetAnchorMax({minX + 1, 1});
}

void DistrictSlide::Home() { SetAnchors(0); }

void DistrictSlide::Start(bool backwards, const Fade& fade, std::function<void()> setUp) {
    m_Sliding = true;
    const float outMin = backwards ? 1.0f : -1.0f;
    m_SwipeTweenList.push_back(fade(false));
    m_SwipeTweenList.push_back(MapParts::AnchorMinTo(m_Content, {outMin, 0}, kSeconds));
    auto leave = MapParts::AnchorMaxTo(m_Content, {outMin + 1, 1}, kSeconds);
    leave.OnComplete([this, backwards, fade, setUp = std::move(setUp)] {
        setUp();
        SlideIn(backwards, fade);
    });
    m_SwipeTweenList.push_back(leave);
}

void DistrictSlide::SlideIn(bool backwards, const Fade& fade) {
    SetAnchors(backwards ? -1.0f : 1.0f);
    m_SwipeTweenList.push_back(fade(true));
    m_SwipeTweenList.push_back(MapParts::AnchorMinTo(m_Content, {0, 0}, kSeconds));
    auto enter = MapParts::AnchorMaxTo(m_Content, {1, 1}, kSeconds);
    enter.OnComplete([this] { m_Sliding = false; });
    m_SwipeTweenList.push_back(enter);
}

bool DistrictSlide::Stop() {
    // Completing the leaving half starts the entering half, which appends to the list: walk it by index, so that
    // the entering half ends too. Only the leaving half's tweens left behind means the district was never set up.
    for (size_t i = 0; i < m_SwipeTweenList.size(); ++i) {
        // A copy, because completing it may append to the list and move its storage.
        Engine::Tween tween = m_SwipeTweenList[i];
        if (tween.IsActive() && !tween.IsComplete()) tween.Complete();
    }
    const size_t noted = m_SwipeTweenList.size();
    m_SwipeTweenList.clear();
    m_Sliding = false;
    return noted == kHalfTweens;
}

void DistrictSlide::StopShaking(bool backHome) {
    for (auto& tween : std::exchange(m_ShakeTweenList, {}))
        if (tween.IsActive() && !tween.IsComplete()) tween.Complete();
    if (backHome) Home();
}

void DistrictSlide::Shake(bool towardsNext) {
    // Going to the next district moves content left, so the anchors swing from 0 and 1 to -0.1 and
    // 0.9.
    const float offset = towardsNext ? -kShakeOffset : kShakeOffset;
    m_ShakeTweenList.push_back(MapParts::AnchorMinTo(m_Content, {offset, 0}, kShakeSeconds)
                                   .SetEase(Engine::Ease::Flash, kShakeFlashes, kShakePeriod));
    m_ShakeTweenList.push_back(MapParts::AnchorMaxTo(m_Content, {1 + offset, 1}, kShakeSeconds)
                                   .SetEase(Engine::Ease::Flash, kShakeFlashes, kShakePeriod));
}

}  // namespace Kelvo
