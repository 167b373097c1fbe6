#pragma once
#include "game/mission/camera/effects/EndGameEffectBase.h"

namespace Kelvo {

/// Takes the main camera and turns it about a pivot to a target yaw. Kinds add parts of their own to finish: the
/// effect ends when every part has.
class CameraRotationEndEffect : public EndGameEffectBase, public IInGameEffect {
public:
    static void Describe(Engine::Type<CameraRotationEndEffect>& type);

    bool isPlaying() const override { return enabled(); }
    void StartPlaying() override { StartEffect(); }
    void StopPlaying() override;
    KELVO_IN_GAME_EFFECT_EVENTS

protected:
    virtual void StartEffect();
    virtual void AnimationFinished();
    /// Turns by the speed each frame until the target yaw is passed.
    virtual void Rotate();
    bool canRotate() const { return m_CanRotate; }

    Engine::Ref<Engine::Transform> m_CameraParent;
    float m_TargetRotation = 0;
    float m_RotateSpeed = 0;
    float m_ActualRotation = 0;
    int m_ToFinish = 0;
    bool m_CanRotate = false;

private:
    void Awake() override { SetEnabled(false); }
    void Update() override { Rotate(); }
};

}  // namespace Kelvo
