#pragma once
#include "engine/assets/AssetReference.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/inject/Container.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "game/mission/camera/CameraSpring.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/player/input/AimInputProcessor.h"
#include "game/mission/weapons/states/WeaponState.h"
#include "game/mission/weapons/view/WeaponRendererSetup.h"

namespace Engine {
class GameObject;
class SceneCamera;
}  // namespace Engine

namespace Kelvo {

class AimInputProcessor;
class PlayerController;
class PlayerWeapon;
class WeaponModel;

/// The weapon in the hands before the first-person camera. It carries the weapon model and moves it with four
/// damped springs, two for the pose (position and rotation) and two for recoil, driven by look sway, movement
/// sway, bobbing and a slow random shake; it eases the weapon camera's field of view and tells when the weapon
/// has settled in a new pose.
class WeaponRenderer : public Engine::Component {
public:
    static void Describe(Engine::Type<WeaponRenderer>& type);
    void Construct(Engine::Ref<AimInputProcessor> input, Engine::Ref<PlayerController> player,
                   Engine::Ref<Engine::Container> container);

    /// Places the model under the view; an unknown model leaves the view empty.
    Engine::Task<> LoadWeaponModelAsync(Engine::AssetReference reference);
    /// Puts the hands around the model; with a hands animator, the model then hangs from the hands' weapon bone,
    /// so that their animations carry it.
    void CreateHandsInstance(const Engine::Ref<PlayerWeapon>& weapon);
    /// The model's hands and their animator; none before `CreateHandsInstance` or without hands.
    Engine::Ref<WeaponModel> weaponModelComponent() const { return m_Materials; }
    void Init();
    void LoadSetup(const Engine::Ref<WeaponRendererSetup>& newSetup, const SniperScopeSettings& scope);
    void Refresh();
    void SnapSprings();
    /// Kicks the recoil springs.
    void AddForce2(const Engine::Vector3& positional, const Engine::Vector3& angular);
    void AddForce(const Engine::Vector3& force);
    void AddForce(const Engine::Vector3& positional, const Engine::Vector3& angular);
    /// Kicks the pose position spring with a force spread over that many physics steps.
    void AddSoftForce(const Engine::Vector3& force, int frames);
    void AddSoftForce(const Engine::Vector3& positional, const Engine::Vector3& angular, int frames);
    /// Moves the pose springs a fraction of the way back to rest; a pause fades their response back in.
    void ResetSprings(float positionReset, float rotationReset, float positionPauseTime, float rotationPauseTime);
    void StopSprings();
    /// The pose position spring at rest on the offset, the view itself at the origin of its parent.
    void SnapPivot();
    void SnapToExit();
    /// Snaps the view when taking the weapon up; a weapon put away stops easing the camera's zoom.
    void Wield(bool wield);
    void RefreshWeaponModel() { transform().SetLocalScale(Engine::Vector3(1)); }
    /// Spring steps per physics step, so that a slowed fight can keep the view's pace.
    void SetSpeedupWeaponMovement(int speedup) { m_SpeedUpSprings = speedup; }
    void Zoom();
    void SnapZoom();
    void DenyZoomChange() { m_AllowedZoom = false; }
    void AllowZoomChangeAndSet();
    void Activate();
    void Deactivate() { m_Wielded = false; }
    /// The pose position spring is within 0.025 of rest.
    bool IsNear() const;
    Engine::Vector3 recoil() const { return m_RotationSpring2.state; }
    const Engine::Ref<Engine::GameObject>& weaponModel() const { return m_WeaponModel; }
    /// Runs the spring chain once; the physics step calls it.
    void StepSprings(float timeScale);
    /// The frame's time in sixtieths of a second.
    float delta() const;
    void OnMessage_HeadImpact(float impact);
    void OnMessage_CameraGroundStomp(float impact);
    void OnMessage_CameraBombShake(float impact);
    void OnMessage_CameraToggle3rdPerson() { RefreshWeaponModel(); }

    float renderingZoomDamping = 0.5f;
    float renderingFieldOfView = 35;
    float renderingZScale = 1;
    Engine::Ref<WeaponRendererSetup> setup;
    /// The hands given to a model that names none of its own.
    Engine::Ref<Engine::GameObject> hands;
    float positionFallRetract = 1;
    float positionInputVelocityScale = 1;
    float positionMaxInputVelocity = 25;
    Engine::Vector3 rotationLookSway{1, 0.7f, 0};
    Engine::Vector3 rotationStrafeSway{0.3f, 1, 1.5f};
    Engine::Vector3 rotationFallSway{1, -0.5f, -3};
    float rotationInputVelocityScale = 1;
    float rotationMaxInputVelocity = 15;
    float shakeSpeed = 0.05f;
    Engine::Vector3 shakeAmplitude{0.25f, 0, 2};
    Engine::Vector4 bobRate{0.9f, 0.45f, 0, 0};
    Engine::Vector4 bobAmplitude{0.35f, 0.5f, 0, 0};
    float bobInputVelocityScale = 1;
    float bobMaxInputVelocity = 100;
    Engine::Vector3 stepPositionForce{0, -0.0012f, -0.0012f};
    Engine::Vector3 stepRotationForce{0};
    /// Physics steps over which a step's kick is spread.
    int stepSoftness = 4;
    /// The squared speed below which no step is felt; 0 turns steps off.
    float stepMinVelocity = 0;
    float stepPositionBalance = 0;
    float stepRotationBalance = 0;
    float stepForceScale = 1;
    /// The pose of a weapon put away; kept for the designers, nothing moves the view there.
    Engine::Vector3 positionExitOffset{0, -1, 0};
    Engine::Vector3 rotationExitOffset{40, 0, 0};
    /// Spring steps per physics step.
    int m_SpeedUpSprings = 1;

    Engine::Event<bool> SetSniperScope;
    Engine::Event<> WeaponIsNearFinalPosition;

private:
    void Update() override;
    void FixedUpdate() override;
    void ApplySprings();
    void UpdateZoom();
    void UpdateSway(float timeScale);
    void UpdateBob(float timeScale);
    void UpdateStep();
    void UpdateShake(float timeScale);
    void OnEnable() override { RefreshWeaponModel(); }
    void OnDisable() override { RefreshWeaponModel(); }
    Engine::Ref<Engine::SceneCamera> weaponCamera() const;
    Engine::Vector3 MoverVelocity() const;

    SniperScopeSettings m_ScopeSettings;
    Engine::Vector2 m_LookInput{0};
    Engine::Ref<Engine::GameObject> m_WeaponModel;
    Engine::Ref<WeaponModel> m_Materials;
    float m_FinalZoomTime = 0;
    CameraSpring m_PositionSpring;
    CameraSpring m_PositionSpring2;
    CameraSpring m_RotationSpring;
    CameraSpring m_RotationSpring2;
    bool m_Wielded = true;
    float m_LastBobSpeed = 0;
    Engine::Vector4 m_CurrentBobVal{0};
    float m_LastUpBob = 0;
    bool m_BobWasElevating = false;
    float m_PositionFade = 1;
    float m_RotationFade = 1;
    float m_PositionFadeTime = 0;
    float m_RotationFadeTime = 0;
    Engine::Ref<AimInputProcessor> m_Input;
    Engine::Ref<PlayerController> m_Player;
    Engine::Ref<Engine::Container> m_DiContainer;
    bool m_CanReportNear = false;
    bool m_AllowedZoom = true;
};

}  // namespace Kelvo
