#pragma once
#include <cstdint>

#include "engine/core/Type.h"

namespace Kelvo {

/// Who stands where in a line of a menu story, and who speaks: the speaker's picture is the larger one.
enum class MenuStoryState : int32_t {
    None = 0,
    LeftTalkingAndRight = 1,
    LeftAndRightTalking = 2,
    MiddleLeft = 3,
    MiddleRight = 4,
};

}  // namespace Kelvo
