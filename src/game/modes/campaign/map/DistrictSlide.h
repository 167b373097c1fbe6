#pragma once
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace Engine {
class RectTransform;
}

namespace Kelvo {

/// How a map changes district: the content slides out to one side while the map's buttons fade, the new district
/// is set up, and it slides in from the other side; and how it shakes where there is no district to go to. One
/// slide or shake at a time; the owner's content rect is what moves.
class DistrictSlide {
public:
    static constexpr float kSeconds = 0.2f;
    static constexpr float kShakeSeconds = 0.8f;
    static constexpr float kShakeOffset = 0.1f;

    /// Fades the map's buttons in (true) or out over the slide's half, and returns the fade to be kept with it.
    using Fade = std::function<Engine::Tween(bool show)>;

    DistrictSlide() = default;
    DistrictSlide(const DistrictSlide&) = delete;
    DistrictSlide& operator=(const DistrictSlide&) = delete;
    /// The content that moves, once the layout has given it.
    void SetContent(Engine::Ref<Engine::RectTransform> content) { m_Content = std::move(content); }

    /// Slides out towards the right when going back, else towards the left; `setUp` shows the new district
    /// between the halves.
    void Start(bool backwards, const Fade& fade, std::function<void()> setUp);
    /// Ends a slide at once, running it to its end; true when it ended before the new district was set up (its
    /// first half alone was under way), so that the owner sets it up itself.
    bool Stop();
    /// Nudges the content by a tenth of its width towards the next district (or the previous one) and back, in
    /// weakening swings.
    void Shake(bool towardsNext);
    void StopShaking(bool backHome);
    /// Puts the content back in view.
    void Home();

    bool isSliding() const { return m_Sliding; }

private:
    void SlideIn(bool backwards, const Fade& fade);
    void SetAnchors(float minX);

    Engine::Ref<Engine::RectTransform> m_Content;
    std::vector<Engine::Tween> m_SwipeTweenList;
    std::vector<Engine::Tween> m_ShakeTweenList;
    bool m_Sliding = false;
};

}  // namespace Kelvo
