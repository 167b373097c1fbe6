#pragma once
#include "game/mission/enemies/behaviours/BehaviourBase.h"

namespace Kelvo {

/// The riot walker: a plain walker behind its shield, which never gives its attack point away to another walker.
class EliteRiotBehaviour : public BehaviourBase {
public:
    static void Describe(Engine::Type<EliteRiotBehaviour>& type) {
        type.Name("Kelvo::EliteRiotBehaviour").Base<BehaviourBase>();
    }
};

}  // namespace Kelvo
