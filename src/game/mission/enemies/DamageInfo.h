#pragma once
#include "engine/core/Ref.h"

namespace Kelvo {

/// One hit on a body.
// TODO(mission): the hit kinds, elements and critical marks of the weapons.
struct DamageInfo {
    float damageAmount = 0;
    /// Who dealt it; may be none.
    Engine::Weak<Engine::Object> source;
};

}  // namespace Kelvo
