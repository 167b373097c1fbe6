#pragma once
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Kelvo {

/// The bubble that shields a boss until enough of its followers are killed; it recharges after it breaks.
// TODO(bosses): the bubble's charge, its kill count and its break; until then it is charged and needs no kills.
class ProtectionBubble : public Engine::Component {
public:
    static void Describe(Engine::Type<ProtectionBubble>& type) {
        type.Name("Kelvo::ProtectionBubble")
            .Base<Engine::Component>()
            .Field("m_ProtectiveBubbleHolder", &ProtectionBubble::m_ProtectiveBubbleHolder);
    }
    /// 0 just after the bubble broke, 1 once it is whole again.
    float rechargeProgress() const { return 1; }
    int killsNeeded() const { return 0; }
    /// The bubble's visible sphere; its scale is the bubble's radius.
    const Engine::Ref<Engine::Transform>& protectiveBubbleHolder() const { return m_ProtectiveBubbleHolder; }

    Engine::Event<int> KillsNeededUpdated;

private:
    Engine::Ref<Engine::Transform> m_ProtectiveBubbleHolder;
};

}  // namespace Kelvo
