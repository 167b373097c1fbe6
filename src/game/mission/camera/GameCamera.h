#pragma once
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/mission/camera/CameraSpring.h"
#include "game/mission/camera/GameCameraSetup.h"

namespace Engine {
class SceneCamera;
}

namespace Kelvo {

class AimInputProcessor;
class CameraEffects;
class FovZoomer;
class PerformanceManager;
class PlayerConfigurations;
class PlayerController;

/// The first-person camera of a mission. It sits under a parent that moves and turns with the player, turns by
/// the aiming drag, and layers springs over that: the eye height, shakes and recoil kicks, and rotation kicks;
/// with a head bob, an idle shake and an explosion shake. It undoes its parent's turns so that the view stays
/// where the player aimed, and lends its main camera to cinematic effects.
class GameCamera : public Engine::Component {
public:
    /// Every layer but the effect-only, interface and weapon ones.
    static constexpr uint32_t kMainCullingMask = 0x57FFFFFFu;
    static constexpr uint32_t kWeaponCullingMask = 0x80000000u;
    static constexpr float kShakeFrequenci = 0.035f;

    static void Describe(Engine::Type<GameCamera>& type);
    void Construct(Engine::Ref<AimInputProcessor> aimInput, Engine::Ref<PlayerController> playerController,
                   Engine::Ref<PerformanceManager> performanceManager);

    Engine::Vector3 forward() const;
    Engine::Vector3 right() const;
    /// Pitch and yaw in degrees.
    Engine::Vector2 angle() const { return {m_Pitch, m_Yaw}; }
    void angle(Engine::Vector2 value);
    float pitch() const { return m_Pitch; }
    void pitch(float value);
    float yaw() const { return m_Yaw; }
    Engine::Vector3 springState() const { return m_PositionSpring.state + m_PositionSpring2.state; }
    /// This frame's head bob: zero while the player stands, swinging while it walks.
    Engine::Vector4 bobValue() const { return m_CurrentBobVal; }
    /// How far shots and blasts have pushed the view off its place.
    Engine::Vector3 kickState() const { return m_PositionSpring2.state; }
    /// The strength left in a blast's shake; 0 when none runs.
    float explosionShakeImpact() const { return m_ShakeImpact; }
    bool isZoomedIn() const;
    const Engine::Ref<CameraEffects>& effects() const { return m_CameraEffects; }
    const Engine::Ref<FovZoomer>& zoomer() const { return m_Zoomer; }
    const Engine::Ref<GameCameraSetup>& setup() const { return m_Setup; }
    const Engine::Ref<Engine::SceneCamera>& mainCamera() const { return m_MainCamera; }
    const Engine::Ref<Engine::SceneCamera>& weaponCamera() const { return m_WeaponCamera; }

    void SetCameraSetup(Engine::Ref<GameCameraSetup> newSetup);
    Engine::Ref<Engine::SceneCamera> GetMainCameraAndDedicate();
    void ReturnMainCamera();
    void LockEffects(bool status);
    void EnableWeaponCamera(bool enable);

    void ShakeCameraExplosion(float impact, float duration);
    void WeaponFireShake();
    void DoBomb(const Engine::Vector3& positionForce, float minRollForce, float maxRollForce);
    void AddForce(const Engine::Vector3& force);
    void AddForce(float x, float y, float z) { AddForce(Engine::Vector3(x, y, z)); }
    void AddForce2(const Engine::Vector3& force);
    void AddRollForce(float force);
    void AddPitchForce(float force);
    void AddYawForce(float force);
    void HeadImapct() { OnMessage_HeadImpact(2); }
    void OnMessage_HeadImpact(float impact);
    void OnMessage_CameraGroundStomp(float impact);
    void OnMessage_CameraBombShake(float impact);

    void LookAtPoint(const Engine::Vector3& point);
    void SetLocalRotation(const Engine::Vector3& eulerAngles);
    void Rotate(const Engine::Vector3& eulerAngles);
    void UpdateYaw(float yChange);

