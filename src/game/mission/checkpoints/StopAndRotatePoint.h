#pragma once
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "game/mission/checkpoints/KillTargetsCheckPoint.h"

namespace Kelvo {

class PlayerController;

/// Stops the player, turns body and view towards a threat once he stands, and turns them back when the fight
/// there is over.
class StopAndRotatePoint : public KillTargetsCheckPoint {
public:
    static void Describe(Engine::Type<StopAndRotatePoint>& type) {
        type.Name("Kelvo::StopAndRotatePoint")
            .Base<KillTargetsCheckPoint>()
            .Field("lookAngle", &StopAndRotatePoint::m_LookAngle)
            .Field("rotationDuration", &StopAndRotatePoint::m_RotationDuration)
            .Field("reverseRotationDuration", &StopAndRotatePoint::m_ReverseRotationDuration);
    }
    void lookAngle(float degrees) { m_LookAngle = degrees; }
    void rotationDuration(float seconds) { m_RotationDuration = seconds; }
    void reverseRotationDuration(float seconds) { m_ReverseRotationDuration = seconds; }

protected:
    void OnTriggered() override;
    void OnAllTargetsAreDestroyed() override {}
    void OnDestroy() override;

private:
    Engine::Task<> Turn(Engine::Ref<PlayerController> player);
    /// Turns body and view from where the player faces now to the rotation, over the time.
    void StartTweens(PlayerController& player, const Engine::Vector3& to, float duration);
    void KillTweens();

    float m_LookAngle = 0;
    float m_RotationDuration = 1.3f;
    float m_ReverseRotationDuration = 0.8f;
    float m_LastAppliedYaw = 0;
    Engine::Vector3 m_ViewAngles, m_BodyAngles;
    Engine::Tween m_ViewTween, m_BodyTween;
};

}  // namespace Kelvo
