#pragma once
#include "engine/core/Object.h"
#include "engine/core/Type.h"

namespace Kelvo {

/// The abilities of one mission's hero team: after any of them is used, none other becomes ready before the
/// group's delay has passed.
class AbilityGroup : public Engine::Object {
public:
    static void Describe(Engine::Type<AbilityGroup>& type) { type.Name("Kelvo::AbilityGroup"); }

    /// Notes a use now, on the game clock.
    void UpdateLastAbilityUsedTime();
    float lastAbilityUsedTime() const { return m_LastAbilityUsedTime; }
    /// Some ability of the group was started in this mission.
    bool wasAbilityTriggered() const { return m_WasAbilityTriggered; }

    /// The least seconds between two uses within the group.
    float delayBetweenAbilities = 1.0f;

private:
    float m_LastAbilityUsedTime = 0;
    bool m_WasAbilityTriggered = false;
};

}  // namespace Kelvo
