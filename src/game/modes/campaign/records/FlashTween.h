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

/// The blink of a record the player can act on now: shown, it fades between 0 and 0.75 every 0.6 s for ever; not
/// played, it hides and `running` stops.
inline void PlayBlink(Engine::Image* highlight, Engine::Tween& running, bool play) {
    if (highlight) highlight->gameObject().SetActive(play);
    if (running) running.Kill();
    running = {};
    if (!play || !highlight) return;
    highlight->SetAlpha(0);
    running = Engine::UiTweens::Fade(*highlight, 0.75f, 0.6f).SetLoops(-1, Engine::LoopType::Yoyo).SetUpdate(true);
}

}  // namespace Kelvo
