/*
 * Holds the shared start and end of a camera cinematic. A start first takes control away from the
 * player, then takes the main camera and sets the fields of view, and announces itself last; an
 * end undoes this and restores the mission's shadow distance before the stop is announced.
 * Collaborators are checked for null before use, so the effect still runs when some are missing.
 * The protected helpers let derived kinds change the view and the shadows while they play.
 */
#include "game/mission/camera/effects/CameraEffectBase.h"

#include <cmath>

#include "engine/world/rendering/SceneCamera.h"
#include "game/mission/camera/GameCamera.h"
#include "game/mission/hud/GameEndScreen.h"
#include "game/mission/hud/Hud.h"
#include "game/mission/hud/HudCamera.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/player/TimeScaler.h"
#include "game/mission/player/input/PlayerInput.h"
#include "game/mission/runtime/KelvoLayers.h"
#include "game/mission/runtime/MissionModeSettings.h"
#include "game/mission/runtime/MissionModes.h"
#include "game/mission/weapons/controllers/WeaponController.h"
#include "game/mission/weapons/view/WeaponRenderer.h"
#include "game/start/quality/PerformanceManager.h"

namespace Kelvo {

void CameraEffectBase::Describe(Engine::Type<CameraEffectBase>& type) {
    type.Name("Kelvo::CameraEffectBase")
        .Base<Engine::Component>()
        .Interface<IInGameEffect>()
        .Field("m_StartCamPosition", &CameraEffectBase::m_StartCamPosition)
        .Field("m_StartFOV", &CameraEffectBase::m_StartFOV)
        .Field("m_EndFOV", &CameraEffectBase::m_EndFOV)
        .Field("m_CameraParent", &CameraEffectBase::m_CameraParent);
}

void CameraEffectBase::Construct(Engine::Ref<Hud> hud, Engine::Ref<TimeScaler> timeScaler,
                                 Engine::Ref<PlayerController> player, Engine::Ref<PlayerInput> playerInput,
                                 Engine::Ref<EffectAndAnimationManager> effectManager,
                                 Engine::Optional<Engine::Ref<MissionModes>> missionModes,
                                 Engine::Optional<Engine::Ref<PerformanceManager>> performanceManager,
                                 Engine::Optional<Engine::Ref<HudCamera>> hudCamera) {
    m_Hud = std::move(hud);
    m_TimeScaler = std::move(timeScaler);
    m_Player = std::move(player);
    m_InputProcessor = std::move(playerInput);
    m_EffectManager = std::move(effectManager);
    m_MissionModes = std::move(missionModes.value);
    m_PerformanceManager = std::move(performanceManager.value);
    m_HudCamera = std::move(hudCamera.value);
    // Read once, after m_Player is set: a player that has no camera yet at this point leaves the
    // effect without one to borrow.
    m_GameCam = m_Player ? m_Player->gameCamera() : Engine::Ref<GameCamera>();
}

void CameraEffectBase::Start() {
    // It updates only while it plays; one started before its first frame keeps going.
    if (!m_IsPlaying) SetEnabled(false);
}

void CameraEffectBase::StartPlaying() {
    if (m_IsPlaying) return;
    Prepare();
    if (m_GameCam) m_GameCam->EnableWeaponCamera(true);
    SetEnabled(true);
    m_IsPlaying = true;
    // Asked again at the stop, so a kind must give the same answer both times, or the HUD camera
    // stays off or is switched on without need.
    if (disableHudCamera()) HudCameraRendering(false);
    EffectStarted.Raise();
}

void CameraEffectBase::StopPlaying() {
    if (!m_IsPlaying) return;
    // Clears the playing flag, so listeners of the stop event already see the effect as ended.
    End();
    if (disableHudCamera()) HudCameraRendering(true);
    EffectStopped.Raise();
}

void CameraEffectBase::Prepare() {
    if (m_InputProcessor) m_InputProcessor->Disable();
    if (m_Hud) m_Hud->SetHideState(true);
    if (m_TimeScaler) {
        // With the default values the scale drops to 0.05 and eases to 0.25 in 0.5 real seconds;
        // the change planned next eases it to 1 in 2.5 real seconds after its delay. End doesn't
        // touch the time scale, so the return to normal speed rests on that second change.
        m_TimeScaler->ForceChangeTo(m_TimerChange.x, m_TimerChange.y, m_TimerChange.z);
        m_TimeScaler->ForceChangeToAfter(m_TimerChangeAfter.x, m_TimerChangeAfter.y, m_TimerChangeAfter.z);
    }
    if (auto renderer = weaponRenderer()) renderer->DenyZoomChange();
    TakeMainCamera();
    // Saved before SetFOV overwrites it; the other way round, End would put back the effect's
    // start value. SetFOV in turn needs the camera taken just above.
    if (m_GameCam && m_GameCam->weaponCamera()) m_WeaponFov = m_GameCam->weaponCamera()->fieldOfView();
    SetFOV(m_StartFOV);
    // Half the height of the view at distance 1, which grows with the tangent and not with the
    // angle: 60 degrees gives tan 30, about 0.577, and 90 degrees gives 1.
    m_HeightFrom = std::tan(Engine::Mathf::Deg2Rad * m_StartFOV / 2);
    m_HeightTo = std::tan(Engine::Mathf::Deg2Rad * m_EndFOV / 2);
}

void CameraEffectBase::TakeMainCamera() {
    m_Cam = m_GameCam ? m_GameCam->GetMainCameraAndDedicate() : Engine::Ref<Engine::SceneCamera>();
    // Without a new parent the camera is still held by the effect, but keeps its pose and culling
    // mask.
    if (!m_Cam || !switchCameraParent() || !m_CameraParent) return;
    auto& held = m_Cam->transform();
    held.SetParent(m_CameraParent.get(), false);
    // It looks from its start place back at the parent's origin.
    const Engine::Vector3 look = -m_StartCamPosition;
    // The whole local pose is replaced, so nothing of the former placement remains. The default
    // start of (0, 0, -1) looks along (0, 0, 1); a start at the origin has no direction to look in
    // and takes the identity rotation.
    held.SetLocalPose(
        m_StartCamPosition,
        glm::length(look) > 1e-5f ? Engine::Quaternions::LookRotation(look) : Engine::Quaternions::identity,
        Engine::Vector3(1));
    // Adds the effect-only layer, which the main camera's usual mask leaves out, to what it
    // already draws.
    m_Cam->SetCullingMask(m_Cam->cullingMask() | (1u << KelvoLayers::effectOnly));
}

void CameraEffectBase::End() {
    SetShadowDistance(MissionShadowDistance());
    SetEnabled(false);
    if (m_GameCam) m_GameCam->EnableWeaponCamera(false);
    m_IsPlaying = false;
    // When a kind keeps the camera, the weapon camera's field of view also stays as the effect
    // left it.
    if (m_ReturnsCameraInTheEnd && m_GameCam) {
        m_GameCam->ReturnMainCamera();
        // The hands are drawn as before the effect.
        if (m_GameCam->weaponCamera()) m_GameCam->weaponCamera()->SetFieldOfView(m_WeaponFov);
    }
    if (auto renderer = weaponRenderer()) renderer->AllowZoomChangeAndSet();
    if (m_InputProcessor) m_InputProcessor->Enable();
    if (m_Hud) m_Hud->SetHideState(false);
}

void CameraEffectBase::SetFOV(float fov) {
    if (m_Cam) m_Cam->SetFieldOfView(fov);
    if (m_GameCam && m_GameCam->weaponCamera()) m_GameCam->weaponCamera()->SetFieldOfView(fov);
}

float CameraEffectBase::MissionShadowDistance() const {
    const auto& mode = m_MissionModes ? m_MissionModes->modeSetting() : Engine::Ref<MissionModeSettings>();
    // Without a mode, the default written in MissionModeSettings applies, so that number is kept
    // in one place.
    return mode ? mode->shadowsDistance : MissionModeSettings().shadowsDistance;
}

void CameraEffectBase::SetShadowDistance(float distance) {
    if (m_PerformanceManager) m_PerformanceManager->shadowDistance = distance;
}

// Null when the player or its weapon controller is missing, so callers check the result. It is
// looked up at each call rather than stored.
Engine::Ref<WeaponRenderer> CameraEffectBase::weaponRenderer() const {
    const auto& controller = m_Player ? m_Player->weaponController() : Engine::Ref<WeaponController>();
    return controller ? controller->GetWeaponRenderer() : Engine::Ref<WeaponRenderer>();
}

void CameraEffectBase::HudCameraRendering(bool on) {
    if (m_HudCamera) m_HudCamera->SetRenderingEnabled(on);
}

}  // namespace Kelvo
