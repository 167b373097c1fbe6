#include "game/menu/widgets/GuiScrollHelper.h"

#include <algorithm>

namespace Kelvo {

namespace {
float Clamped(float y, float range) { return y < 0 ? 0 : y > range ? range : y; }
}  // namespace

float GuiScrollHelper::GetYSimple(float offset, float content, float view) {
    // Content shorter than its view has nowhere to scroll; the clamp would otherwise give a negative offset.
    if (content < view) return 0;
    return Clamped(offset - view / 2, content - view);
}

float GuiScrollHelper::GetY(float progress, float content, float screen, float contentPivot) {
    if (content < screen) return 0;
    const float y = Clamped(progress * content - screen / 2, content - screen);
    return y - (1 - std::clamp(contentPivot, 0.f, 1.f)) * content;
}

}  // namespace Kelvo