    float GetZoomScale() const;
    void SetFOVOffset(float fovOffset, float forceFovOffset, bool lockZoom);
    void ZoomForDistance(float dist, bool resetZommSpeed, float zoomScaleStep);
    void SetClampZoomSpeed(float limitsZoomIn, float limitsZoomOut);
    void SetDelayZoomSpeed(float delayZoomIn, float delayZoomOut);
    bool IsUnzoomed() const;

    void Refresh();
    void SnapSprings();
    void StopSprings();

    /// The yaw and pitch change, in degrees, of an aiming drag of `input` pixels at the given screen density and
    /// zoom: the mapping that auto-play inverts to steer the camera.
    static Engine::Vector2 DragToDegrees(Engine::Vector2 input, Engine::Vector2 sensitivity, float dotsPerInch,
                                         float zoomScale);
    /// The drag in pixels that turns the camera by the given yaw and pitch change: the inverse of `DragToDegrees`.
    static Engine::Vector2 DegreesToDrag(Engine::Vector2 degrees, Engine::Vector2 sensitivity, float dotsPerInch,
                                         float zoomScale);
    /// The drag, in pixels, that turns this camera by the given yaw and pitch change at its present zoom.
    Engine::Vector2 TurnToDrag(Engine::Vector2 degrees) const {
        return DegreesToDrag(degrees, sensitivity(), dotsPerInch(), GetZoomScale());
    }
    /// Turns the drag into yaw and pitch within the limits.
    void ApplyAimInput(Engine::Vector2 input);

    /// Wrapped to [-180, 180).
    static float WrapAngle(float degrees);
    /// A pitch from an Euler angle: above 90 it counts from the other side.
    static float WrapPitch(float degrees) { return degrees > 90 ? degrees - 360 : degrees; }

    /// Once per bob cycle, at the low point of a step.
    Engine::Event<> bobStepCallback;
    /// The main camera and the rotation spring's state, after every rotation update.
    Engine::Event<const Engine::Ref<Engine::SceneCamera>&, const Engine::Vector3&> UpdateCompleted;

private:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;

    void Stop();
    void UpdateRotation();
    void UpdateHeadBob();
    void DetectStep(float speed, float upBob);
    void UpdateShake();
    void UpdateExplosionShake();
    bool Frozen() const;
    Engine::Quaternion ParentRotation() const;
    Engine::Vector2 sensitivity() const;
    static float dotsPerInch();
    void ResetZoomer();
    bool BobsAllowed() const;
    float MoverSpeedSquared() const;
    /// The aiming finger's movement, in pixels, since its last report.
    Engine::Vector2 AimInput() const;

    Engine::Ref<Engine::SceneCamera> m_WeaponCamera;
    Engine::Ref<Engine::SceneCamera> m_MainCamera;
    Engine::Ref<GameCameraSetup> m_Setup;
    Engine::Ref<PlayerConfigurations> m_InputConfig;

    CameraSpring m_PositionSpring;
    CameraSpring m_PositionSpring2;
    float m_Pitch = 0;
    CameraSpring m_RotationSpring;

    Engine::Vector3 m_Shake{0};
    float m_ShakeImpact = 0;
    float m_ShakeDecrease = 0.1f;
    float m_LastShakeTime = 0;

    float m_LastBobSpeed = 0;
    Engine::Vector4 m_CurrentBobAmp{0};
    Engine::Vector4 m_CurrentBobVal{0};
    float m_BobSpeed = 0;
    float m_LastYBob = 0;
    bool m_BobWasElevating = false;

    Engine::Ref<AimInputProcessor> m_PlayerInput;
    Engine::Ref<PlayerController> m_Player;
    Engine::Ref<PerformanceManager> m_PerformanceManager;
    Engine::Ref<FovZoomer> m_Zoomer;
    /// The cinematic effects that borrow the main camera, set in the scene.
    Engine::Ref<CameraEffects> m_CameraEffects;

    float m_Yaw = 0;
    Engine::Quaternion m_LastParentRotation{1, 0, 0, 0};
    Engine::Quaternion m_LastParentInverseDeltaRotation{1, 0, 0, 0};
    bool m_ShadowDistanceChanged = false;
    float m_ShadowDist = 5;
};

}  // namespace Kelvo
