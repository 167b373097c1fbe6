#pragma once
#include "game/mission/checkpoints/KillTargetsCheckPoint.h"

namespace Kelvo {

/// A checkpoint's own settings; it has none of its own yet.
class CheckPointConfig : public Engine::Object {
public:
    static void Describe(Engine::Type<CheckPointConfig>& type) { type.Name("Kelvo::CheckPointConfig"); }
};

/// A stop point: the player halts here and fights until the enemies and marked objects are dead; the last one of
/// a route waits a little longer before it lets go.
class CheckPoint : public KillTargetsCheckPoint {
public:
    static void Describe(Engine::Type<CheckPoint>& type) {
        type.Name("Kelvo::CheckPoint")
            .Base<KillTargetsCheckPoint>()
            .Owned("config", &CheckPoint::config)
            .Field("blockPlayerMovementUntilCompleted", &CheckPoint::m_BlockPlayerMovementUntilCompleted)
            .Field("delayBeforeComplete", &CheckPoint::m_DelayBeforeComplete)
            .Field("onlyDelayIfLastCheckpoint", &CheckPoint::m_OnlyDelayIfLastCheckpoint);
    }
    void Activate() override;
    bool lastCheckPoint() const { return m_LastCheckPoint; }

    Engine::Ref<CheckPointConfig> config = Engine::New<CheckPointConfig>();

protected:
    void OnTriggered() override;
    void OnAllTargetsAreDestroyed() override;

private:
    Engine::Task<> CompleteAfter(float seconds);
    void Complete();

    bool m_BlockPlayerMovementUntilCompleted = true;
    float m_DelayBeforeComplete = 1.5f;
    bool m_OnlyDelayIfLastCheckpoint = true;
    bool m_LastCheckPoint = false;
};

}  // namespace Kelvo
