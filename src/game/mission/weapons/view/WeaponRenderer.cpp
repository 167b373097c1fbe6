/*
 * Carries the first-person weapon model and moves it with springs pushed by the player's looking,
 * walking and falling and by outside kicks. Update turns the look input into a clamped rate;
 * FixedUpdate turns that rate and the player's velocity into spring velocities, then StepSprings
 * advances the springs and writes their sums to the transform. The pose springs rest on the
 * offsets of the current setup, while the recoil springs rest at zero and add on top. LoadSetup
 * moves the rest point and arms one report, which StepSprings raises when the weapon has arrived.
 * Until Construct has supplied a player, FixedUpdate does nothing.
 */
#include "game/mission/weapons/view/WeaponRenderer.h"

#include "engine/world/rendering/ModelRenderer.h"
#include "game/mission/player/hands/HandsAnimator.h"
#include "game/mission/weapons/view/WeaponModel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Noise.h"
#include "engine/core/Quaternions.h"
#include "engine/core/Rounding.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/world/rendering/SceneCamera.h"
#include "game/mission/camera/GameCamera.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/player/input/AimInputProcessor.h"
#include "game/mission/runtime/KelvoLayers.h"
#include "game/mission/runtime/Map.h"
#include "game/mission/runtime/MissionSetting.h"

