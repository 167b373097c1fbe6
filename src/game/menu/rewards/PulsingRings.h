#pragma once
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {
class Image;
class RealTimeTweens;
}  // namespace Engine

namespace Kelvo {

/// The two rings that pulse out behind a celebration's headline: each grows and fades from its rest look, over and
/// over, the outer one two frames after the inner one.
struct PulsingRings {
    /// Starts the pulse, counting the outer ring's lag in frames of `frame` seconds.
    static void Play(const std::vector<Engine::Ref<Engine::Image>>& rings, float frame, Engine::RealTimeTweens& tweens);
    /// The look the rings keep when no pulse plays; stop their tweens first.
    static void Rest(const std::vector<Engine::Ref<Engine::Image>>& rings);
};

}  // namespace Kelvo
