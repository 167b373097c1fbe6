#pragma once
#include "game/mission/camera/effects/KillCameraBase.h"

namespace Kelvo {

/// Slow motion around the last kill: the camera swings along an arc between two set rotations, never behind
/// cover, while time runs at a fifth of its speed; it tells the queue it is done after a while and goes on moving
/// until the arc is complete and a hold has passed.
class LastKillCameraRotate : public KillCameraBase {
public:
    static void Describe(Engine::Type<LastKillCameraRotate>& type);

    void StartPlaying() override;
    void StopPlaying() override;

protected:
    bool disableHudCamera() const override { return true; }

private:
    void Awake() override;
    void Update() override;
    void ShowPlayerWeapon(bool visible);
    void FollowArc(float progress);

    float m_DelayAfterRotation = 2;
    Engine::Ref<Engine::Transform> m_StartingRotation;
    Engine::Ref<Engine::Transform> m_FinalRotation;
    float m_RotationDuration = 1;
    float m_StopAfter = 1;
    float m_DistanceScale = 1;

    bool m_AnimationComplete = false;
    double m_TimeToFinish = 0;
    float m_RotationTimePassed = 0;
    bool m_StopEffectInvoked = false;
    Engine::Vector3 m_NextVisiblePos{0};
    Engine::Vector3 m_LerpedVisiblePos{0};
};

}  // namespace Kelvo
