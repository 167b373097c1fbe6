#pragma once
#include <functional>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Image;
}

namespace Kelvo {

/// The tutorial's pointer at a HUD button: three rings around it, the inner one flashing while the middle and
/// outer ones grow and fade, once a second for as long as it runs.
class HighlightRings {
public:
    /// Sets the rings at rest and starts their endless pulse, keeping its tweens in `tweens`; `beat` sounds at
    /// the start and at every flash of the inner ring.
    static void Pulse(Engine::Image& inner, Engine::Image& middle, Engine::Image& outer,
                      const Engine::AnimationCurve& innerAlpha, const Engine::AnimationCurve& middleAlpha,
                      const Engine::AnimationCurve& outerAlpha, std::function<void()> beat,
                      std::vector<Engine::Tween>& tweens);
};

}  // namespace Kelvo
