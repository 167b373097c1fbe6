/*
 * Sweeps mirrored pairs of wings along a table of horizontal paths. PrepareForAnimation and
 * ShowEnd place the pairs at the first or last x of their path, while Animate queues the moves
 * between. The running tweens are kept in m_TweenList, through which BeforeHide stops them.
 */
#include "game/menu/shop/OfferHeroPackTopWingsGui.h"

#include <array>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/menu/widgets/FrameTimeline.h"
#include "game/menu/widgets/MirroredWings.h"

namespace Kelvo {

KELVO_REGISTER(OfferHeroPackTopWingsGui);

namespace {

using Engine::Ease;

/// A left wing's start and moves; a right wing makes the same moves mirrored.
struct WingPath {
    float start;
    std::array<FrameTimeline::XStep, 3> steps;
    // How many entries of steps are in use; the rest are zero-filled and must not be played.
    int count;
};

// The second numbers of a row's steps add up to 26 in each row, such as 8 + 18 or 8 + 4 + 14; keep
// the sums equal when changing a path.
constexpr std::array<WingPath, OfferHeroPackTopWingsGui::kWings> kPaths{{
    {-179, {{{61, 8, Ease::Linear}, {-78, 18, Ease::Linear}}}, 2},
    {-206, {{{139, 8, Ease::OutCirc}, {0, 18, Ease::Linear}}}, 2},
    {-82, {{{163, 8, Ease::InCubic}, {168, 2, Ease::Linear}, {56, 16, Ease::Linear}}}, 3},
    {-175, {{{240, 8, Ease::OutSine}, {245, 2, Ease::Linear}, {133, 16, Ease::Linear}}}, 3},
    {-75, {{{264, 8, Ease::InSine}, {280, 4, Ease::OutExpo}, {189, 14, Ease::Linear}}}, 3},
    {-64, {{{341, 8, Ease::Linear}, {357, 4, Ease::OutExpo}, {266, 14, Ease::Linear}}}, 3},
}};

float StartX(int wing) { return kPaths[wing].start; }
// Reads the last step in use: wing 0 has two, so it ends at -78; wing 2 has three, so it ends at
// 56.
float FinalX(int wing) { return kPaths[wing].steps[kPaths[wing].count - 1].x; }

}  // namespace

void OfferHeroPackTopWingsGui::PlaceAll(float (*x)(int wing)) {
    const MirroredWings wings(m_LeftWings, m_RightWings);
    for (int wing = 0; wing < kWings; ++wing) wings.Place(wing, x(wing));
}

void OfferHeroPackTopWingsGui::PrepareForAnimation() { PlaceAll(StartX); }

void OfferHeroPackTopWingsGui::ShowEnd() {
    // Stopped first, or a running sweep would move the wings away from their final places.
    BeforeHide();
    PlaceAll(FinalX);
}

// The start column is not used here, so PrepareForAnimation has to come first for a sweep from the
// start places.
void OfferHeroPackTopWingsGui::Animate(float frame) {
    FrameTimeline timeline(this, frame, m_TweenList);
    const MirroredWings wings(m_LeftWings, m_RightWings);
    for (int wing = 0; wing < kWings; ++wing) {
        const auto steps = std::span(kPaths[wing].steps).first(kPaths[wing].count);
        wings.Each(wing, [&](Engine::RectTransform& rect, float mirror) { timeline.XPath(rect, steps, mirror); });
    }
}

void OfferHeroPackTopWingsGui::BeforeHide() { FrameTimeline::Stop(m_TweenList); }

}  // namespace Kelvo
