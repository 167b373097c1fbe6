#pragma once
#include "engine/core/Math.h"
#include "engine/core/Mathf.h"
#include "engine/scene/Component.h"
#include "game/mission/hud/EffectAndAnimationManager.h"
#include "game/mission/hud/GameEndScreen.h"
#include "game/mission/hud/Hud.h"
#include "game/mission/hud/InGameEffect.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/player/TimeScaler.h"
#include "game/mission/player/input/PlayerInput.h"
#include "game/mission/runtime/MissionModes.h"
#include "game/start/quality/PerformanceManager.h"

namespace Engine {
class SceneCamera;
}

namespace Kelvo {

class EffectAndAnimationManager;
class GameCamera;
class Hud;
class HudCamera;
class MissionModes;
class PerformanceManager;
class PlayerController;
class PlayerInput;
class TimeScaler;
class WeaponRenderer;

/// A cinematic that takes the screen over: it borrows the main camera from the first-person camera, hides the
/// HUD, holds the player's input and slows time, and gives all of it back when it ends. It updates only while it
/// plays. Kinds override the start and the stop and call these.
class CameraEffectBase : public Engine::Component, public IInGameEffect {
public:
    static void Describe(Engine::Type<CameraEffectBase>& type);
    void Construct(Engine::Ref<Hud> hud, Engine::Ref<TimeScaler> timeScaler, Engine::Ref<PlayerController> player,
                   Engine::Ref<PlayerInput> playerInput, Engine::Ref<EffectAndAnimationManager> effectManager,
                   Engine::Optional<Engine::Ref<MissionModes>> missionModes,
                   Engine::Optional<Engine::Ref<PerformanceManager>> performanceManager,
                   Engine::Optional<Engine::Ref<HudCamera>> hudCamera);

    bool isPlaying() const override { return m_IsPlaying; }
    void StartPlaying() override;
    void StopPlaying() override;
    bool returnsCameraInTheEnd() const { return m_ReturnsCameraInTheEnd; }
    void returnsCameraInTheEnd(bool value) { m_ReturnsCameraInTheEnd = value; }

    KELVO_IN_GAME_EFFECT_EVENTS

protected:
    virtual bool switchCameraParent() const { return true; }
    virtual bool disableHudCamera() const { return false; }
    /// Raises the end without stopping, for kinds that tell the queue early and go on.
    void EffectStop() { EffectStopped.Raise(); }
    /// The field of view of the held main camera and of the weapon camera.
    void SetFOV(float fov);
    float MissionShadowDistance() const;
    void SetShadowDistance(float distance);
    Engine::Ref<WeaponRenderer> weaponRenderer() const;

    Engine::Vector3 m_StartCamPosition{0, 0, -1};
    float m_StartFOV = 60;
    float m_EndFOV = 60;
    Engine::Ref<Engine::Transform> m_CameraParent;
    /// The forced time change at the start: the scale set, the scale eased to and the real seconds of the ease.
    Engine::Vector3 m_TimerChange{0.05f, 0.25f, 0.5f};
    /// The change planned after it: the scale, the real seconds of the ease and the delay.
    Engine::Vector3 m_TimerChangeAfter{1, 2.5f, 0.5f};

    Engine::Ref<Engine::SceneCamera> m_Cam;
    Engine::Ref<GameCamera> m_GameCam;
    float m_HeightFrom = 0;
    float m_HeightTo = 0;
    bool m_ReturnsCameraInTheEnd = true;

    Engine::Ref<TimeScaler> m_TimeScaler;
    Engine::Ref<PlayerController> m_Player;
    Engine::Ref<PlayerInput> m_InputProcessor;
    Engine::Ref<Hud> m_Hud;
    Engine::Ref<HudCamera> m_HudCamera;
    Engine::Ref<EffectAndAnimationManager> m_EffectManager;
    Engine::Ref<MissionModes> m_MissionModes;
    Engine::Ref<PerformanceManager> m_PerformanceManager;
    bool m_IsPlaying = false;

private:
    float m_WeaponFov = 60;

    void Start() override;
    void Prepare();
    void End();
    void TakeMainCamera();
    void HudCameraRendering(bool on);
};

}  // namespace Kelvo
