/*
 * Builds the player's view from an aim in pitch and yaw, three springs and a zoomer. Fixed steps
 * feed head bob and sway into the springs and advance them. Update turns the transform by the
 * stored aim, then takes in new drag input, which shows on the next frame, and adds the rotation
 * spring. LateUpdate places the eye and cancels the parent's turn, handing that correction to the
 * next Update. While the time scale is zero these three do nothing, and the zoom methods mostly
 * pass through to the zoomer.
 */
#include "game/mission/camera/GameCamera.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Noise.h"
#include "engine/core/Quaternions.h"
#include "engine/core/Random.h"
#include "engine/core/Rounding.h"
#include "engine/core/Time.h"
#include "engine/platform/Window.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/world/rendering/SceneCamera.h"
#include "engine/world/rendering/WorldRendering.h"
#include "game/mission/camera/CameraEffects.h"
#include "game/mission/camera/FovZoomer.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/player/PlayerStageLoader.h"
#include "game/mission/player/input/AimInputProcessor.h"
#include "game/mission/runtime/Map.h"
#include "game/mission/runtime/MissionSetting.h"
#include "game/start/quality/PerformanceManager.h"

namespace Kelvo {

KELVO_REGISTER(GameCamera);
KELVO_REGISTER(GameCameraSetup);

namespace {

constexpr float kSnapEpsilon = 1e-6f;
// The drag sensitivity when no configuration gives one.
constexpr Engine::Vector2 kDefaultSensitivity{38, 21};

bool IsNumber(const Engine::Vector3& v) { return !glm::any(glm::isnan(v)); }
// One NaN component discards the whole vector, so a broken spring shows as no offset instead of
// spoiling the transform.
Engine::Vector3 OrZero(const Engine::Vector3& v) { return IsNumber(v) ? v : Engine::Vector3(0); }
float Snap(float value, float epsilon = kSnapEpsilon) { return std::fabs(value) < epsilon ? 0.0f : value; }

/// One axis of the idle sway: the change of a smooth noise over the last second, so that it wanders about 0.
float CentredNoise(float time, float speed, float offset) {
    // The two samples lie 0.01 * speed apart, 0.05 at speed 5, so the speed affects how far the
    // sway wanders as well as how fast.
    return Engine::Noise::Perlin(time * 0.01f * speed, offset) -
           Engine::Noise::Perlin((time - 1) * 0.01f * speed, offset);
}

}  // namespace

void GameCameraSetup::Describe(Engine::Type<GameCameraSetup>& type) {
    type.Name("Kelvo::GameCameraSetup")
        .Base<Engine::DataAsset>()
        .Field("renderingFieldOfView", &GameCameraSetup::renderingFieldOfView)
        .Field("renderingZoomDamping", &GameCameraSetup::renderingZoomDamping)
        .Field("positionOffset", &GameCameraSetup::positionOffset)
        .Field("positionGroundLimit", &GameCameraSetup::positionGroundLimit)
        .Field("positionSpringSettings", &GameCameraSetup::positionSpringSettings)
        .Field("positionSpring2Settings", &GameCameraSetup::positionSpring2Settings)
        .Field("rotationPitchLimit", &GameCameraSetup::rotationPitchLimit)
        .Field("rotationYawLimit", &GameCameraSetup::rotationYawLimit)
        .Field("rotationSpringSettings", &GameCameraSetup::rotationSpringSettings)
        .Field("shakeSpeed", &GameCameraSetup::shakeSpeed)
        .Field("shakeAmplitude", &GameCameraSetup::shakeAmplitude)
        .Field("weaponFireShakeImpact", &GameCameraSetup::weaponFireShakeImpact)
        .Field("bobRate", &GameCameraSetup::bobRate)
        .Field("bobAmplitude", &GameCameraSetup::bobAmplitude)
        .Field("bobInputVelocityScale", &GameCameraSetup::bobInputVelocityScale)
        .Field("bobMaxInputVelocity", &GameCameraSetup::bobMaxInputVelocity)
        .Field("bobStepThreshold", &GameCameraSetup::bobStepThreshold);
}

void GameCamera::Describe(Engine::Type<GameCamera>& type) {
    type.Name("Kelvo::GameCamera")
        .Base<Engine::Component>()
        .Field("weaponCamera", &GameCamera::m_WeaponCamera)
        .Field("mainCamera", &GameCamera::m_MainCamera)
        .Field("setup", &GameCamera::m_Setup)
        .Field("inputConfig", &GameCamera::m_InputConfig)
        .Field("cameraEffects", &GameCamera::m_CameraEffects);
}

void GameCamera::Construct(Engine::Ref<AimInputProcessor> aimInput, Engine::Ref<PlayerController> playerController,
                           Engine::Ref<PerformanceManager> performanceManager) {
    m_PlayerInput = std::move(aimInput);
    m_Player = std::move(playerController);
    m_PerformanceManager = std::move(performanceManager);
}

float GameCamera::WrapAngle(float degrees) {
    // Maps to -180 up to 180: 190 gives 370 - 360 = 10 and so -170, and 180 itself becomes -180.
    // The clamp catches rounding just outside the turn.
    const float r = std::clamp(degrees + 180 - 360 * std::floor((degrees + 180) / 360), 0.0f, 360.0f);
    return r - 180;
}

Engine::Vector2 GameCamera::DragToDegrees(Engine::Vector2 input, Engine::Vector2 sensitivity, float dotsPerInch,
                                          float zoomScale) {
    // A density of 1 or less counts as unknown, which includes the 0 that dotsPerInch returns
    // without a window. At 300 dots per inch and a sensitivity of 38, a drag of 300 turns 38
    // degrees, or 19 at a zoom scale of 2, so aiming slows as the view narrows.
    const float density = dotsPerInch <= 1 ? 300.0f : dotsPerInch;
    Engine::Vector2 delta = input * sensitivity / density;
    if (zoomScale > 0) delta /= zoomScale;
    return delta;
}

Engine::Vector2 GameCamera::DegreesToDrag(Engine::Vector2 degrees, Engine::Vector2 sensitivity, float dotsPerInch,
                                          float zoomScale) {
    // Must use the same fallback density as DragToDegrees to stay its inverse: 19 degrees at a
    // zoom scale of 2 and a sensitivity of 38 give back a drag of 300. An axis with zero
    // sensitivity yields 0 instead of a division by zero.
    const float density = dotsPerInch <= 1 ? 300.0f : dotsPerInch;
    Engine::Vector2 drag = degrees * density;
    if (zoomScale > 0) drag *= zoomScale;
    return {sensitivity.x != 0 ? drag.x / sensitivity.x : 0.0f, sensitivity.y != 0 ? drag.y / sensitivity.y : 0.0f};
}

Engine::Vector2 GameCamera::sensitivity() const {
    return m_InputConfig ? m_InputConfig->sensitivity : kDefaultSensitivity;
}

float GameCamera::dotsPerInch() {
    const auto& window = Engine::WorldRendering::window();
    return window ? window->Dpi() : 0.0f;
}

bool GameCamera::Frozen() const { return Engine::Mathf::Approximately(Engine::Time::timeScale(), 0); }

Engine::Quaternion GameCamera::ParentRotation() const {
    auto* parent = transform().parent();
    return parent ? parent->rotation() : Engine::Quaternions::identity;
}

Engine::Vector3 GameCamera::forward() const { return transform().forward(); }
Engine::Vector3 GameCamera::right() const { return transform().right(); }

// The x component is the pitch and y the yaw. Yaw is stored as given and gets wrapped by the next
// UpdateRotation.
void GameCamera::angle(Engine::Vector2 value) {
    pitch(value.x);
    m_Yaw = value.y;
}

void GameCamera::pitch(float value) { m_Pitch = WrapPitch(value); }

bool GameCamera::isZoomedIn() const { return m_Zoomer && m_Zoomer->isZoomedIn(); }

void GameCamera::Awake() {
    if (m_MainCamera) {
        m_MainCamera->SetCullingMask(kMainCullingMask);
        m_MainCamera->SetDepth(0);
    }
    // Takes over the rotation placed in the scene as the starting aim; otherwise the first Update
    // would overwrite it with the stored pitch and yaw.
    const Engine::Vector3 euler = transform().localEulerAngles();
    m_Pitch = WrapPitch(euler.x);
    m_Yaw = euler.y;
    if (m_WeaponCamera) {
        m_WeaponCamera->transform().SetLocalPosition(Engine::Vector3(0));
        m_WeaponCamera->transform().SetLocalEulerAngles(Engine::Vector3(0));
        // Clearing depth alone keeps the colours already drawn, so the weapon is laid over the
        // world picture instead of replacing it.
        m_WeaponCamera->SetClearFlags(Engine::CameraClear::DepthOnly);
        m_WeaponCamera->SetCullingMask(kWeaponCullingMask);
        m_WeaponCamera->SetDepth(20);
        m_WeaponCamera->SetClipPlanes(0.01f, 100);
        m_WeaponCamera->SetFieldOfView(60);
    }
    if (m_Setup) m_PositionSpring.restState = m_Setup->positionOffset;
    m_PositionSpring.state = transform().localPosition();
    Stop();
}

void GameCamera::Start() {
    Refresh();
    SnapSprings();
    if (m_MainCamera) m_Zoomer = m_MainCamera->GetComponent<FovZoomer>();
    ResetZoomer();
    // Refresh skips this without a setup or while frozen, so it is repeated here. Without a true
    // starting value the first LateUpdate would take the parent's whole rotation for a turn made
    // in one frame and swing the view.
    m_LastParentRotation = ParentRotation();
}

void GameCamera::ResetZoomer() {
    if (!m_Zoomer || !m_Setup) return;
    m_Zoomer->SetCamera(m_MainCamera);
    m_Zoomer->AllowLimitsChange(true);
    // Equal limits pin the view to the setup's angle until SetFOVOffset opens a range. They must
    // come before Reset, which takes its base size and view from the upper limit.
    m_Zoomer->SetLimits(m_Setup->renderingFieldOfView, m_Setup->renderingFieldOfView, false);
    m_Zoomer->Reset(true);
}

void GameCamera::SetCameraSetup(Engine::Ref<GameCameraSetup> newSetup) {
    m_Setup = std::move(newSetup);
    if (!m_Setup) return;
    // Only the rest state moves, so the eye glides to the new offset on its spring instead of
    // jumping there.
    m_PositionSpring.restState = m_Setup->positionOffset;
    ResetZoomer();
}

Engine::Ref<Engine::SceneCamera> GameCamera::GetMainCameraAndDedicate() {
    if (m_Zoomer) {
        // Both calls are needed: disabling stops a zoom under way, and refusing limit changes
        // keeps DelayedZoom from enabling the zoomer again while someone else holds the camera.
        // ReturnMainCamera lifts the refusal.
        m_Zoomer->AllowLimitsChange(false);
        m_Zoomer->SetEnabled(false);
        if (m_MainCamera) m_MainCamera->SetFieldOfView(m_Zoomer->baseFieldOfView());
    }
    return m_MainCamera;
}

void GameCamera::ReturnMainCamera() {
    if (!m_MainCamera) return;
    auto& held = m_MainCamera->transform();
    held.SetParent(&transform(), false);
    // Whatever pose the borrower left is overwritten, so the camera sits exactly on this transform
    // again.
    held.SetLocalPose(Engine::Vector3(0), Engine::Quaternions::identity, Engine::Vector3(1));
    m_MainCamera->SetCullingMask(kMainCullingMask);
    if (m_Zoomer) {
        m_Zoomer->AllowEffectsAndReset();
        m_MainCamera->SetFieldOfView(m_Zoomer->baseFieldOfView());
    }
}

void GameCamera::LockEffects(bool status) {
    // Locking refuses new distance zooms, but one already running plays out, since the zoomer's
    // Step does not look at this flag.
    if (m_Zoomer) m_Zoomer->AllowLimitsChange(!status);
}

void GameCamera::EnableWeaponCamera(bool enable) {
    if (!m_WeaponCamera) return;
    // An empty mask leaves the camera in place but gives it no layers to draw.
    const uint32_t mask = enable ? kWeaponCullingMask : 0u;
    if (m_WeaponCamera->cullingMask() != mask) m_WeaponCamera->SetCullingMask(mask);
}

void GameCamera::Refresh() {
    if (!m_Setup || Frozen()) return;
    m_PositionSpring.Load(m_Setup->positionSpringSettings);
    m_PositionSpring.minState.y = m_Setup->positionGroundLimit;
    m_PositionSpring.restState = m_Setup->positionOffset;
    m_PositionSpring2.Load(m_Setup->positionSpring2Settings);
    // The second spring's state is added to the first, so its floor is relative to the eye offset.
    // With a ground limit of 0.5 and an offset of 1.6 the floor is -1.1, and 1.6 - 1.1 lands on
    // 0.5 again.
    m_PositionSpring2.minState.y = m_Setup->positionGroundLimit - m_Setup->positionOffset.y;
    m_RotationSpring.Load(m_Setup->rotationSpringSettings);
    m_LastParentRotation = ParentRotation();
}

void GameCamera::SnapSprings() {
    const Engine::Vector3 offset = m_Setup ? m_Setup->positionOffset : Engine::Vector3(0);
    m_PositionSpring.restState = m_PositionSpring.state = offset;
    m_PositionSpring2.restState = m_PositionSpring2.state = Engine::Vector3(0);
    m_RotationSpring.restState = m_RotationSpring.state = Engine::Vector3(0);
    m_PositionSpring.Stop();
    m_PositionSpring2.Stop();
    m_RotationSpring.Stop();
}

// Also drops any zoom, so LookAtPoint and SetLocalRotation, which call this, return the view to
// its base angle.
void GameCamera::Stop() {
    SnapSprings();
    if (m_Zoomer) m_Zoomer->Reset(true);
    Refresh();
}

// Unlike Stop, this leaves the springs displaced: momentum and queued forces go, and later steps
// ease them back to rest. Clearing the last bob speed keeps the bob from fading out from its old
// value.
void GameCamera::StopSprings() {
    m_PositionSpring.Stop();
    m_PositionSpring2.Stop();
    m_RotationSpring.Stop();
    m_BobSpeed = 0;
    m_LastBobSpeed = 0;
}

void GameCamera::FixedUpdate() {
    // The checks here are what BobsAllowed, UpdateHeadBob and UpdateShake rely on when they use
    // the player, its mission setting and the setup without testing them.
    if (!m_Player || !m_Player->missionSetting() || Frozen() || !m_Setup) return;
    if (BobsAllowed()) UpdateHeadBob();
    UpdateShake();
    const float scale = Engine::Time::timeScale();
    // Stepped after the bob and sway, so this step's forces are already in the velocities when the
    // springs pull back.
    m_PositionSpring.Step(scale);
    m_PositionSpring2.Step(scale);
    m_RotationSpring.Step(scale);
}

bool GameCamera::BobsAllowed() const {
    const auto& mission = m_Player->missionSetting();
    return mission->playerSettings && mission->playerSettings->cameraBobs;
}

float GameCamera::MoverSpeedSquared() const {
    if (!m_Player) return 0;
    const Engine::Vector3 velocity = m_Player->velocity();
    return glm::dot(velocity, velocity);
}

Engine::Vector2 GameCamera::AimInput() const { return m_PlayerInput ? m_PlayerInput->input : Engine::Vector2(0); }

void GameCamera::UpdateHeadBob() {
    const auto& rate = m_Setup->bobRate;
    const auto& amplitude = m_Setup->bobAmplitude;
    if (glm::dot(amplitude, amplitude) < 1e-10f || glm::dot(rate, rate) < 1e-10f) return;
    const float speed = MoverSpeedSquared();
    // The input is the squared speed, so doubling the pace quadruples the bob until the cap is
    // reached.
    m_BobSpeed = std::min(speed * m_Setup->bobInputVelocityScale, m_Setup->bobMaxInputVelocity);
    // Rounds to thousandths, so speeds under 0.0005 become exactly 0 and enter the fade below. The
    // fade keeps 0.93 per step, which leaves about 48 percent after ten steps.
    m_BobSpeed = static_cast<float>(Engine::RoundHalfEven(m_BobSpeed * 1000.0) / 1000.0);
    // The bob dies out over steps instead of stopping.
    if (Engine::Mathf::Approximately(m_BobSpeed, 0))
        m_BobSpeed = std::min(m_LastBobSpeed * 0.93f, m_Setup->bobMaxInputVelocity);
    m_CurrentBobAmp = Engine::Vector4(amplitude.x, -amplitude.y, amplitude.z, amplitude.w) * (m_BobSpeed * 0.0001f);
    const auto time = static_cast<float>(Engine::Time::time());
    for (int axis = 0; axis < 4; ++axis)
        m_CurrentBobVal[axis] = Snap(m_CurrentBobAmp[axis] * std::cos(time * rate[axis] * 10), 0.0003f);
    const float scale = Engine::Time::timeScale();
    // AddForce divides by a time scale below 1, and multiplying here cancels that. A continuous
    // bob then gains its normal velocity per step in slow motion instead of a boosted one; a
    // single kick skips this factor.
    m_PositionSpring.AddForce(Engine::Vector3(m_CurrentBobVal) * scale, scale);
    AddRollForce(m_CurrentBobVal.w * scale);
    m_LastBobSpeed = m_BobSpeed;
    DetectStep(m_BobSpeed, m_CurrentBobVal.y);
}

// Raises the callback at the bottom of the bob, where it turns from falling to rising. For -0.5,
// -0.8, -0.6, -0.3 it fires once, at -0.6: the value has risen and was not rising before. The
// upper half of the wave is ignored.
void GameCamera::DetectStep(float speed, float upBob) {
    if (bobStepCallback.Empty() || upBob > 0 || speed < m_Setup->bobStepThreshold) return;
    if (upBob > m_LastYBob && !m_BobWasElevating) bobStepCallback.Raise();
    m_BobWasElevating = m_LastYBob < upBob;
    m_LastYBob = upBob;
}

void GameCamera::UpdateShake() {
    if (Engine::Mathf::Approximately(m_Setup->shakeSpeed, 0)) return;
    // Last step's sway is taken out before the new one goes in, so it never builds up in the aim:
    // going from 0.3 to 0.5 turns the yaw by 0.2.
    m_Yaw -= m_Shake.y;
    m_Pitch -= m_Shake.x;
    const auto time = static_cast<float>(Engine::Time::time());
    const float speed = m_Setup->shakeSpeed;
    const Engine::Vector3 sway(Snap(CentredNoise(time, speed, 0.1f)), Snap(CentredNoise(time, speed, 10.3f)),
                               Snap(CentredNoise(time, speed, 20.7f)));
    m_Shake = sway * m_Setup->shakeAmplitude;
    m_Yaw += m_Shake.y;
    m_Pitch += m_Shake.x;
    AddRollForce(m_Shake.z * Engine::Time::timeScale());
}

void GameCamera::Update() {
    if (Frozen()) return;
    UpdateRotation();
    ApplyAimInput(AimInput());
    UpdateExplosionShake();
    // The flag makes this a one-time change, on the first frame that finds the player's object
    // dead.
    if (!m_ShadowDistanceChanged && m_Player && m_Player->destroyableObject() &&
        !m_Player->destroyableObject()->isAlive()) {
        if (m_PerformanceManager) m_PerformanceManager->shadowDistance = m_ShadowDist;
        m_ShadowDistanceChanged = true;
    }
    // Added to the transform and not to pitch and yaw. The next UpdateRotation rebuilds the
    // rotation from those two, so a kick fades with its spring and does not shift the aim for
    // good.
    const Engine::Vector3 kick = OrZero(m_RotationSpring.state);
    transform().SetLocalEulerAngles(transform().localEulerAngles() + kick);
    UpdateCompleted.Raise(m_MainCamera, kick);
}

// Applies yaw outside pitch, which keeps turning level at any pitch. A NaN result is not written;
// the angles are then read back from the last good rotation, so the aim recovers by itself. The
// parent correction is reset to identity at the end because it must count only once.
void GameCamera::UpdateRotation() {
    const Engine::Quaternion turned = Engine::Quaternions::AngleAxis(m_Yaw, {0, 1, 0}) *
                                      Engine::Quaternions::AngleAxis(m_Pitch, {1, 0, 0}) *
                                      m_LastParentInverseDeltaRotation;
    const bool valid = !glm::any(glm::isnan(glm::vec4(turned.x, turned.y, turned.z, turned.w)));
    if (valid) transform().SetLocalRotation(turned);
    const Engine::Vector3 euler = transform().localEulerAngles();
    m_Yaw = WrapAngle(euler.y);
    m_Pitch = WrapPitch(WrapAngle(euler.x));
    m_LastParentInverseDeltaRotation = Engine::Quaternions::identity;
}

void GameCamera::ApplyAimInput(Engine::Vector2 input) {
    if (!m_Setup) return;
    const Engine::Vector2 delta = DragToDegrees(input, sensitivity(), dotsPerInch(), m_Zoomer ? GetZoomScale() : 1.0f);
    m_Yaw = std::clamp(m_Yaw + delta.x, m_Setup->rotationYawLimit.x, m_Setup->rotationYawLimit.y);
    // A positive drag lowers the pitch, and a negative pitch looks up. The limits are therefore
    // stored with the opposite sign: a setting of -60 to 70 allows a pitch from -70 to 60.
    m_Pitch -= delta.y;
    const auto& limit = m_Setup->rotationPitchLimit;
    if (m_Pitch < -limit.y)
        m_Pitch = -limit.y;
    else if (m_Pitch > -limit.x)
        m_Pitch = -limit.x;
}

void GameCamera::UpdateExplosionShake() {
    // Written as a negation so that NaN also ends the shake.
    if (!(m_ShakeImpact > 0)) return;
    const auto now = static_cast<float>(Engine::Time::time());
    // Kicks are spaced by at least this interval, while the strength below falls every frame, so
    // later kicks grow weaker.
    if (now - m_LastShakeTime >= kShakeFrequenci) {
        AddForce2(Engine::Random::Shared().insideUnitSphere() * m_ShakeImpact);
        m_LastShakeTime = now;
    }
    m_ShakeImpact -= m_ShakeDecrease * Engine::Time::deltaTime();
}

void GameCamera::LateUpdate() {
    if (Frozen()) return;
    transform().SetLocalPosition(OrZero(m_PositionSpring.state + m_PositionSpring2.state));
    // Cancels the parent's turn since the last frame: if its forward swung 10 degrees right, the
    // correction swings the view 10 degrees left and the aim keeps its world heading. The next
    // UpdateRotation folds the same correction into pitch and yaw.
    const Engine::Quaternion parent = ParentRotation();
    const Engine::Vector3 ahead(0, 0, 1);
    m_LastParentInverseDeltaRotation =
        Engine::Quaternions::FromToRotation(parent * ahead, m_LastParentRotation * ahead);
    const Engine::Quaternion world = m_LastParentInverseDeltaRotation * transform().rotation();
    const Engine::Vector3 euler = Engine::Quaternions::ToEuler(world);
    // The world angles are rebuilt with zero roll, so a tilted parent does not tilt the horizon.
    transform().SetRotation(Engine::Quaternions::Euler(euler.x, euler.y, 0));
    // Stored last, because the correction above needs the previous frame's value.
    m_LastParentRotation = parent;
}

void GameCamera::ShakeCameraExplosion(float impact, float duration) {
    // A weaker blast does not cut a stronger one short. With 1.5 left an impact of 1 is ignored;
    // once only 0.8 is left it takes over with its own duration.
    if (!(impact > m_ShakeImpact)) return;
    m_ShakeImpact = impact;
    // An impact of 2 over 0.5 seconds loses 4 per second. Without a positive duration the loss
    // equals the impact, so the shake lasts one second.
    m_ShakeDecrease = duration > 0 ? impact / duration : impact;
}

void GameCamera::WeaponFireShake() {
    if (!m_Setup) return;
    // Springs work in the parent's space, so the backward direction is turned by the local
    // rotation to make the recoil follow the aim.
    const Engine::Vector3 back = transform().localRotation() * Engine::Vector3(0, 0, -1);
    DoBomb(back * m_Setup->weaponFireShakeImpact, 0, 0.01f);
}

void GameCamera::DoBomb(const Engine::Vector3& positionForce, float minRollForce, float maxRollForce) {
    AddForce2(positionForce);
    auto& random = Engine::Random::Shared();
    const float roll = random.Range(minRollForce, maxRollForce);
    // Picks the side of the roll at random, so repeated shots or blasts do not lean the same way
    // each time.
    AddRollForce(random.value() > 0.5f ? -roll : roll);
}

void GameCamera::AddForce(const Engine::Vector3& force) { m_PositionSpring.AddForce(force, Engine::Time::timeScale()); }
void GameCamera::AddForce2(const Engine::Vector3& force) {
    m_PositionSpring2.AddForce(force, Engine::Time::timeScale());
}
void GameCamera::AddRollForce(float force) { m_RotationSpring.AddForce({0, 0, force}, Engine::Time::timeScale()); }
void GameCamera::AddPitchForce(float force) { m_RotationSpring.AddForce({force, 0, 0}, Engine::Time::timeScale()); }
void GameCamera::AddYawForce(float force) { m_RotationSpring.AddForce({0, force, 0}, Engine::Time::timeScale()); }

void GameCamera::OnMessage_HeadImpact(float impact) {
    // Once the roll spring is 30 or more to either side, further hits add nothing, which keeps a
    // burst of them from spinning it on.
    if (std::fabs(m_RotationSpring.state.z) < 30) AddRollForce(impact * 20 * Engine::Time::timeScale());
}

void GameCamera::OnMessage_CameraGroundStomp(float impact) { AddForce2({0, -impact, 0}); }

// Pushes mainly downward: an impact of 0.1 gives a force of (0.1, -1, 0.1), with a roll of 1 to 2
// to a random side.
void GameCamera::OnMessage_CameraBombShake(float impact) { DoBomb({impact, -10 * impact, impact}, 1, 2); }

void GameCamera::LookAtPoint(const Engine::Vector3& point) {
    auto* parent = transform().parent();
    Engine::Vector3 direction = point - transform().position();
    Engine::Vector3 up(0, 1, 0);
    if (parent) {
        // Pitch and yaw are relative to the parent, so the world direction is brought into its
        // space before the angles are taken.
        direction = Engine::Quaternions::Inverse(parent->rotation()) * direction;
        up = Engine::Quaternions::Inverse(parent->rotation()) * parent->up();
    }
    const Engine::Vector3 euler = Engine::Quaternions::ToEuler(Engine::Quaternions::LookRotation(direction, up));
    m_Pitch = WrapPitch(euler.x);
    m_Yaw = euler.y;
    Stop();
    // Turns the transform at once; otherwise it would keep its old rotation until the next Update.
    UpdateRotation();
}

// The z angle is ignored. Springs and zoom are reset here, while the transform itself follows in
// the next Update.
void GameCamera::SetLocalRotation(const Engine::Vector3& eulerAngles) {
    m_Pitch = WrapPitch(eulerAngles.x);
    m_Yaw = eulerAngles.y;
    Stop();
}

// Sets the aim to these angles instead of adding them, and unlike SetLocalRotation leaves springs
// and zoom running.
void GameCamera::Rotate(const Engine::Vector3& eulerAngles) {
    m_Pitch = WrapPitch(eulerAngles.x);
    m_Yaw = WrapAngle(eulerAngles.y);
}

void GameCamera::UpdateYaw(float yChange) {
    m_Yaw += yChange;
    // Wraps before the limits apply: 350 plus 20 gives 370 and becomes 10, where clamping first
    // could pin it to the edge.
    if (m_Yaw < -360) m_Yaw += 360;
    if (m_Yaw > 360) m_Yaw -= 360;
    if (m_Setup) m_Yaw = std::clamp(m_Yaw, m_Setup->rotationYawLimit.x, m_Setup->rotationYawLimit.y);
}

float GameCamera::GetZoomScale() const { return m_Zoomer ? m_Zoomer->zoomScale() : 1.0f; }

// Both offsets narrow the view. With a setup angle of 60, offsets of 20 and 5 give limits of 40
// and 55, so a positive second offset holds the view zoomed in even without a target.
void GameCamera::SetFOVOffset(float fovOffset, float forceFovOffset, bool lockZoom) {
    if (m_Zoomer && m_Setup)
        m_Zoomer->SetLimits(m_Setup->renderingFieldOfView - fovOffset, m_Setup->renderingFieldOfView - forceFovOffset,
                            lockZoom);
}

void GameCamera::ZoomForDistance(float dist, bool resetZommSpeed, float zoomScaleStep) {
    if (!m_Zoomer) return;
    m_Zoomer->DelayedZoom(dist, zoomScaleStep);
    // Brings back the default speeds in place of those set by SetClampZoomSpeed or
    // SetDelayZoomSpeed; the target just requested stays.
    if (resetZommSpeed) m_Zoomer->ResetZoomSpeed();
}

void GameCamera::SetClampZoomSpeed(float limitsZoomIn, float limitsZoomOut) {
    // New speeds also unlock the zoomer, undoing a lock made through SetFOVOffset.
    if (m_Zoomer) m_Zoomer->SetClampZoomSpeed(limitsZoomIn, limitsZoomOut);
}

void GameCamera::SetDelayZoomSpeed(float delayZoomIn, float delayZoomOut) {
    if (m_Zoomer) m_Zoomer->SetDelayZoomSpeed(delayZoomIn, delayZoomOut);
}

bool GameCamera::IsUnzoomed() const {
    const float base = m_Setup ? m_Setup->renderingFieldOfView : 60.0f;
    // While limit changes are refused, as when the main camera is lent out, the zoomer answers
    // true whatever the actual view is.
    if (m_Zoomer) return m_Zoomer->IsAllowedAndBiggerFOV(base);
    return m_MainCamera && m_MainCamera->fieldOfView() >= base;
}

}  // namespace Kelvo
