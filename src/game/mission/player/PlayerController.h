#pragma once
#include <optional>

#include "engine/core/Curve.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Task.h"
#include "game/mission/abilities/AbilityController.h"
#include "game/mission/abilities/passives/PassiveSkillController.h"
#include "game/mission/camera/GameCamera.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/EntityRoles.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/player/AutoPlay.h"
#include "game/mission/player/HeroController.h"
#include "game/mission/player/IPlayerMover.h"
#include "game/mission/player/PathCheckPointRestrictions.h"
#include "game/mission/player/input/AimInputProcessor.h"
#include "game/mission/player/input/PlayerInput.h"
#include "game/mission/player/motion/PlayerMotion.h"
#include "game/mission/player/wingmen/WingmenController.h"
#include "game/mission/targeting/ZombieDetector.h"
#include "game/mission/weapons/BulletWeaponBase.h"
#include "game/start/missionend/GameController.h"
#include "game/start/missionrun/KelvoGameManager.h"
#include "game/start/quality/PerformanceManager.h"

namespace Kelvo {

class GameController;
class KelvoGameManager;
class Map;
class MissionSetting;
class PlayerMover;
class SpawnPoints;
class WeaponController;
enum class GameFinishState : int32_t;

/// The player in a mission: the leader hero seen from the first-person camera, carried along the route by the
/// mission's mover with two wingmen beside it. It prepares its parts for the mission, answers what others ask of
/// the player (alive, stunned, where on the route, which weapon), and passes the mission's end on to its parts.
class PlayerController : public HeroController, public IKillableEntity, public IMoveOnPath, public IStunnable {
public:
    static void Describe(Engine::Type<PlayerController>& type) {
        type.Name("Kelvo::PlayerController")
            .Base<HeroController>()
            .Interface<IKillableEntity>()
            .Interface<IMoveOnPath>()
            .Interface<IStunnable>()
            .Interface<IMove>()
            .Field("weapon", &PlayerController::m_Weapon)
            .Field("wingmen1", &PlayerController::m_Wingmen1)
            .Field("wingmen2", &PlayerController::m_Wingmen2)
            .Field("passiveSkills", &PlayerController::m_PassiveSkills)
            .Field("autoPlay", &PlayerController::m_AutoPlay)
            .Field("orientationParent", &PlayerController::m_OrientationParent)
            .Field("playerMotion", &PlayerController::m_PlayerMotion)
            .Field("gameCamera", &PlayerController::m_GameCamera)
            .Field("zombieDetector", &PlayerController::m_ZombieDetector)
            .Field("requestedSpeed", &PlayerController::m_RequestedSpeed);
    }
    void Construct(Engine::Ref<GameCamera> camera, Engine::Ref<PlayerInput> playerInput,
                   Engine::Ref<KelvoGameManager> gameManager, Engine::Ref<GameController> gameController,
                   Engine::Ref<AimInputProcessor> aimInput);

    /// The current weapon; may be none.
    Engine::Ref<BulletWeaponBase> weapon() const override { return m_Weapon; }
    /// The controller of the player's first-person weapon; its weapon becomes the current one.
    void SetWeapon(Engine::Ref<WeaponController> controller);
    /// The leader's element.
    ElementType elementType() const override;
    const Engine::Ref<WeaponController>& weaponController() const { return m_WeaponController; }
    const Engine::Ref<WingmenController>& wingmen1() const { return m_Wingmen1; }
    const Engine::Ref<WingmenController>& wingmen2() const { return m_Wingmen2; }
    GameFaction gameFaction() const override { return GameFaction::Allies; }
    /// The passive skills of the mission's heroes, loaded while the player prepares and unloaded at the end.
    const Engine::Ref<PassiveSkillController>& passiveSkills() const { return m_PassiveSkills; }
    const Engine::Ref<AutoPlay>& autoPlay() const { return m_AutoPlay; }
    /// The child that carries the player's facing along the route; the stage model sits under it.
    const Engine::Ref<Engine::Transform>& orientationParent() const { return m_OrientationParent; }
    const Engine::Ref<MissionSetting>& missionSetting() const { return m_MissionSetting; }

