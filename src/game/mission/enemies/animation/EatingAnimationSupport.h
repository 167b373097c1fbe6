#pragma once
#include "engine/scene/Component.h"

namespace Kelvo {

/// Lets an idle enemy crouch over a meal and get up again.
// TODO(enemies): the eating clip and its controller states; until then the enemy only knows it is eating.
class EatingAnimationSupport : public Engine::Component {
public:
    static void Describe(Engine::Type<EatingAnimationSupport>& type) {
        type.Name("Kelvo::EatingAnimationSupport").Base<Engine::Component>();
    }
    void StartEating() { m_Eating = true; }
    void StopEating() { m_Eating = false; }
    bool isEating() const { return m_Eating; }

private:
    bool m_Eating = false;
};

}  // namespace Kelvo
