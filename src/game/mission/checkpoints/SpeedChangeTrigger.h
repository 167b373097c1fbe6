/*
 * A checkpoint that changes its mover's requested speed to a configured value and holds nothing
 * up.
 */
#pragma once
#include "game/mission/checkpoints/CheckPointBase.h"

namespace Kelvo {

/// Once passed, the mover travels at a new speed.
class SpeedChangeTrigger : public CheckPointBase {
public:
    static void Describe(Engine::Type<SpeedChangeTrigger>& type) {
        type.Name("Kelvo::SpeedChangeTrigger")
            .Base<CheckPointBase>()
            .Field("newPlayerSpeed", &SpeedChangeTrigger::m_NewPlayerSpeed);
    }
    bool showInMissionProgress() const override { return false; }
    void newPlayerSpeed(float speed) { m_NewPlayerSpeed = speed; }

protected:
    void OnTriggered() override;

private:
    // Stays 0 unless configured, the same speed StopAndWaitTrigger requests to make a mover stand.
    float m_NewPlayerSpeed = 0;
};

}  // namespace Kelvo
