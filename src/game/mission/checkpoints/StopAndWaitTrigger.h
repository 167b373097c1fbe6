#pragma once
#include "engine/tasks/Task.h"
#include "game/mission/checkpoints/CheckPointBase.h"

namespace Kelvo {

/// Once passed, the mover stands for a while, then goes on at the speed it had.
class StopAndWaitTrigger : public CheckPointBase {
public:
    static void Describe(Engine::Type<StopAndWaitTrigger>& type) {
        type.Name("Kelvo::StopAndWaitTrigger")
            .Base<CheckPointBase>()
            .Field("stopTime", &StopAndWaitTrigger::m_StopTime);
    }
    bool showInMissionProgress() const override { return false; }
    void stopTime(float seconds) { m_StopTime = seconds; }

protected:
    void OnTriggered() override;

private:
    Engine::Task<> WaitAndGo();

    float m_StopTime = 0;
    float m_Speed = 0;
};

}  // namespace Kelvo
