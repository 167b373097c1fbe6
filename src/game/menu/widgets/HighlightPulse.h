#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace Engine {
class AnimationCurve;
class Image;
}  // namespace Engine

namespace Kelvo {

/// The three glow layers that pulse once a second round a button calling for attention: the inner layer fades by
/// its curve, the middle and outer layers also swell. Each layer is switched off while the pulse stands still, so
/// that it costs no drawing.
class HighlightPulse {
public:
    struct Layer {
        const Engine::Ref<Engine::Image>& image;
        const Engine::AnimationCurve& alpha;
    };

    /// Nothing starts unless all three layers exist.
    void Start(Layer inner, Layer middle, Layer outer);
    void Stop(const Engine::Ref<Engine::Image>& inner, const Engine::Ref<Engine::Image>& middle,
              const Engine::Ref<Engine::Image>& outer);
    bool running() const { return !m_Tweens.empty(); }

private:
    std::vector<Engine::Tween> m_Tweens;
};

}  // namespace Kelvo
