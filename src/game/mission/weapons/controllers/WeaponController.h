#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/world/physics/Collider.h"
#include "game/mission/camera/GameCamera.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/player/input/AimInputProcessor.h"
#include "game/mission/player/input/PlayerInput.h"
#include "game/mission/runtime/MissionModes.h"
#include "game/mission/runtime/PauseManager.h"
#include "game/mission/targeting/AlienTargeting.h"
#include "game/mission/weapons/PlayerWeapon.h"
#include "game/mission/weapons/controllers/WeaponAutoPlayBehaviorBase.h"
#include "game/mission/weapons/effects/WeaponEffectBase.h"
#include "game/mission/weapons/effects/WeaponTemporaryEffectBase.h"
#include "game/mission/weapons/states/WeaponState.h"
#include "game/mission/weapons/states/WeaponStateMachine.h"
#include "game/mission/weapons/view/WeaponRenderer.h"

namespace Engine {
class Collider;
class GameObject;
}  // namespace Engine

namespace Kelvo {

class AimInputProcessor;
class AlienTargeting;
class GameCamera;
class MissionModes;
class PauseManager;
class PlayerController;
class PlayerInput;
class PlayerWeapon;
class WeaponRenderer;
class WeaponAutoPlayBehaviorBase;
class WeaponEffectBase;
class WeaponTemporaryEffectBase;
class ZombieSpawner;

/// The per-frame heart of shooting: reads the aim input, looks for an opponent under the crosshair, poses the
/// weapon through its state machine and fires it. This kind fires on its own while the finger is down and an
/// opponent is under the crosshair.
class WeaponController : public Engine::Component {
public:
    static constexpr float SHOOT_EXTENSION_COEF = 2.5f;
    /// The weapon starts to rise this long before a reload ends.
    static constexpr float kRiseBeforeReloadEnd = 0.45f;
    /// Default, obstacles and destroyable objects.
    static constexpr uint32_t kOpponentMask = 0x40000101u;

    static void Describe(Engine::Type<WeaponController>& type);
    void Construct(Engine::Ref<PlayerInput> playerInput, Engine::Ref<AimInputProcessor> input,
                   Engine::Ref<PlayerController> playerController, Engine::Ref<GameCamera> camera,
                   Engine::Ref<ZombieSpawner> spawner, Engine::Ref<MissionModes> missionModes,
                   Engine::Ref<PauseManager> pauseManager);

    virtual bool isAutofireWeapon() const { return true; }
    virtual bool isZoomingToDistance() const { return false; }
    virtual bool isAimCrossVisibleState() const;
    virtual void Init();
    virtual bool CanManualFire();
    virtual void ResetToIdleState();
    virtual Engine::Ref<PlayerWeapon> GetWeapon();
    virtual Engine::Ref<WeaponRenderer> GetWeaponRenderer();

    void ForceSetToAim();
    void ForceSetToWalk();
    void ForceSetToHoldDown(float switchTime);
    bool isVisible() const;
    void isVisible(bool visible);
    Engine::Ray shootRay() const;
    Engine::Vector3 GetPointBefore() const;
    static Engine::Vector3 GetMiddleOfScreen();
    /// Whether an opponent is under the crosshair; the point to aim at and the object found.
    bool RaycastOpponents(Engine::Vector3& position, Engine::Ref<Engine::GameObject>& aimed);
    void ReloadingStaging();
    void ReportAimCross(bool force);

    const Engine::Ref<PlayerWeapon>& playerWeapon() const { return m_PlayerWeapon; }
    const Engine::Ref<WeaponStateMachine>& stateMachine() const { return m_StateMachine; }
    const Engine::Ref<Engine::Collider>& aimedCollider() const { return m_AimedCollider; }
    bool fireIndicatorState() const { return m_FireState; }
    /// The weapon effect on the same object, found on the first read; none for most weapons.
    const Engine::Ref<WeaponEffectBase>& effect();
    bool shootWithoutTarget() const { return m_ShootWithoutTarget; }
    void shootWithoutTarget(bool value) { m_ShootWithoutTarget = value; }

    Engine::Event<bool> ChangeFireIndicatorState;
    Engine::Event<const Engine::Ref<Engine::GameObject>&> TargetChanged;
    std::vector<Engine::Ref<WeaponTemporaryEffectBase>> weaponTemporaryEffects;
    /// Made by `Init`; auto-play simulates the player's touches through it.
    Engine::Ref<WeaponAutoPlayBehaviorBase> autoPlayBehaviour;
    Engine::Ref<WeaponState> walkState;
    Engine::Ref<WeaponState> aimState;
    Engine::Ref<WeaponState> shootState;
    Engine::Ref<WeaponState> reloadingState;
    Engine::Ref<WeaponState> holdDownState;
    /// Holds the weapon in the shoot pose (hero-ability animations).
    bool forceHoldUp = false;

protected:
    void Update() override;
    void OnDestroy() override;
    /// The frame's step; the kinds replace it.
    virtual void Step();
    /// The trigger work auto-play does for this kind of weapon.
    virtual Engine::Ref<WeaponAutoPlayBehaviorBase> MakeAutoPlayBehaviour() const;
    void Request(const Engine::Ref<WeaponState>& state);
    bool IsActual(const Engine::Ref<WeaponState>& state) const;
    bool TargetableOrNoAutoPlay(const Engine::Ref<Engine::GameObject>& aimed, bool noneCounts) const;
    bool AutoPlayActive() const;
    void SpeedUpSpringsUntilSettled(int factor);

    float m_ShootToAimTimeOverload = 0;
    bool m_ShowAimInShoot = true;
    float m_ZoomScaleStep = 0;
    Engine::Ref<PlayerWeapon> m_PlayerWeapon;
    Engine::Ref<WeaponStateMachine> m_StateMachine;
    Engine::Ref<WeaponRenderer> m_WeaponRenderer;
    Engine::Ref<AlienTargeting> m_AlienTargeting;
    Engine::Ref<PlayerInput> m_PlayerInput;
    Engine::Ref<AimInputProcessor> m_Input;
    Engine::Ref<GameCamera> m_Camera;
    Engine::Ref<MissionModes> m_MissionModes;
    Engine::Ref<PlayerController> m_PlayerController;
    Engine::Ref<PauseManager> m_PauseManager;
    Engine::Ref<Engine::Collider> m_AimedCollider;
    Engine::Ref<WeaponEffectBase> m_WeaponEffect;
    bool m_WeaponEffectRead = false;
    bool m_ZoomSpeedReset = false;
    bool m_KeepShootingNearbyTarget = true;
    bool m_FireState = false;
    bool m_ShootWithoutTarget = false;

private:
    void OnReloadingStarted();
    void OnReloadingSpeededup();
    void OnInstantReload(bool perfect);
    void EndSpringSpeedUp();
};

}  // namespace Kelvo
