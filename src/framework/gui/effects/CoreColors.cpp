/*
 * Builds a fixed rainbow gradient from seven colour keys and two alpha keys.
 */
#include "framework/gui/effects/CoreColors.h"

namespace Tarnwick::Core {

Engine::Gradient CoreColors::rainbowGradient() {
    // Colour keys are a sixth apart; the last is orange, not red, so the two ends differ.
    return Engine::Gradient({{{1, 0, 0, 1}, 0.f},
                             {{1, 0, 1, 1}, 1.f / 6},
                             {{0, 0, 1, 1}, 1.f / 3},
                             {{0, 1, 1, 1}, 0.5f},
                             {{0, 1, 0, 1}, 2.f / 3},
                             {{1, 235.f / 255, 4.f / 255, 1}, 5.f / 6},
                             {{1, 0.5f, 0, 1}, 1.f}},
                            {{1.f, 0.f}, {1.f, 1.f}});
}

}  // namespace Tarnwick::Core
