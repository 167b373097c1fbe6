#include "game/menu/shop/OfferHeroPackTopWingsGui.h"

#include <array>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/menu/widgets/FrameTimeline.h"

namespace Kelvo {

KELVO_REGISTER(OfferHeroPackTopWingsGui);

namespace {

using Engine::Ease;

/// A left wing's start and moves; a right wing makes the same moves mirrored.
struct WingPath {
    float start;
    std::array<FrameTimeline::XStep, 3> steps;
    int count;
};

constexpr std::array<WingPath, OfferHeroPackTopWingsGui::kWings> kPaths{{
    {-179, {{{61, 8, Ease::Linear}, {-78, 18, Ease::Linear}}}, 2},
    {-206, {{{139, 8, Ease::OutCirc}, {0, 18, Ease::Linear}}}, 2},
    {-82, {{{163, 8, Ease::InCubic}, {168, 2, Ease::Linear}, {56, 16, Ease::Linear}}}, 3},
    {-175, {{{240, 8, Ease::OutSine}, {245, 2, Ease::Linear}, {133, 16, Ease::Linear}}}, 3},
    {-75, {{{264, 8, Ease::InSine}, {280, 4, Ease::OutExpo}, {189, 14, Ease::Linear}}}, 3},
    {-64, {{{341, 8, Ease::Linear}, {357, 4, Ease::OutExpo}, {266, 14, Ease::Linear}}}, 3},
}};

float StartX(int wing) { return kPaths[wing].start; }
float FinalX(int wing) { return kPaths[wing].steps[kPaths[wing].count - 1].x; }

}  // namespace

void OfferHeroPackTopWingsGui::PlaceAll(float (*x)(int wing)) {
    for (int wing = 0; wing < kWings; ++wing) {
        if (wing < static_cast<int>(m_LeftWings.size()) && m_LeftWings[wing])
            FrameTimeline::SetX(m_LeftWings[wing]->rectTransform(), x(wing));
        if (wing < static_cast<int>(m_RightWings.size()) && m_RightWings[wing])
            FrameTimeline::SetX(m_RightWings[wing]->rectTransform(), -x(wing));
    }
}

void OfferHeroPackTopWingsGui::PrepareForAnimation() { PlaceAll(StartX); }

void OfferHeroPackTopWingsGui::ShowEnd() {
    BeforeHide();
    PlaceAll(FinalX);
}

void OfferHeroPackTopWingsGui::Animate(float frame) {
    FrameTimeline timeline(this, frame, m_TweenList);
    for (int wing = 0; wing < kWings; ++wing) {
        const WingPath& path = kPaths[wing];
        for (const float side : {1.0f, -1.0f}) {
            const auto& wings = side > 0 ? m_LeftWings : m_RightWings;
            if (wing >= static_cast<int>(wings.size()) || !wings[wing]) continue;
            timeline.XPath(wings[wing]->rectTransform(), std::span(path.steps).first(path.count), side);
        }
    }
}

void OfferHeroPackTopWingsGui::BeforeHide() { FrameTimeline::Stop(m_TweenList); }

}  // namespace Kelvo
