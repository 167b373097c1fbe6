/*
 * Pulses up to two ring images by looping a scale and a fade on each. Play writes the start values
 * and leaves the endless tweens with the caller's RealTimeTweens, so the caller must kill them;
 * Rest only sets the still look.
 */
#include "game/menu/rewards/PulsingRings.h"

#include <algorithm>

#include "engine/scene/Transform.h"
#include "engine/tween/RealTimeTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

namespace Kelvo {

namespace {
struct Ring {
    float scale, alpha, end, lagFrames;
};
// Ordered as the images are: the outer ring first, two frames late, then the inner one. At 1/60
// second a frame the lag is about 0.033 seconds.
constexpr Ring kRings[2] = {{0.55f, 0.125f, 1.12f, 2}, {0.36f, 0.25f, 1.2f, 0}};
constexpr float kPulseSeconds = 1;

Engine::Vector3 Flat(float scale) { return {scale, scale, 1}; }
}  // namespace

void PulsingRings::Play(const std::vector<Engine::Ref<Engine::Image>>& rings, float frame,
                        Engine::RealTimeTweens& tweens) {
    // Extra images are left untouched, and a shorter list is fine.
    for (size_t i = 0; i < std::min(rings.size(), std::size(kRings)); ++i) {
        if (!rings[i]) continue;
        auto& image = *rings[i];
        const Ring& ring = kRings[i];
        image.transform().SetLocalScale(Flat(ring.scale));
        image.SetAlpha(ring.alpha);
        // Each repetition starts again from the rest values, as a restarting loop does.
        tweens.Keep(Engine::UiTweens::ScaleTo(image.transform(), Flat(ring.end), kPulseSeconds)
                        .SetDelay(ring.lagFrames * frame)
                        .SetLoops(-1, Engine::LoopType::Restart));
        tweens.Keep(Engine::UiTweens::Fade(image, 0, kPulseSeconds)
                        .SetDelay(ring.lagFrames * frame)
                        .SetLoops(-1, Engine::LoopType::Restart));
    }
}

void PulsingRings::Rest(const std::vector<Engine::Ref<Engine::Image>>& rings) {
    for (size_t i = 0; i < std::min(rings.size(), std::size(kRings)); ++i)
        if (rings[i]) {
            // At rest a ring has full scale, not the 0.55 or 0.36 its pulse starts from; only the
            // alpha is shared.
            rings[i]->transform().SetLocalScale(Flat(1));
            rings[i]->SetAlpha(kRings[i].alpha);
        }
}

}  // namespace Kelvo
