#pragma once
#include "game/mission/enemies/behaviours/ZombieBehaviour.h"
#include "game/mission/hud/indicators/PartIndicators.h"

namespace Kelvo {

/// A titan that, like the arena boss, is hurt only through the vulnerable part it exposes at the time.
// TODO(enemies): the titans' phases and their switching vulnerable parts.
class TitanBehaviourArenaLike : public ZombieBehaviour {
public:
    static void Describe(Engine::Type<TitanBehaviourArenaLike>& type) {
        type.Name("Kelvo::TitanBehaviourArenaLike").Base<ZombieBehaviour>();
    }
    /// Marks the part that takes critical damage now; none while the titan has none.
    const Engine::Ref<DestroyableObjectSecondaryIndicator>& criticalDamageObjectPartIndicator() const {
        return m_CriticalDamageObjectPartIndicator;
    }

private:
    Engine::Ref<DestroyableObjectSecondaryIndicator> m_CriticalDamageObjectPartIndicator;
};

}  // namespace Kelvo
