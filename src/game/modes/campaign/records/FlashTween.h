#pragma once
#include <functional>
#include <utility>

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

namespace Kelvo {

/// The flash of a record that comes into play: after `delay` it lights at full and fades out over half a second.
/// `running` holds the delay and then the fade, so that its owner can stop either; `lit` runs as it lights.
inline void PlayFlash(Engine::Object* owner, Engine::Ref<Engine::Image> flash, float delay, Engine::Tween& running,
                      std::function<void()> lit = {}) {
    running = Engine::Tween::DelayedCall(
        delay,
        [flash, &running, lit = std::move(lit)] {
            flash->SetAlpha(1);
            running = Engine::UiTweens::Fade(*flash, 0, 0.5f).SetUpdate(true);
            if (lit) lit();
        },
        owner, true);
}

}  // namespace Kelvo