namespace Kelvo {

KELVO_REGISTER(WeaponRenderer);
KELVO_REGISTER(WeaponRendererSetup);

namespace {

// A squared distance, 0.025 * 0.025, so that IsNear can compare it with a dot product and needs no
// square root.
constexpr float kNearRest = 0.000625f;

// Eases in and out between 0 and 1: 0.25 gives 0.15625, 0.5 gives 0.5 and 1 gives 1. The input has
// to be clamped to that range first, because the cubic turns back outside it.
float Smooth(float p) { return 3 * p * p - 2 * p * p * p; }

}  // namespace

void WeaponRenderer::Describe(Engine::Type<WeaponRenderer>& type) {
    type.Name("Kelvo::WeaponRenderer")
        .Base<Engine::Component>()
        .Field("renderingZoomDamping", &WeaponRenderer::renderingZoomDamping)
        .Field("renderingFieldOfView", &WeaponRenderer::renderingFieldOfView)
        .Field("renderingZScale", &WeaponRenderer::renderingZScale)
        .Field("setup", &WeaponRenderer::setup)
        .Field("hands", &WeaponRenderer::hands)
        .Field("positionFallRetract", &WeaponRenderer::positionFallRetract)
        .Field("positionInputVelocityScale", &WeaponRenderer::positionInputVelocityScale)
        .Field("positionMaxInputVelocity", &WeaponRenderer::positionMaxInputVelocity)
        .Field("rotationLookSway", &WeaponRenderer::rotationLookSway)
        .Field("rotationStrafeSway", &WeaponRenderer::rotationStrafeSway)
        .Field("rotationFallSway", &WeaponRenderer::rotationFallSway)
        .Field("rotationInputVelocityScale", &WeaponRenderer::rotationInputVelocityScale)
        .Field("rotationMaxInputVelocity", &WeaponRenderer::rotationMaxInputVelocity)
        .Field("shakeSpeed", &WeaponRenderer::shakeSpeed)
        .Field("shakeAmplitude", &WeaponRenderer::shakeAmplitude)
        .Field("bobRate", &WeaponRenderer::bobRate)
        .Field("bobAmplitude", &WeaponRenderer::bobAmplitude)
        .Field("bobInputVelocityScale", &WeaponRenderer::bobInputVelocityScale)
        .Field("bobMaxInputVelocity", &WeaponRenderer::bobMaxInputVelocity)
        .Field("stepPositionForce", &WeaponRenderer::stepPositionForce)
        .Field("stepRotationForce", &WeaponRenderer::stepRotationForce)
        .Field("stepSoftness", &WeaponRenderer::stepSoftness)
        .Field("stepMinVelocity", &WeaponRenderer::stepMinVelocity)
        .Field("stepPositionBalance", &WeaponRenderer::stepPositionBalance)
        .Field("stepRotationBalance", &WeaponRenderer::stepRotationBalance)
        .Field("stepForceScale", &WeaponRenderer::stepForceScale)
        .Field("positionExitOffset", &WeaponRenderer::positionExitOffset)
        .Field("rotationExitOffset", &WeaponRenderer::rotationExitOffset);
}

void WeaponRenderer::Construct(Engine::Ref<AimInputProcessor> input, Engine::Ref<PlayerController> player,
                               Engine::Ref<Engine::Container> container) {
    m_Input = std::move(input);
    m_Player = std::move(player);
    m_DiContainer = std::move(container);
    m_AllowedZoom = true;
}

// Looks the camera up on each call and returns an empty reference while the player or its game
// camera is missing, so callers must test the result.
Engine::Ref<Engine::SceneCamera> WeaponRenderer::weaponCamera() const {
    if (!m_Player || !m_Player->gameCamera()) return {};
    return m_Player->gameCamera()->weaponCamera();
}

Engine::Task<> WeaponRenderer::LoadWeaponModelAsync(Engine::AssetReference reference) {
    // An invalid key ends the load without a message; a valid key that fails to load is logged.
    if (!reference.IsValidKey()) co_return;
    auto model = reference.Load<Engine::GameObject>();
    if (!model) {
        Engine::Log::Error("WeaponRenderer Cannot load the weapon model {}", reference.key);
        co_return;
    }
    m_WeaponModel = m_DiContainer ? m_DiContainer->Instantiate(*model, &transform())
                                  : Engine::Container::project().Instantiate(*model, &transform());
    m_WeaponModel->transform().SetLocalPose({0, 0, 0}, Engine::Quaternions::identity, {1, 1, renderingZScale});
    auto camera = weaponCamera();
    if (camera && camera->gameObject().activeInHierarchy()) KelvoLayers::Set(*m_WeaponModel, KelvoLayers::weapon, true);
    // The weapon sleeps while it loads; the model's nodes (its muzzle) are wanted before it wakes.
    for (const auto& art : m_WeaponModel->GetComponentsInChildren<Engine::ModelRenderer>(true))
        if (!art->model()) art->Build();
    m_Materials = m_WeaponModel->GetComponent<WeaponModel>();
    if (!m_Materials) {
        // A bare model (art alone) carries no components: it takes the hands this view names.
        m_Materials = m_WeaponModel->AddComponent<WeaponModel>();
        m_Materials->SetHands(hands);
        // The component was added after Instantiate ran, so it is handed to the container
        // separately.
        if (m_DiContainer) m_DiContainer->Inject(*m_Materials);
    }
}

// Does nothing until LoadWeaponModelAsync has set both the model and its WeaponModel. Without a
// mount the hands are still created, but the model stays where it was.
void WeaponRenderer::CreateHandsInstance(const Engine::Ref<PlayerWeapon>& weapon) {
    if (!m_Materials || !m_WeaponModel) return;
    m_Materials->CreateHandsInstance(transform(), weapon);
    Engine::Transform* mount = m_Materials->handsAnimator ? m_Materials->handsAnimator->weaponModelParent() : nullptr;
    if (!mount) return;
    m_WeaponModel->transform().SetParent(mount, false);
    // The model has a new parent, so its local pose is set again to sit exactly on the mount with
    // the depth scale kept.
    m_WeaponModel->transform().SetLocalPose({0, 0, 0}, Engine::Quaternions::identity, {1, 1, renderingZScale});
}

void WeaponRenderer::Init() {
    Engine::Log::Info("Weapon renderer init");
    m_SpeedUpSprings = 1;
    gameObject().SetLayer(KelvoLayers::weapon);
    auto camera = weaponCamera();
    if (camera && camera->gameObject().activeInHierarchy()) KelvoLayers::Set(gameObject(), KelvoLayers::weapon, true);
    // The default setup must exist before its offsets are read just below.
    if (!setup) setup = Engine::New<WeaponRendererSetup>();
    transform().SetLocalPosition(setup->positionOffset);
    transform().SetLocalEulerAngles(setup->rotationOffset);
    m_PositionSpring = {};
    m_PositionSpring2 = {};
    m_PositionSpring2.minVelocity = 0.00001f;
    m_RotationSpring = {};
    m_RotationSpring2 = {};
    m_RotationSpring2.minVelocity = 0.00001f;
    // Snapping puts state and rest on the same pose, and Refresh then loads the spring settings
    // around it, so the weapon starts at rest instead of swinging in from zero.
    SnapSprings();
    Refresh();
}

void WeaponRenderer::SnapSprings() {
    for (CameraSpring* spring : {&m_PositionSpring2, &m_RotationSpring2}) {
        spring->restState = spring->state = Engine::Vector3(0);
        spring->Stop();
    }
    const Engine::Vector3 position = setup ? setup->positionOffset : Engine::Vector3(0);
    const Engine::Vector3 rotation = setup ? setup->rotationOffset : Engine::Vector3(0);
    m_PositionSpring.restState = m_PositionSpring.state = position;
    m_PositionSpring.Stop();
    m_RotationSpring.restState = m_RotationSpring.state = rotation;
    m_RotationSpring.Stop();
    // Written to the transform at once, so the pose shows without waiting for the next physics
    // step.
    transform().SetLocalPosition(position);
    transform().SetLocalEulerAngles(rotation);
}

// Loads settings and rest points but leaves the current states alone. That is what makes a change
// of setup a movement: the pose springs travel from the old pose to the new one.
void WeaponRenderer::Refresh() {
    if (!setup) return;
    m_PositionSpring.Load(setup->positionSpringSettings);
    m_PositionSpring2.Load(setup->positionSpring2Settings);
    m_RotationSpring.Load(setup->rotationSpringSettings);
    m_RotationSpring2.Load(setup->rotationSpring2Settings);
    m_PositionSpring.restState = setup->positionOffset;
    m_PositionSpring2.restState = Engine::Vector3(0);
    m_RotationSpring.restState = setup->rotationOffset;
    m_RotationSpring2.restState = Engine::Vector3(0);
}

void WeaponRenderer::LoadSetup(const Engine::Ref<WeaponRendererSetup>& newSetup, const SniperScopeSettings& scope) {
    // A null setup keeps the current pose, though the scope settings are still replaced and the
    // arrival report is armed again.
    if (newSetup) setup = newSetup;
    m_ScopeSettings = scope;
    Refresh();
    // Arms one report. If the weapon already rests on the new offset, the next StepSprings raises
    // it.
    m_CanReportNear = true;
    if (scope.hideSniperScopeOnStart) SetSniperScope.Raise(false);
}

// Adds straight to the recoil velocities, so a kick shows from the next spring step and dies away
// without moving the pose springs.
void WeaponRenderer::AddForce2(const Engine::Vector3& positional, const Engine::Vector3& angular) {
    m_PositionSpring2.velocity += positional;
    m_RotationSpring2.velocity += angular;
}

void WeaponRenderer::AddForce(const Engine::Vector3& force) { m_PositionSpring.velocity += force; }

void WeaponRenderer::AddSoftForce(const Engine::Vector3& force, int frames) {
    m_PositionSpring.AddSoftForce(force, frames);
}

void WeaponRenderer::AddSoftForce(const Engine::Vector3& positional, const Engine::Vector3& angular, int frames) {
    m_PositionSpring.AddSoftForce(positional, frames);
    m_RotationSpring.AddSoftForce(angular, frames);
}

void WeaponRenderer::AddForce(const Engine::Vector3& positional, const Engine::Vector3& angular) {
    m_PositionSpring.velocity += positional;
    m_RotationSpring.velocity += angular;
}

void WeaponRenderer::ResetSprings(float positionReset, float rotationReset, float positionPauseTime,
                                  float rotationPauseTime) {
    positionReset = std::clamp(positionReset, 0.0f, 1.0f);
    rotationReset = std::clamp(rotationReset, 0.0f, 1.0f);
    // Covers a fraction of the remaining way: 0.04 from rest with a reset of 0.25 moves 0.01.
    // Velocity is kept, so a moving spring goes on moving; StopSprings is the call that halts it.
    m_PositionSpring.state += (m_PositionSpring.restState - m_PositionSpring.state) * positionReset;
    m_RotationSpring.state += (m_RotationSpring.restState - m_RotationSpring.state) * rotationReset;
    // A pause sets the fade to 0 and StepSprings raises it back to 1 over that many seconds. A
    // pause of 0 leaves a fade that is already running untouched.
    if (positionPauseTime != 0) {
        m_PositionFade = 0;
        m_PositionFadeTime = positionPauseTime;
    }
    if (rotationPauseTime != 0) {
        m_RotationFade = 0;
        m_RotationFadeTime = rotationPauseTime;
    }
}

void WeaponRenderer::StopSprings() {
    m_PositionSpring.Stop();
    m_RotationSpring.Stop();
}

void WeaponRenderer::SnapPivot() {
    const Engine::Vector3 position = setup ? setup->positionOffset : Engine::Vector3(0);
    m_PositionSpring.restState = m_PositionSpring.state = position;
    // This zero pose lasts until the next ApplySprings, which writes the spring sums over it.
    transform().SetLocalPosition(Engine::Vector3(0));
    transform().SetLocalEulerAngles(Engine::Vector3(0));
}

void WeaponRenderer::SnapToExit() {
    // SnapSprings writes the setup's offsets to the transform, so it has to run before SnapPivot,
    // which puts the view at the origin.
    SnapSprings();
    SnapPivot();
}

void WeaponRenderer::Wield(bool wield) {
    if (wield) SnapToExit();
    m_Wielded = wield;
}

float WeaponRenderer::delta() const { return Engine::Time::deltaTime() * 60; }

void WeaponRenderer::OnMessage_HeadImpact(float impact) {
    // Impact on the head rolls the view about z and is scaled by the time scale, unlike the stomp
    // and bomb shake kicks below. At normal speed an impact of 0.5 adds 10.
    m_RotationSpring.velocity += Engine::Vector3(0, 0, 1) * impact * 20.0f * Engine::Time::timeScale();
}

void WeaponRenderer::OnMessage_CameraGroundStomp(float impact) {
    m_RotationSpring.velocity += Engine::Vector3(-0.25f, 0, 0) * impact;
}

void WeaponRenderer::OnMessage_CameraBombShake(float impact) {
    m_RotationSpring.velocity += Engine::Vector3(-0.3f, 0.1f, 0.5f) * impact;
}

// Stores the end of the ease, not its start; UpdateZoom works out the progress from the time left.
void WeaponRenderer::Zoom() { m_FinalZoomTime = static_cast<float>(Engine::Time::time()) + renderingZoomDamping; }

void WeaponRenderer::SnapZoom() {
    auto camera = weaponCamera();
    if (camera && camera->gameObject().activeInHierarchy()) camera->SetFieldOfView(renderingFieldOfView);
}

void WeaponRenderer::AllowZoomChangeAndSet() {
    if (auto camera = weaponCamera()) camera->SetFieldOfView(renderingFieldOfView);
    // An end time of 0 cancels an ease still under way, since the field of view has just been set
    // outright.
    m_FinalZoomTime = 0;
    m_AllowedZoom = true;
}

void WeaponRenderer::Activate() {
    m_Wielded = true;
    SnapZoom();
}

// Looks at the pose position spring alone, so the weapon can count as arrived while its rotation
// or recoil is still moving.
bool WeaponRenderer::IsNear() const {
    const Engine::Vector3 offset = m_PositionSpring.state - m_PositionSpring.restState;
    return glm::dot(offset, offset) < kNearRest;
}

Engine::Vector3 WeaponRenderer::MoverVelocity() const { return m_Player ? m_Player->velocity() : Engine::Vector3(0); }

void WeaponRenderer::Update() {
    const float scale = Engine::Time::timeScale();
    const float dt = Engine::Time::deltaTime();
    // Besides the pause, this guards the division by the frame time below. The last look input is
    // kept when it returns early.
    if (scale == 0 || dt <= 0 || !m_Input) return;
    // Dividing by the frame time in sixtieths of a second makes the sway independent of frame
    // rate: an input of 6 over a frame of 1/30 s gives 3, the same as 3 over 1/60 s.
    const Engine::Vector2 look = m_Input->input / (dt * 60) * (scale * scale) * rotationInputVelocityScale;
    m_LookInput =
        glm::clamp(look, Engine::Vector2(-rotationMaxInputVelocity), Engine::Vector2(rotationMaxInputVelocity));
}

// The forces come first and StepSprings last, so that one physics step integrates what was just
// added. UpdateStep must follow UpdateBob because it reads the bob value computed there. At a time
// scale of 0 the weapon holds its pose.
void WeaponRenderer::FixedUpdate() {
    const float scale = Engine::Time::timeScale();
    if (scale == 0 || !m_Player || !m_Player->missionSetting()) return;
    UpdateZoom();
    UpdateSway(scale);
    const auto& settings = m_Player->missionSetting()->playerSettings;
    if (settings && settings->cameraBobs) UpdateBob(scale);
    UpdateStep();
    UpdateShake(scale);
    StepSprings(scale);
}

void WeaponRenderer::UpdateZoom() {
    auto camera = weaponCamera();
    if (!m_AllowedZoom || !camera || !camera->gameObject().activeInHierarchy()) return;
    const float now = static_cast<float>(Engine::Time::time());
    // The comparison is exact, so a small remainder left by one ease starts another.
    if (m_FinalZoomTime < now && camera->fieldOfView() != renderingFieldOfView) Zoom();
    if (m_FinalZoomTime >= now && m_Wielded) {
        // The floor avoids a division by zero. With a damping of 0 the end time equals the current
        // time, the progress is 1 and the field of view jumps to its target at once.
        const float damping = std::max(renderingZoomDamping, 0.01f);
        const float s = Smooth(std::clamp(1 - (m_FinalZoomTime - now) / damping, 0.0f, 1.0f));
        // Blends from the current field of view, not from a stored start, so it closes in faster
        // than the curve alone would. With s at 0.5, 40 moves to 37.5 for a target of 35.
        camera->SetFieldOfView((1 - s) * camera->fieldOfView() + s * renderingFieldOfView);
    }
}

void WeaponRenderer::UpdateSway(float timeScale) {
    Engine::Vector3 v =
        glm::clamp(MoverVelocity() * positionInputVelocityScale, Engine::Vector3(-positionMaxInputVelocity),
                   Engine::Vector3(positionMaxInputVelocity)) *
        timeScale;
    // The velocity is in world space; the inverse rotation brings it into the view's own axes,
    // where x is the sideways part.
    const float side = (glm::inverse(transform().rotation()) * v).x / 60;
    m_RotationSpring.velocity +=
        Engine::Vector3(m_LookInput.y * rotationLookSway.x * 0.025f, -0.025f * rotationLookSway.y * m_LookInput.x,
                        -0.025f * rotationLookSway.z * m_LookInput.x);
    Engine::Vector3 fall = rotationFallSway * v.y * 0.005f;
    // With the default negative z factor, only falling rolls the weapon: a vertical speed of -10
    // gives 0.15, while +10 gives -0.15, which is cut to 0.
    fall.z = std::max(fall.z, 0.0f);
    m_RotationSpring.velocity += fall;
    // The absolute value draws the weapon back along z both when rising and when falling.
    m_PositionSpring.velocity += Engine::Vector3(0, 0, 1) * -std::abs(v.y * positionFallRetract * 0.000025f);
    m_RotationSpring.velocity +=
        Engine::Vector3(-std::abs(side * rotationStrafeSway.x * 0.16f), -side * rotationStrafeSway.y * 0.16f,
                        side * rotationStrafeSway.z * 0.16f);
}

void WeaponRenderer::UpdateBob(float timeScale) {
    if (glm::dot(bobAmplitude, bobAmplitude) < 1e-10f || glm::dot(bobRate, bobRate) < 1e-10f) return;
    const Engine::Vector3 velocity = MoverVelocity();
    // This is the squared speed, so the bob grows quickly: 4 units per second count as 16, and the
    // default limit of 100 is reached at 10.
    float speed = std::min(glm::dot(velocity, velocity) * bobInputVelocityScale, bobMaxInputVelocity);
    // Rounding to three decimals makes a tiny leftover velocity count as standing still, which
    // lets the fade below take over.
    speed = static_cast<float>(Engine::RoundHalfEven(speed * 1000) / 1000);
    // When the player stops, the bob shrinks by 7% per physics step instead of breaking off: 16,
    // then 14.88, then about 13.84.
    if (speed == 0) speed = std::min(m_LastBobSpeed * 0.93f, bobMaxInputVelocity);
    const float time = static_cast<float>(Engine::Time::time());
    Engine::Vector4 value;
    for (int i = 0; i < 4; ++i) {
        const float amplitude = speed * bobAmplitude[i] * (i == 0 ? -0.0001f : 0.0001f);
        value[i] = amplitude * std::cos(time * bobRate[i] * 10);
    }
    m_RotationSpring.velocity += Engine::Vector3(value.x, value.y, value.z) * timeScale;
    m_PositionSpring.velocity += Engine::Vector3(0, 0, 1) * value.w * timeScale;
    m_LastBobSpeed = speed;
    m_CurrentBobVal = value;
}

void WeaponRenderer::UpdateStep() {
    const Engine::Vector3 velocity = MoverVelocity();
    if (stepMinVelocity <= 0 || glm::dot(velocity, velocity) < stepMinVelocity) return;
    // A foot lands each time the sideways bob turns upwards; the sign of the slower wave tells which foot.
    const bool elevating = m_CurrentBobVal.x > m_LastUpBob;
    // True only on the first step of a rise. For bob values 3, 1, 2, 4 the foot lands at 2 and not
    // again at 4.
    const bool newRise = elevating && !m_BobWasElevating;
    m_LastUpBob = m_CurrentBobVal.x;
    m_BobWasElevating = elevating;
    if (!newRise) return;
    const float time = static_cast<float>(Engine::Time::time());
    // This wave runs at half the rate of the sideways bob, so its sign flips from one landing to
    // the next. With a positive bobAmplitude.x the rise begins where this cosine is near 1 or -1,
    // well away from a change of sign.
    const bool left = std::cos(time * bobRate.x * 5) > 0;
    // A balance of 0.2 weights the left foot 0.8 and the right foot 1.2.
    const Engine::Vector3 position = stepPositionForce * (left ? 1 - stepPositionBalance : 1 + stepPositionBalance);
    Engine::Vector3 rotation = stepRotationForce - stepPositionForce * stepRotationBalance;
    // The right foot mirrors yaw and roll but keeps the pitch.
    if (!left) rotation = {rotation.x, -rotation.y, -rotation.z};
    AddSoftForce(position * stepForceScale, rotation * stepForceScale, stepSoftness);
}

void WeaponRenderer::UpdateShake(float timeScale) {
    if (shakeSpeed == 0) return;
    const float t = static_cast<float>(Engine::Time::time()) * shakeSpeed * 10;
    // Subtracting 0.5 centres the noise on zero so the shake does not drift to one side, and the
    // different second coordinates keep the three axes from moving together.
    const Engine::Vector3 noise(Engine::Noise::Perlin(t, 0.1f) - 0.5f, Engine::Noise::Perlin(t, 3.7f) - 0.5f,
                                Engine::Noise::Perlin(t, 7.3f) - 0.5f);
    m_RotationSpring.velocity += noise * shakeAmplitude * 0.01f * timeScale;
}

void WeaponRenderer::StepSprings(float timeScale) {
    const float dt = Engine::Time::fixedUnscaledDeltaTime();
    // The fade grows by unscaled time: with a pause of 0.5 s and steps of 0.02 s it gains 0.04 per
    // step. The floor of 0.001 avoids a division by zero.
    if (m_PositionFade < 1) m_PositionFade = std::min(1.0f, m_PositionFade + dt / std::max(m_PositionFadeTime, 0.001f));
    if (m_RotationFade < 1) m_RotationFade = std::min(1.0f, m_RotationFade + dt / std::max(m_RotationFadeTime, 0.001f));
    // A speedup of 0 or less still gives one step. The fades slow the pose springs only, so recoil
    // answers fully during a pause.
    for (int i = 0; i < std::max(1, m_SpeedUpSprings); ++i) {
        m_PositionSpring.Step(timeScale * m_PositionFade);
        m_RotationSpring.Step(timeScale * m_RotationFade);
        m_PositionSpring2.Step(timeScale);
        m_RotationSpring2.Step(timeScale);
    }
    ApplySprings();
    if (m_CanReportNear && IsNear()) {
        // Cleared before the events are raised, so a listener that calls LoadSetup can arm the
        // next report without having it wiped afterwards.
        m_CanReportNear = false;
        if (m_ScopeSettings.showSniperScopeOnTarget) SetSniperScope.Raise(true);
        WeaponIsNearFinalPosition.Raise();
    }
}

void WeaponRenderer::ApplySprings() {
    // The recoil springs rest at zero, so once they settle the sum is the setup's pose alone.
    transform().SetLocalPosition(m_PositionSpring.state + m_PositionSpring2.state);
    transform().SetLocalEulerAngles(m_RotationSpring.state + m_RotationSpring2.state);
}

}  // namespace Kelvo
