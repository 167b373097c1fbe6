#pragma once
#include "engine/core/Geometry.h"
#include "game/mission/camera/effects/CameraEffectBase.h"

namespace Kelvo {

class WeaponBase;
class Zombie;

/// A kill camera as the end effects aim it: at a killed enemy, or at a point with a camera distance.
class ILastKillEffect : public IInGameEffect {
public:
    virtual bool returnsCameraInTheEnd() const = 0;
    virtual void returnsCameraInTheEnd(bool value) = 0;
    virtual void SetTarget(Engine::Ref<Zombie> lastKilledEnemy) = 0;
    virtual void SetTarget(Engine::Vector3 position, float focusDistance) = 0;
};

/// A camera effect that frames a target, an enemy or a point, and travels an arc around it while keeping it in
/// view and in front of walls. It leaves the main camera where it ended unless told to give it back.
class KillCameraBase : public CameraEffectBase, public ILastKillEffect {
public:
    /// The walls and the ground that hide a target.
    static constexpr uint32_t kObstacleMask = 257;

    static void Describe(Engine::Type<KillCameraBase>& type);
    KillCameraBase() { m_ReturnsCameraInTheEnd = false; }

    bool isPlaying() const override { return CameraEffectBase::isPlaying(); }
    Engine::Event<>& effectStarted() override { return EffectStarted; }
    Engine::Event<>& effectStopped() override { return EffectStopped; }
    void StartPlaying() override { CameraEffectBase::StartPlaying(); }
    void StopPlaying() override { CameraEffectBase::StopPlaying(); }
    bool returnsCameraInTheEnd() const override { return m_ReturnsCameraInTheEnd; }
    void returnsCameraInTheEnd(bool value) override { m_ReturnsCameraInTheEnd = value; }
    void SetTarget(Engine::Ref<Zombie> enemy) override;
    void SetTarget(Engine::Vector3 position, float additionalDistance) override;

    const Engine::Ref<Zombie>& target() const { return m_Target; }
    /// The centre of the target enemy's body, or the target point.
    Engine::Vector3 lookAtPoint() const;
    float GetCameraDistance(float progress) const;
    /// The camera's place at a progress along the arc, about a centre that follows a moving target a little.
    Engine::Vector3 GetPositionOnPath(float progress) const;
    bool IsTargetVisible(const Engine::Vector3& position) const;
    /// The wanted position, or a point just before the farthest wall between it and the target.
    Engine::Vector3 GetCameraPosition(const Engine::Vector3& position) const;

    /// The box about every hit area of the enemy's body, wherever its ragdoll lies; a man's size without any.
    static Engine::Bounds VisualBounds(const Zombie& enemy);

protected:
    /// How far the camera must stand for the target's body to fill the held camera's view both ways.
    float FramingDistance() const;

    Engine::Quaternion m_RotationStart{1, 0, 0, 0};
    Engine::Quaternion m_RotationFinish{1, 0, 0, 0};
    Engine::Ref<Zombie> m_Target;
    float m_DistanceIncreaseStart = 1.5f;
    float m_DistanceIncreaseFinish = 1.5f;
    float m_CameraDistance = 0;
    Engine::Vector3 m_TargetPosition{0};
    Engine::Vector3 m_StartLookPoint{0};
    float m_MaxDistance = 2;
};

}  // namespace Kelvo
