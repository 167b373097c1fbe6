/*
 * Schedules the opening as parallel tweens whose delays count from the call to Play; only the
 * fade-outs of the counter and the card are chained to the end of another tween. The tweens name
 * just their end values, so Hide has to set the starting pose first. ShowEnd jumps to the end pose
 * of the title and glows. Null widgets are passed over, and Hooks carries progress back to the
 * owner.
 */
#include "game/menu/heroes/cards/CardDrainTimeline.h"

#include <memory>

#include "engine/core/Curve.h"
#include "engine/core/Rounding.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPose.h"
#include "engine/ui/UiTweens.h"
#include "game/menu/presets/KelvoColors.h"

namespace Kelvo {

namespace {
// Hide, PlayTitle and ShowEnd share these heights, so a skipped rise ends where a played one does.
constexpr float kGlowLowY = -30;
constexpr float kGlowHighY = 300;
}  // namespace

// Also undoes an earlier run, such as the card parent's scale of 1.43. The bar's value and the
// counter's text are not reset here and are left to the caller.
void CardDrainTimeline::Hide(const Parts& parts) {
    if (parts.name) {
        parts.name->SetAlpha(0);
        Engine::UiPose::SetY(parts.name->rectTransform(), -183);
    }
    if (parts.topGlow) {
        parts.topGlow->SetAlpha(0);
        Engine::UiPose::SetScaleXY(parts.topGlow->transform(), 0.001f);
    }
    if (parts.middleGlow) {
        parts.middleGlow->SetAlpha(0);
        if (parts.glowRises) Engine::UiPose::SetY(parts.middleGlow->rectTransform(), kGlowLowY);
    }
    if (parts.progressGroup) parts.progressGroup->SetAlpha(0);
    if (parts.progressRect) Engine::UiPose::SetY(*parts.progressRect, -324);
    if (parts.progressArrow) {
        Engine::UiPose::SetScaleXY(parts.progressArrow->transform(), 1);
        Engine::UiPose::SetY(parts.progressArrow->rectTransform(), 2);
    }
    if (parts.cardGroup) parts.cardGroup->SetAlpha(0);
    if (parts.cardShadow) parts.cardShadow->SetSizeDelta({306, 401});
    if (parts.cardParent) Engine::UiPose::SetScaleXY(parts.cardParent->transform(), 1);
    if (parts.cardFlare) {
        parts.cardFlare->SetColor(KelvoColors::transparent());
        parts.cardFlare->rectTransform().SetSizeDelta({331, 426});
    }
}

// With a frame of 1/60 s the card is gone after 96 frames, or 1.6 s; a rising glow settles at
// frame 111.
void CardDrainTimeline::Play(Engine::Object* owner, const Parts& parts, const Curves& curves, const Hooks& hooks,
                             float frame, int cards) {
    PlayTitle(owner, parts, curves, hooks, frame);
    PlayCounter(owner, parts, curves, hooks, frame, cards);
    PlayCard(parts, curves, hooks, frame);
}

void CardDrainTimeline::PlayTitle(Engine::Object* owner, const Parts& parts, const Curves& curves, const Hooks& hooks,
                                  float frame) {
    if (auto name = parts.name) {
        hooks.keep(Engine::Tween::To(
            owner, [name] { return name->color(); }, [name](Engine::Color color) { name->SetColor(color); },
            KelvoColors::white(), 8 * frame));
        hooks.keep(Engine::UiTweens::AnchoredY(name->rectTransform(), -194, 12 * frame).SetEase(curves.name));
    }
    if (parts.topGlow) {
        hooks.keep(Engine::UiTweens::Fade(*parts.topGlow, 0.5f, 3 * frame).SetDelay(4 * frame));
        hooks.keep(Engine::UiPose::ScaleXY(parts.topGlow->transform(), 1, 11 * frame).SetDelay(4 * frame));
    }
    if (parts.middleGlow) {
        hooks.keep(Engine::UiTweens::Fade(*parts.middleGlow, 1, 12 * frame).SetDelay(14 * frame));
        // Frame 97 follows the end of the card's fade-out at 13 + 16 + 60 + 7 = 96, so a change to
        // those times in PlayCard has to be carried over here.
        if (parts.glowRises)
            hooks.keep(Engine::UiTweens::AnchoredY(parts.middleGlow->rectTransform(), kGlowHighY, 14 * frame)
                           .SetDelay(97 * frame));
    }
}

// These values repeat the targets in PlayTitle and must change with them, or a skip would end in a
// different pose from a full run. The counter and the card are not touched.
void CardDrainTimeline::ShowEnd(const Parts& parts) {
    if (parts.name) {
        parts.name->SetColor(KelvoColors::white());
        Engine::UiPose::SetY(parts.name->rectTransform(), -194);
    }
    if (parts.topGlow) {
        parts.topGlow->SetAlpha(0.5f);
        Engine::UiPose::SetScaleXY(parts.topGlow->transform(), 1);
    }
    if (parts.middleGlow) {
        parts.middleGlow->SetAlpha(1);
        if (parts.glowRises) Engine::UiPose::SetY(parts.middleGlow->rectTransform(), kGlowHighY);
    }
}

void CardDrainTimeline::PlayCounter(Engine::Object* owner, const Parts& parts, const Curves& curves, const Hooks& hooks,
                                    float frame, int cards) {
    if (auto group = parts.progressGroup) {
        hooks.keep(Engine::UiTweens::Fade(*group, 1, 9 * frame).SetDelay(9 * frame));
        // Starts at 67 = 23 + 44, as the arrow's growth below ends. Its completion starts the
        // counter's fade-out, so without an arrow the group stays visible. The hooks are captured
        // by value because the caller's object may be gone by then.
        if (parts.progressArrow)
            hooks.keep(
                Engine::UiTweens::AnchoredY(parts.progressArrow->rectTransform(), 12, 7 * frame)
                    .SetDelay(67 * frame)
                    .SetEase(curves.arrowPosition)
                    .OnComplete([group, hooks, frame] { hooks.keep(Engine::UiTweens::Fade(*group, 0, 7 * frame)); }));
    }
    if (parts.progressRect)
        hooks.keep(Engine::UiTweens::AnchoredY(*parts.progressRect, -328, 9 * frame)
                       .SetDelay(9 * frame)
                       .SetEase(curves.progressPosition));
    if (parts.progressArrow)
        hooks.keep(Engine::UiPose::ScaleXY(parts.progressArrow->transform(), 1.44f, 44 * frame)
                       .SetDelay(23 * frame)
                       .SetEase(curves.arrowScale));
    // The bar and the number below both run from frame 27 to 72, so they empty together.
    if (auto slider = parts.progressSlider)
        hooks.keep(Engine::Tween::To(
                       owner, [slider] { return slider->value(); },
                       [slider](float value) { slider->SetValue(value, false); }, 0.f, 45 * frame)
                       .SetDelay(27 * frame));
    // Shared by the getter and the setter, which outlive this call. It keeps the fraction, so
    // rounding for display doesn't disturb the tween.
    auto counter = std::make_shared<float>(static_cast<float>(cards));
    auto showCards = hooks.showCards;
    hooks.keep(Engine::Tween::To(
                   owner, [counter] { return *counter; },
                   [counter, showCards](float value) {
                       *counter = value;
                       // Halves go to the even number: 2.5 and 1.5 both show 2, and 0.5 shows 0.
                       showCards(static_cast<int>(Engine::RoundHalfEven(value)));
                   },
                   0.f, 45 * frame)
                   .SetDelay(27 * frame));
}

void CardDrainTimeline::PlayCard(const Parts& parts, const Curves& curves, const Hooks& hooks, float frame) {
    // Fades in from frame 13 to 29, holds for 60 and is out by 96. cardGone is called only from
    // here, so the dialog's second part depends on the card group being set.
    if (auto group = parts.cardGroup)
        hooks.keep(Engine::UiTweens::Fade(*group, 1, 16 * frame).SetDelay(13 * frame).OnComplete([group, hooks, frame] {
            hooks.keep(Engine::UiTweens::Fade(*group, 0, 7 * frame).SetDelay(60 * frame).OnComplete(hooks.cardGone));
        }));
    if (parts.cardShadow)
        hooks.keep(Engine::UiTweens::SizeTo(*parts.cardShadow, {520, 682}, 48 * frame)
                       .SetDelay(20 * frame)
                       .SetEase(curves.shadowScale));
    // Grows from frame 24 to 68, where the shadow's 20 + 48 also ends, so the two reach full size
    // together.
    if (parts.cardParent)
        hooks.keep(Engine::UiPose::ScaleXY(parts.cardParent->transform(), 1.43f, 44 * frame)
                       .SetDelay(24 * frame)
                       .SetEase(curves.parentScale)
                       .OnComplete(hooks.cardGrown));
    if (auto flare = parts.cardFlare) {
        // Begins four frames before the growth ends and finishes at 64 + 32 = 96, along with the
        // card's fade-out.
        hooks.keep(Engine::UiTweens::Fade(*flare, 1, 32 * frame).SetDelay(64 * frame).SetEase(curves.flareFade));
        hooks.keep(Engine::UiTweens::SizeTo(flare->rectTransform(), {1441, 1920}, 32 * frame)
                       .SetDelay(64 * frame)
                       .SetEase(curves.flareScale));
    }
}

}  // namespace Kelvo
