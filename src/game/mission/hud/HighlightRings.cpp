/*
 * Resets three ring images and starts five endless one-second tweens on them, handing these to the
 * caller's vector so that the caller can stop them.
 */
#include "game/mission/hud/HighlightRings.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

namespace Kelvo {

void HighlightRings::Pulse(Engine::Image& inner, Engine::Image& middle, Engine::Image& outer,
                           const Engine::AnimationCurve& innerAlpha, const Engine::AnimationCurve& middleAlpha,
                           const Engine::AnimationCurve& outerAlpha, std::function<void()> beat,
                           std::vector<Engine::Tween>& tweens) {
    // The middle ring rests at alpha 0.31 while the others start invisible; all return to scale 1,
    // undoing an earlier pulse.
    for (auto [ring, alpha] : {std::pair{&inner, 0.0f}, std::pair{&middle, 0.31f}, std::pair{&outer, 0.0f}}) {
        ring->transform().SetLocalScale({1, 1, 1});
        ring->SetAlpha(alpha);
    }
    // The first beat is called by hand, because the step callback below first fires when a loop
    // ends, one second in.
    if (beat) beat();
    auto endless = [](Engine::Tween tween) { return tween.SetLoops(-1, Engine::LoopType::Restart); };
    Engine::Tween flash = endless(Engine::UiTweens::Fade(inner, 0.65f, 1).SetEase(innerAlpha));
    if (beat) flash.OnStepComplete(beat);
    tweens.push_back(flash);
    tweens.push_back(endless(Engine::UiTweens::ScaleTo(middle.transform(), {2.15f, 2.15f, 1}, 1)));
    tweens.push_back(endless(Engine::UiTweens::Fade(middle, 1, 1).SetEase(middleAlpha)));
    tweens.push_back(endless(Engine::UiTweens::ScaleTo(outer.transform(), {3.5f, 3.5f, 1}, 1)));
    tweens.push_back(endless(Engine::UiTweens::Fade(outer, 0.625f, 1).SetEase(outerAlpha)));
}

}  // namespace Kelvo
