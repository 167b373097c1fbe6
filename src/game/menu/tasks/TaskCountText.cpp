/*
 * Wraps only the current count in the colour tag, so the slash and the target keep the text's own
 * colour.
 */
#include "game/menu/tasks/TaskCountText.h"

#include "framework/core/formatting/NumberFormatting.h"
#include "game/menu/presets/KelvoColors.h"

namespace Kelvo {

std::string TaskCountText(int64_t current, int64_t target) {
    using Tarnwick::Core::NumberFormatting;
    return "<color=" + KelvoColors::azureString() + ">" + NumberFormatting::Format(current) + "</color> / " +
           NumberFormatting::Format(target);
}

}  // namespace Kelvo