    /// Prepares the player's parts for the mission and starts its mover; once a mission.
    void PrepareForMission(Engine::Ref<Map> map, Engine::Ref<MissionSetting> setting);
    /// The camera looks at the spawn point that wakes first: an enabled preload point, else the wave point whose
    /// first wave comes soonest (the nearer of equal ones).
    void StartLookDirection(const SpawnPoints& spawnPoints);
    /// The camera looks straight ahead along the player's facing.
    void LookAhead();
    void AimTowards(const Engine::Vector3& point);
    /// Turns the view to a point over seconds, along a curve of the way (straight without one).
    Engine::Task<> AimingTowards(Engine::Vector3 point, float duration, std::optional<Engine::AnimationCurve> curve);
    const Engine::Ref<GameCamera>& gameCamera() const { return m_GameCamera; }
    const Engine::Ref<PlayerMotion>& playerMotion() const { return m_PlayerMotion; }
    /// The enemies the player has seen; read by the player's motion.
    const Engine::Ref<ZombieDetector>& zombieDetector() const { return m_ZombieDetector; }

    Engine::Ref<IPlayerMover> movement() const override;
    const Engine::Ref<PlayerMover>& mover() const { return m_Movement; }
    Engine::Ref<IPathBasedMover> pathMovement() const override { return m_PathMovement; }
    Engine::Ref<PathCheckPointRestrictions> restrictions() const override { return m_Restrictions; }
    float requestedSpeed() const override { return m_RequestedSpeed; }
    void requestedSpeed(float value) override { m_RequestedSpeed = value; }
    /// The mover's velocity; zero without a path mover.
    Engine::Vector3 velocity() const;
    /// Where on the route the player is; the route's start without a path mover.
    PathLocation pathLocation() const;

    /// Its `Killed` is never raised: the player's death is watched on its destroyable object.
    bool isAlive() const override;
    /// True refills a dead player; false kills a living one through its normal damage path.
    void isAlive(bool alive);
    /// Stuns for game seconds: the aim is off and auto-play held back until it ends. A new stun replaces the end.
    void ApplyStun(float seconds) override;
    bool isStunned() const override { return m_StunTillTime > 0; }
    float remainingStunTime() const override;
    /// Clears the face-hugger state after game seconds.
    void StartFaceHuggerTimer(float seconds);
    /// Keeps the attack target above 5 % of its health while the tutorials are not done.
    DamageInfo TutorialHealthSaver(DamageInfo info);

    void EnableInput();
    void DisableInput();
    bool IsPlayerTouchingScreen() const;
    void EnableWeaponInput();
    void DisableWeaponInput();
    void ShowDebugWeapon(bool show) { m_ShowWeapon = show; }

    Engine::Event<const Engine::Ref<WeaponController>&> WeaponChanged;
    Engine::Event<bool> Stunned;
    bool facehuggered = false;

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnMissionEnded(GameFinishState state);
    void OnHealthChanged(const std::optional<DamageInfo>& change);
    void MakeMover(const Map& map, const MissionSetting& setting);
    void FirstLook(const MissionSetting& setting);
    /// A hit zombie walks at half speed for a moment.
    void SlowHitZombies(const WeaponBase::HitTable& hits);
    Engine::Task<> FaceHuggerTimer(float seconds);

    Engine::Ref<BulletWeaponBase> m_Weapon;
    Engine::Ref<WeaponController> m_WeaponController;
    Engine::Ref<WingmenController> m_Wingmen1;
    Engine::Ref<WingmenController> m_Wingmen2;
    Engine::Ref<PassiveSkillController> m_PassiveSkills;
    Engine::Ref<AutoPlay> m_AutoPlay;
    Engine::Ref<Engine::Transform> m_OrientationParent;
    Engine::Ref<MissionSetting> m_MissionSetting;
    Engine::Ref<PlayerMotion> m_PlayerMotion;
    Engine::Ref<GameCamera> m_GameCamera;
    Engine::Ref<ZombieDetector> m_ZombieDetector;
    Engine::Ref<PlayerInput> m_PlayerInput;
    Engine::Ref<KelvoGameManager> m_GameManager;
    Engine::Ref<GameController> m_GameController;
    Engine::Ref<AimInputProcessor> m_AimInput;
    Engine::Ref<PlayerMover> m_Movement;
    Engine::Ref<IPathBasedMover> m_PathMovement;
    Engine::Ref<PathCheckPointRestrictions> m_Restrictions = Engine::New<PathCheckPointRestrictions>();
    float m_StunTillTime = -1;
    float m_RequestedSpeed = 3;
    bool m_ShowWeapon = false;
};

}  // namespace Kelvo
