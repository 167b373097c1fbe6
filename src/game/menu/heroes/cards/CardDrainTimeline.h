#pragma once
#include <functional>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace Engine {
class AnimationCurve;
class CanvasGroup;
class Image;
class Object;
class RectTransform;
class Slider;
class Text;
}  // namespace Engine

namespace Kelvo {

/// The opening that the hero celebrations and the item upgrade share: the name and glows come in, the spent cards'
/// counter slides up and drains with its bar while the card grows, flares and fades. Each dialog keeps the widgets
/// and curves under its own field names and hands them in; every duration is a count of frames of `frame` seconds.
class CardDrainTimeline {
public:
    struct Parts {
        Engine::Ref<Engine::Text> name;
        Engine::Ref<Engine::Image> topGlow;
        Engine::Ref<Engine::Image> middleGlow;
        Engine::Ref<Engine::CanvasGroup> progressGroup;
        Engine::Ref<Engine::RectTransform> progressRect;
        Engine::Ref<Engine::Image> progressArrow;
        Engine::Ref<Engine::Slider> progressSlider;
        Engine::Ref<Engine::CanvasGroup> cardGroup;
        Engine::Ref<Engine::RectTransform> cardShadow;
        Engine::Ref<Engine::RectTransform> cardParent;
        Engine::Ref<Engine::Image> cardFlare;
        /// The middle glow rises to the top once the card is gone (tier and item celebrations).
        bool glowRises = false;
    };

    struct Curves {
        const Engine::AnimationCurve& name;
        const Engine::AnimationCurve& progressPosition;
        const Engine::AnimationCurve& arrowScale;
        const Engine::AnimationCurve& arrowPosition;
        const Engine::AnimationCurve& shadowScale;
        const Engine::AnimationCurve& parentScale;
        const Engine::AnimationCurve& flareFade;
        const Engine::AnimationCurve& flareScale;
    };

    struct Hooks {
        /// Keeps a tween with the dialog's others, so that a hide or a skip kills them together.
        std::function<Engine::Tween(Engine::Tween)> keep;
        /// Writes the counter as it drains.
        std::function<void(int)> showCards;
        /// The card has grown to its full size.
        std::function<void()> cardGrown;
        /// The card has faded out: the dialog's own part begins.
        std::function<void()> cardGone;
    };

    /// Puts every part where the opening starts from.
    static void Hide(const Parts& parts);
    static void Play(Engine::Object* owner, const Parts& parts, const Curves& curves, const Hooks& hooks, float frame,
                     int cards);
    /// Where a skip leaves the title and the glows.
    static void ShowEnd(const Parts& parts);

private:
    static void PlayTitle(Engine::Object* owner, const Parts& parts, const Curves& curves, const Hooks& hooks,
                          float frame);
    static void PlayCounter(Engine::Object* owner, const Parts& parts, const Curves& curves, const Hooks& hooks,
                            float frame, int cards);
    static void PlayCard(const Parts& parts, const Curves& curves, const Hooks& hooks, float frame);
};

}  // namespace Kelvo
