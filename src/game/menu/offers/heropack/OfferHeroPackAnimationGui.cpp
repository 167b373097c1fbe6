/*
 * Plays the hero pack overlay as a timeline counted in frames. HideForAnimation puts the wings,
 * texts and explosion at their start, and PlayAnimation then starts the wings and texts and
 * schedules the explosion and both exits. PlayAnimation does not reset anything itself, so the
 * start positions have to be set before each run. The timelines share m_TweenList, through which
 * StopAnimations ends the run.
 */
#include "game/menu/offers/heropack/OfferHeroPackAnimationGui.h"

#include <array>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menu/widgets/FrameTimeline.h"
#include "game/menu/widgets/MirroredWings.h"

namespace Kelvo {

KELVO_REGISTER(OfferHeroPackAnimationGui);

namespace {

using Engine::Ease;

/// A left wing's start, its chain of moves (all ending at frame 30) and its exit; a right wing mirrors it.
struct WingPath {
    // Positions are x values for the left side. Only the first count entries of moves are used;
    // the rest of the array is zero-filled and would pull the wing to 0 if played.
    float start;
    std::array<FrameTimeline::XStep, 4> moves;
    int count;
    float exit;
};

// One row per wing, each with a target x, a length in frames and an ease per move. The first wing
// starts at -137, reaches 145 at frame 12 and 4 at frame 12 + 18 = 30, and later leaves to -356. A
// changed length needs another to make up for it, or the wings no longer settle together.
constexpr std::array<WingPath, OfferHeroPackAnimationGui::kWings> kPaths{{
    {-137, {{{145, 12, Ease::Linear}, {4, 18, Ease::Linear}}}, 2, -356},
    {-79, {{{117, 8, Ease::InCubic}, {223, 4, Ease::OutSine}, {84, 18, Ease::Linear}}}, 3, -276},
    {-120,
     {{{128, 8, Ease::OutCubic}, {246, 4, Ease::InQuad}, {252, 2, Ease::Linear}, {140, 16, Ease::Linear}}},
     4,
     -220},
    {-68, {{{326, 12, Ease::InOutSine}, {330, 2, Ease::Linear}, {218, 16, Ease::Linear}}}, 3, -142},
    {-60, {{{196, 8, Ease::Linear}, {346, 4, Ease::InQuad}, {363, 4, Ease::OutExpo}, {272, 14, Ease::Linear}}}, 4, -88},
    {-60, {{{426, 12, Ease::Linear}, {441, 4, Ease::OutExpo}, {350, 14, Ease::Linear}}}, 3, -10},
}};

constexpr float kTopTextY = 46;
constexpr float kBottomTextY = -90;

// Sets only the height and keeps the x from the layout. The scale starts at 0.1 and the alpha at
// 0, from which PlayTexts grows and fades the text in.
void SetTextStart(Engine::Text& text, float y) {
    auto& rect = text.rectTransform();
    rect.SetAnchoredPosition({rect.anchoredPosition().x, y});
    text.transform().SetLocalScale({0.1f, 0.1f, 1});
    text.SetAlpha(0);
}

}  // namespace

void OfferHeroPackAnimationGui::Describe(Engine::Type<OfferHeroPackAnimationGui>& type) {
    using G = OfferHeroPackAnimationGui;
    type.Name("Kelvo::OfferHeroPackAnimationGui")
        .Base<Engine::Component>()
        .Field("m_LeftWings", &G::m_LeftWings)
        .Field("m_RightWings", &G::m_RightWings)
        .Field("m_TopText", &G::m_TopText)
        .Field("m_BottomText", &G::m_BottomText)
        .Field("m_ExplodeParticles", &G::m_ExplodeParticles);
}

void OfferHeroPackAnimationGui::HideForAnimation() {
    const MirroredWings wings(m_LeftWings, m_RightWings);
    for (int wing = 0; wing < kWings; ++wing) wings.Place(wing, kPaths[wing].start);
    if (m_TopText) SetTextStart(*m_TopText, kTopTextY);
    if (m_BottomText) SetTextStart(*m_BottomText, kBottomTextY);
    if (m_ExplodeParticles) m_ExplodeParticles->SetActive(false);
}

void OfferHeroPackAnimationGui::PlayAnimation(float frame) {
    PlayWings(frame);
    PlayTexts(frame);
    FrameTimeline timeline(this, frame, m_TweenList);
    timeline.At(4, [this] {
        if (m_ExplodeParticles) m_ExplodeParticles->SetActive(true);
    });
    // The texts leave over frames 82 to 94 and the wings over 86 to 104, which ends the run. Each
    // callback copies the frame length, as it runs long after this call has returned.
    timeline.At(82, [this, frame] { HideText(frame); });
    timeline.At(86, [this, frame] { HideWingsAnimation(frame); });
}

void OfferHeroPackAnimationGui::PlayWings(float frame) {
    FrameTimeline timeline(this, frame, m_TweenList);
    const MirroredWings wings(m_LeftWings, m_RightWings);
    for (int wing = 0; wing < kWings; ++wing) {
        const auto moves = std::span(kPaths[wing].moves).first(kPaths[wing].count);
        wings.Each(wing, [&](Engine::RectTransform& rect, float mirror) { timeline.XPath(rect, moves, mirror); });
    }
}

void OfferHeroPackAnimationGui::PlayTexts(float frame) {
    FrameTimeline timeline(this, frame, m_TweenList);
    // Fades in over frames 12 to 14 and grows to 1.1 by frame 20. The slow shrink back to 1 takes
    // 74 frames and so ends at 94, together with HideText. The bounce starts at frame 20, once the
    // text has its full size.
    const auto pop = [&](Engine::Text& text, float bounceY, float bounceFrames, float restY, float restFrames) {
        timeline.Play(timeline.Fade(text, 1, 2), 12);
        timeline.Chain({timeline.Scale(text.transform(), 1.1f, 8), timeline.Scale(text.transform(), 1, 74)}, 12);
        timeline.Chain({timeline.Y(text.rectTransform(), bounceY, bounceFrames),
                        timeline.Y(text.rectTransform(), restY, restFrames)},
                       20);
    };
    if (m_TopText) pop(*m_TopText, 68, 4, kTopTextY, 10);
    // The bottom text settles at -66, above its start at -90, while the top text returns to its
    // starting height.
    if (m_BottomText) pop(*m_BottomText, -106, 4, -66, 12);
}

void OfferHeroPackAnimationGui::HideText(float frame) {
    FrameTimeline timeline(this, frame, m_TweenList);
    // The top text leaves upwards and the bottom one downwards, each fading out over the same 12
    // frames.
    for (const auto& [text, y] : {std::pair{m_TopText, 239.0f}, std::pair{m_BottomText, -149.0f}}) {
        if (!text) continue;
        timeline.Play(timeline.Y(text->rectTransform(), y, 12));
        timeline.Play(timeline.Fade(*text, 0, 12));
    }
}

void OfferHeroPackAnimationGui::HideWingsAnimation(float frame) {
    FrameTimeline timeline(this, frame, m_TweenList);
    const MirroredWings wings(m_LeftWings, m_RightWings);
    for (int wing = 0; wing < kWings; ++wing) {
        const float exit = kPaths[wing].exit;
        wings.Each(wing, [&](Engine::RectTransform& rect, float mirror) {
            // A mirror of -1 turns an exit of -356 into 356, so a pair of wings leaves to opposite
            // sides.
            timeline.Play(timeline.X(rect, mirror * exit, 18, Ease::Linear));
        });
    }
}

// Also run from OnDisable, so that no tween goes on moving a disabled overlay.
void OfferHeroPackAnimationGui::StopAnimations() { FrameTimeline::Stop(m_TweenList); }

}  // namespace Kelvo
