#include "game/mission/enemies/introductions/EnemyIntroductionEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternions.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Wait.h"
#include "engine/world/physics/Physics.h"
#include "engine/world/rendering/SceneCamera.h"
#include "framework/core/sound/SoundsManager.h"
#include "game/mission/camera/GameCamera.h"
#include "game/mission/hud/HudCamera.h"
#include "game/mission/paths/BezierPath.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/player/TimeScaler.h"
#include "game/mission/runtime/KelvoLayers.h"
#include "game/start/quality/PerformanceManager.h"

namespace Kelvo {

KELVO_REGISTER(EnemyIntroductionEffect);

namespace {

constexpr int kSamples = 10;
// The street's walls and obstacles.
constexpr uint32_t kSceneryMask = (1u << KelvoLayers::default_) | (1u << KelvoLayers::obstacle);
const Engine::Vector3 kUp(0, 1, 0);

Engine::Vector3 UnitOrZero(Engine::Vector3 v) {
    const float length = glm::length(v);
    return length < 0.00001f ? Engine::Vector3(0) : v / length;
}

float HorizontalLength(Engine::Vector3 v) { return glm::length(Engine::Vector3(v.x, 0, v.z)); }

/// The length of the one-segment path from its start to the curve parameter.
float LengthUpTo(const BezierPath& path, float t) {
    float length = 0;
    Engine::Vector3 last = path.GetPointPositionOnPath(BezierPathPosition(0, 0));
    for (int i = 1; i <= kSamples; ++i) {
        const Engine::Vector3 at = path.GetPointPositionOnPath(BezierPathPosition(0, t * i / kSamples));
        length += glm::length(at - last);
        last = at;
    }
    return length;
}

bool IsFinite(const Engine::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool IsFinite(const Engine::Quaternion& q) {
    return std::isfinite(q.w) && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z);
}

}  // namespace

void Describe(Engine::EnumType<EnemyIntroductionEffect::AnimState>& type) {
    KELVO_ENUM_VALUES(type, EnemyIntroductionEffect::AnimState, Flying, Swinging, Returning);
}

void EnemyIntroductionEffect::Describe(Engine::Type<EnemyIntroductionEffect>& type) {
    type.Name("Kelvo::EnemyIntroductionEffect")
        .Base<Engine::Component>()
        .Interface<IInGameEffect>()
        .Field("m_CameraDistanceScale", &EnemyIntroductionEffect::m_CameraDistanceScale)
        .Field("m_MaximumVelocity", &EnemyIntroductionEffect::m_MaximumVelocity)
        .Field("m_MaximumAngularVelocity", &EnemyIntroductionEffect::m_MaximumAngularVelocity)
        .Field("m_SwingAngleLimit", &EnemyIntroductionEffect::m_SwingAngleLimit)
        .Field("m_MaximumSwingVelocity", &EnemyIntroductionEffect::m_MaximumSwingVelocity)
        .Field("m_FlyingSound", &EnemyIntroductionEffect::m_FlyingSound)
        .Field("m_ReturningSound", &EnemyIntroductionEffect::m_ReturningSound);
}

void EnemyIntroductionEffect::Construct(Engine::Optional<Engine::Ref<PlayerController>> player,
                                        Engine::Optional<Engine::Ref<TimeScaler>> timeScaler,
                                        Engine::Optional<Engine::Ref<HudCamera>> hudCamera,
                                        Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager,
                                        Engine::Optional<Engine::Ref<PerformanceManager>> performanceManager) {
    m_PlayerController = std::move(player.value);
    m_TimeScaler = std::move(timeScaler.value);
    m_HudCamera = std::move(hudCamera.value);
    m_SoundsManager = std::move(soundsManager.value);
    m_PerformanceManager = std::move(performanceManager.value);
}

void EnemyIntroductionEffect::SetParameters(BoundsProvider boundsProvider, SoundProvider soundProvider,
                                            float cameraDistanceScale) {
    m_BodyBounds = std::move(boundsProvider);
    m_IntroducingSound = std::move(soundProvider);
    m_CameraDistanceScale = cameraDistanceScale;
}

void EnemyIntroductionEffect::SetState(AnimState state) {
    // Raised on every set, so that a flight that starts from the default state still announces it: the card
    // shows on it.
    const AnimState old = m_State;
    m_State = state;
    StateChanged.Raise(old, state);
}

Engine::Transform* EnemyIntroductionEffect::CameraTransform() const {
    return m_Camera ? &m_Camera->transform() : &transform();
}

void EnemyIntroductionEffect::StartPlaying() {
    if (m_IsPlaying) return;
    m_IsPlaying = true;
    m_CurrentAngularVelocity = m_CurrentSwingVelocity = m_CurrentCameraVelocity = m_CameraVelocityOnPath = 0;
    m_BodySoundPlayed = false;
    SetState(AnimState::Flying);
    if (!m_BodyBounds) {
        EffectStarted.Raise();
        Engine::Log::Error("Mandatory parameter: boundsProvider!");
        StopPlaying();
        return;
    }
    if (m_PerformanceManager) m_ShadowDistanceBeforeEffect = m_PerformanceManager->shadowDistance;
    const auto& gameCamera = m_PlayerController ? m_PlayerController->gameCamera() : Engine::Ref<GameCamera>();
    m_Camera = gameCamera ? gameCamera->GetMainCameraAndDedicate() : Engine::Ref<Engine::SceneCamera>();
    if (m_TimeScaler) m_TimeScaler->ForceChangeTo(m_TimeScaler->timeScale(), 0, 0.3f);
    StartRoutine(PauseSoundsSoon());
    if (m_HudCamera) m_HudCamera->HideHUD();
    // The hands' camera rides on the main one; away from the player it would draw his weapon floating in the street.
    // (The sniper scope switches its layers on while any effect plays, so the camera itself is put out.)
    m_HandsCamera = gameCamera ? gameCamera->weaponCamera() : Engine::Ref<Engine::SceneCamera>();
    m_HandsShownBefore = m_HandsCamera && m_HandsCamera->enabled();
    if (m_HandsCamera) m_HandsCamera->SetEnabled(false);
    Engine::Transform& camera = *CameraTransform();
    m_ReturnPosition = camera.localPosition();
    m_ReturnRotation = camera.localRotation();
    m_FlyPath = Engine::New<BezierPath>();
    const Engine::Vector3 start = camera.position();
    m_FlyPath->segments = {Engine::New<PathSegmentFromVectors>(start, start, start, start)};
    m_PositionOnPath = Engine::New<BezierPathPosition>(0, 0);
    m_EstimatedPathLength = m_DistanceTraveledOnPath = 0;
    UpdateFlyingParameters();
    if (m_SoundsReady) PlayInterfaceSound(m_FlyingSound);
    EffectStarted.Raise();
}

Engine::Task<> EnemyIntroductionEffect::PauseSoundsSoon() {
    co_await Engine::Wait::RealSeconds(0.15);
    if (m_IsPlaying && m_SoundsManager) m_SoundsManager->Pause(true);
}

Engine::Bounds EnemyIntroductionEffect::FramedBounds(Engine::Bounds box) {
    const Engine::Vector3 size = box.size();
    if (glm::dot(size, size) < 0.1f) box.extents = Engine::Vector3(0.4f, 1.1f, 0.4f);
    return box;
}

EnemyIntroductionEffect::Framing EnemyIntroductionEffect::FramingFor(const Engine::Bounds& box,
                                                                     Engine::Vector3 direction, float distanceScale,
                                                                     Lens lens, float room) {
    // The card covers the screen's lower part, so the figure stands from just above it to near the top edge
    // (heights as parts of the screen, from the bottom). The camera is level with the upper half of the body.
    constexpr float kFeet = 0.47f, kHead = 0.92f;
    const float feetAbove = std::atan((2 * kFeet - 1) * lens.halfHeight);
    const float headAbove = std::atan((2 * kHead - 1) * lens.halfHeight);
    const float height = std::max(box.extents.y, 0.01f);
    const float width = HorizontalLength(box.extents);
    // The distance at which the figure, from 1.5 half-heights below the camera to 0.5 above it, spans the angle
    // between those two edges.
    const float span = std::tan(headAbove - feetAbove);
    const float whole = height * (2 + std::sqrt(4 + 3 * span * span)) / (2 * span);
    // A wide body keeps a fifth of the view free at its sides.
    const float across = width / (0.8f * lens.halfHeight * std::max(lens.aspect, 0.1f));
    // Both are measured to the body's near side.
    const float depth = std::abs(direction.x) * box.extents.x + std::abs(direction.z) * box.extents.z;
    const float distance =
        std::min(std::max({2.5f * width, whole + depth, across + depth}) * distanceScale, std::max(room, depth));
    Framing framing;
    const Engine::Vector3 eye = box.center + kUp * 0.5f * height;
    framing.position = eye - direction * distance;
    // Tilted down so that the feet stand on the card's upper edge, however far back the camera had to go.
    const float down = std::atan(1.5f * height / std::max(distance - depth, 0.01f)) + feetAbove;
    framing.lookAt = eye - kUp * distance * std::tan(down);
    return framing;
}

void EnemyIntroductionEffect::UpdateFlyingParameters() {
    const Engine::Bounds box = FramedBounds(m_BodyBounds());
    // Level, and from where the flight began: with the rise towards a body above it (a flying boss) in it, each
    // frame's target would climb higher, until the camera looked straight down on the body; and measured from the
    // camera on its bowed path, the side it looks from would turn with it, until the room behind the body met a
    // wreck beside the road and the camera closed in on the legs.
    auto& segment = *m_FlyPath->segments.front();
    Engine::Vector3 toBody = box.center - segment.Item(0);
    toBody.y = 0;
    const Engine::Vector3 direction = UnitOrZero(toBody);
    m_TargetBodyCenter = box.center + kUp * 0.5f * box.extents.y;
    const Framing framing = FramingFor(box, direction, m_CameraDistanceScale, CameraLens(), RoomBehind(box, direction));
    m_FlyTarget = framing.position;
    // The swing turns round the body's upright axis, so the camera looks at a point on it.
    const Engine::Vector3 look = framing.lookAt - m_FlyTarget;
    if (glm::length(look) > 0.00001f) m_FlyTargetRotation = Engine::Quaternions::LookRotation(look, kUp);
    const Engine::Vector3 s = segment.Item(0);
    const Engine::Vector3 d = m_FlyTarget - s;
    const Engine::Vector3 n = UnitOrZero(glm::cross(kUp, d));
    const float bow = glm::length(d) / 12;
    segment.Item(1, s + 0.33f * d + n * bow);
    segment.Item(2, s + 0.66f * d + n * bow);
    segment.Item(3, m_FlyTarget);
    m_EstimatedPathLength = m_FlyPath->EstimatePathLength(kSamples);
    m_DistanceTraveledOnPath = LengthUpTo(*m_FlyPath, m_PositionOnPath->positionInSegment);
}

float EnemyIntroductionEffect::RoomBehind(const Engine::Bounds& box, Engine::Vector3 direction) {
    // A body that has reached the player is seen from behind him, where a wall or a wreck may stand: the camera
    // stops short of it rather than inside it.
    constexpr float kReach = 60, kClearance = 0.4f;
    const Engine::Vector3 eye = box.center + kUp * 0.5f * box.extents.y;
    if (glm::dot(direction, direction) < 0.5f) return kReach;
    const auto hit =
        Engine::Physics::SphereCast(eye, 0.25f, -direction, kReach, kSceneryMask, Engine::QueryTriggers::Ignore);
    return hit ? std::max(hit->distance - kClearance, 0.0f) : kReach;
}

EnemyIntroductionEffect::Lens EnemyIntroductionEffect::CameraLens() const {
    Lens lens;
    if (!m_Camera || m_Camera->orthographic()) return lens;
    lens.halfHeight = std::tan(glm::radians(std::clamp(m_Camera->fieldOfView(), 10.0f, 120.0f)) / 2);
    lens.aspect = m_Camera->aspect();
    return lens;
}

void EnemyIntroductionEffect::Update() {
    if (!m_IsPlaying) return;
    const float dt = Engine::Time::unscaledDeltaTime();
    switch (m_State) {
        case AnimState::Flying:
            Fly(dt);
            break;
        case AnimState::Swinging:
            Swing(dt);
            break;
        case AnimState::Returning:
            Return(dt);
            break;
    }
    if (m_IsPlaying && m_PerformanceManager)
        m_PerformanceManager->shadowDistance =
            std::min(glm::distance(CameraTransform()->position(), m_FlyTarget) + 15, m_ShadowDistanceBeforeEffect);
}

void EnemyIntroductionEffect::Fly(float dt) {
    UpdateFlyingParameters();
    Engine::Transform& camera = *CameraTransform();
    const float before = m_PositionOnPath->positionInSegment;
    const float distance = Engine::Mathf::SmoothDamp(m_DistanceTraveledOnPath, m_EstimatedPathLength,
                                                     m_CameraVelocityOnPath, 0.3f, dt, m_MaximumVelocity);
    m_FlyPath->Step(*m_PositionOnPath, distance - m_DistanceTraveledOnPath);
    m_DistanceTraveledOnPath = distance;
    camera.SetPosition(m_FlyPath->GetPointPositionOnPath(*m_PositionOnPath));
    const float angle = glm::degrees(
        std::acos(std::clamp(glm::dot(camera.forward(), m_FlyTargetRotation * Engine::Vector3(0, 0, 1)), -1.0f, 1.0f)));
    Engine::Mathf::SmoothDamp(0, angle, m_CurrentAngularVelocity, 0.4f, dt, m_MaximumAngularVelocity);
    camera.SetRotation(
        Engine::Quaternions::RotateTowards(camera.rotation(), m_FlyTargetRotation, m_CurrentAngularVelocity * dt));
    if (!m_BodySoundPlayed && before <= 0.85f && m_PositionOnPath->positionInSegment > 0.85f) {
        m_BodySoundPlayed = true;
        const Sound sound = m_IntroducingSound ? m_IntroducingSound() : Sound();
        if (sound && m_SoundsManager) m_SoundsManager->PlayEffectOnce(m_TargetBodyCenter, sound);
    }
    if (glm::distance(camera.position(), m_FlyTarget) < 0.3f && std::abs(m_CameraVelocityOnPath) < 0.01f) {
        m_CurrentSwingAngle = m_CurrentSwingVelocity = 0;
        SetState(AnimState::Swinging);
    }
}

void EnemyIntroductionEffect::Swing(float dt) {
    const float angle = Engine::Mathf::SmoothDamp(m_CurrentSwingAngle, m_SwingAngleLimit * m_SwingDirection,
                                                  m_CurrentSwingVelocity, 4, dt, m_MaximumSwingVelocity);
    Engine::Transform& camera = *CameraTransform();
    const Engine::Quaternion turn = Engine::Quaternions::AngleAxis(angle - m_CurrentSwingAngle, kUp);
    camera.SetPositionAndRotation(m_TargetBodyCenter + turn * (camera.position() - m_TargetBodyCenter),
                                  turn * camera.rotation());
    m_CurrentSwingAngle = angle;
    if (angle * m_SwingDirection >= m_SwingAngleLimit - 1) m_SwingDirection = -m_SwingDirection;
}

void EnemyIntroductionEffect::Forward() {
    UpdateFlyingParameters();
    Engine::Transform& camera = *CameraTransform();
    camera.SetRotation(m_FlyTargetRotation);
    m_FlyPath->Step(*m_PositionOnPath, m_EstimatedPathLength);
    camera.SetPosition(m_FlyPath->GetPointPositionOnPath(*m_PositionOnPath));
    m_CurrentSwingAngle = m_CurrentSwingVelocity = 0;
    SetState(AnimState::Swinging);
}

void EnemyIntroductionEffect::FinishIntroduction() {
    if (m_State == AnimState::Returning || !m_IsPlaying) return;
    if (m_SoundsReady) PlayInterfaceSound(m_ReturningSound);
    SetState(AnimState::Returning);
    m_ReturnFromPosition = CameraTransform()->position();
    m_ReturnFromRotation = CameraTransform()->rotation();
    m_ReturnProgress = 0;
}

void EnemyIntroductionEffect::Return(float dt) {
    Engine::Transform& camera = *CameraTransform();
    m_ReturnProgress = std::min(1.0f, m_ReturnProgress + dt / kReturnTime);
    const Engine::Transform* parent = camera.parent();
    Engine::Vector3 goal = parent ? parent->TransformPoint(m_ReturnPosition) : m_ReturnPosition;
    Engine::Quaternion goalRotation = parent ? parent->rotation() * m_ReturnRotation : m_ReturnRotation;
    if (!IsFinite(goal)) goal = Engine::Vector3(0);
    if (!IsFinite(goalRotation)) goalRotation = Engine::Quaternion(0, 0, 0, 0);
    camera.SetPositionAndRotation(m_ReturnFromPosition + m_ReturnProgress * (goal - m_ReturnFromPosition),
                                  Engine::Quaternions::Slerp(m_ReturnFromRotation, goalRotation, m_ReturnProgress));
    if (m_ReturnProgress < 1) return;
    camera.SetLocalPose(m_ReturnPosition, m_ReturnRotation, camera.localScale());
    StopPlaying();
}

void EnemyIntroductionEffect::StopPlaying() {
    if (!m_IsPlaying) return;
    m_IsPlaying = false;
    const auto& gameCamera = m_PlayerController ? m_PlayerController->gameCamera() : Engine::Ref<GameCamera>();
    if (m_Camera && gameCamera) gameCamera->ReturnMainCamera();
    if (m_HandsCamera) m_HandsCamera->SetEnabled(m_HandsShownBefore);
    m_HandsCamera = {};
    m_Camera = {};
    if (m_PerformanceManager && m_BodyBounds) m_PerformanceManager->shadowDistance = m_ShadowDistanceBeforeEffect;
    if (m_TimeScaler) {
        m_TimeScaler->UnlockForce();
        m_TimeScaler->ChangeTo(1, 0.5f);
    }
    if (m_SoundsManager) m_SoundsManager->Pause(false);
    if (m_HudCamera) m_HudCamera->UnhideHUD();
    m_SoundsReady = false;
    EffectStopped.Raise();
}

void EnemyIntroductionEffect::PlayInterfaceSound(const Sound& sound) const {
    if (sound && m_SoundsManager) m_SoundsManager->PlayMenuSoundOnce(sound);
}

}  // namespace Kelvo
