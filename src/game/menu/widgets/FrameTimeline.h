#pragma once
#include <functional>
#include <span>
#include <vector>

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace Engine {
class CanvasGroup;
class Graphic;
class Object;
class RectTransform;
class Transform;
}  // namespace Engine

namespace Kelvo {

/// The steps of a presentation timed in frames of one length. What it starts (tweens, chains, delayed calls) is kept
/// in its owner's list, so that one stop ends all of them where they stand. The tween makers only make a tween; `Play`
/// or `Chain` starts and keeps it.
class FrameTimeline {
public:
    FrameTimeline(Engine::Object* owner, float frame, std::vector<Engine::Tween>& tweens)
        : m_Owner(owner), m_Frame(frame), m_Tweens(tweens) {}

    float Seconds(float frames) const { return frames * m_Frame; }

    /// Starts the tween after so many frames, and keeps it.
    Engine::Tween Play(Engine::Tween tween, float delayFrames = 0);
    /// Runs the tweens one after the other, the first after so many frames; kept as one.
    Engine::Tween Chain(const std::vector<Engine::Tween>& steps, float delayFrames = 0);
    /// One move of a path along x.
    struct XStep {
        float x;
        float frames;
        Engine::Ease ease;
    };
    /// Moves the element along x through the steps, one after the other, with every x times `mirror`; kept as one.
    Engine::Tween XPath(Engine::RectTransform& rect, std::span<const XStep> steps, float mirror = 1);
    /// Calls after so many frames of unscaled time.
    void At(float frames, std::function<void()> call);

    Engine::Tween Fade(Engine::Graphic& graphic, float alpha, float frames) const;
    Engine::Tween Fade(Engine::CanvasGroup& group, float alpha, float frames) const;
    /// The local scale to (s, s, 1).
    Engine::Tween Scale(Engine::Transform& transform, float scale, float frames) const;
    Engine::Tween X(Engine::RectTransform& rect, float x, float frames, Engine::Ease ease = Engine::Ease::Unset) const;
    Engine::Tween Y(Engine::RectTransform& rect, float y, float frames) const;
    /// Slides the horizontal anchors from one offset to another: the minimum at the offset, the maximum one
    /// further.
    Engine::Tween Anchors(Engine::RectTransform& rect, float from, float to, float frames) const;

    /// The start and end states the tweens run between.
    static void SetX(Engine::RectTransform& rect, float x);
    static void SetY(Engine::RectTransform& rect, float y);
    static void SetScale(Engine::Transform& transform, float scale);
    /// Sets the horizontal anchors at an offset, as `Anchors` does on its way.
    static void SetAnchors(Engine::RectTransform& rect, float offset);
    /// Kills every tween of the list that still runs, where it stands, and empties the list.
    static void Stop(std::vector<Engine::Tween>& tweens);

private:
    Engine::Object* m_Owner;
    float m_Frame;
    std::vector<Engine::Tween>& m_Tweens;
};

}  // namespace Kelvo
