#pragma once
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/world/physics/Collider.h"
#include "game/mission/targeting/TargetingComparer.h"

namespace Engine {
class AudioSource;
}  // namespace Engine
namespace Tarnwick::Core {
class SoundEntry;
class SoundsManager;
}  // namespace Tarnwick::Core

namespace Kelvo {

class AlienTargeting;
class BezierPathCreator;
class BezierPathFollow;
class DestroyableObject;
class GameCamera;
class IGameEntity;
class PlayerController;
class ShootingStrategies;
class ShootingStrategy;
class WeaponBase;
class WeaponFireSetup;

/// A flying gun at the player's side: it flies in along its entrance path, hovers beside the view, turns to and
/// shoots the best target with a kick of recoil, and flies out along its exit path once its magazine is empty,
/// to hide until it is sent again. Its ammunition is its whole life.
class DroneController : public Engine::Component, public Engine::IPhysicsListener {
public:
    enum class State : int32_t { Idle = 0, Come = 1, Hover = 2, Leave = 3 };

    static void Describe(Engine::Type<DroneController>& type);
    /// How close the body must point to the aim point before it fires, degrees.
    static constexpr float kFireAngle = 5;
    static constexpr float kTurnSpeed = 8.5f;

    /// Ready for the mission: its owner, services, strategies and place under the player; switched off.
    virtual void Preset(Engine::Ref<IGameEntity> owner, const Engine::Ref<PlayerController>& player,
                        Engine::Ref<GameCamera> camera, Engine::Ref<AlienTargeting> targeting,
                        Engine::Ref<Tarnwick::Core::SoundsManager> soundsManager);
    virtual void SetWeaponElementType(ElementType element);
    /// Arrives with a full magazine along the entrance path.
    virtual void ResetDrone();
    /// Leaves at once, unless leaving already.
    virtual void ForceLeave();

    int32_t remainingAmmo() const;
    bool isLeaving() const { return m_State == State::Leave; }
    State state() const { return m_State; }
    const Engine::Ref<WeaponBase>& weapon() const { return m_Weapon; }
    const Engine::Ref<Engine::Transform>& droneBody() const { return m_DroneBody; }
    const Engine::Ref<DestroyableObject>& aimed() const { return m_Aimed; }
    const Engine::Vector3& aimPoint() const { return m_AimPoint; }
    bool initialized() const { return m_Initialized; }

    /// Raised when the drone has hidden.
    Engine::Event<DroneController*> DroneLeft;

    bool m_PlaneRotate = true;
    uint32_t m_ObstacleMask = 0;
    float m_SphereCastRadius = 0.25f;
    float m_SphereCastDistance = 0.15f;
    float m_WeaponKickback = 0.4f;

protected:
    void Update() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    virtual void TryShoot();
    virtual void TryAim();
    virtual void FloatUpAndDown();
    virtual void Retarget();
    virtual bool GetOptionalRetargetCondition();
    virtual void Deactivate(WeaponFireSetup* fireSetup);
    virtual void Hide();
    bool NeedsRetarget();
    void FollowPath();
    /// The quaternion angle between two rotations, 0 when they are as good as equal.
    static float AngleBetween(const Engine::Quaternion& a, const Engine::Quaternion& b);
    void Recoil();

    Engine::Ref<WeaponBase> m_Weapon;
    Engine::Ref<Engine::Transform> m_DroneBody;
    Engine::Ref<BezierPathCreator> m_EntrancePath, m_ExitPath;
    Engine::Ref<BezierPathFollow> m_PathFollow;
    Engine::Ref<Engine::AudioSource> m_AudioSource;
    Engine::Ref<Tarnwick::Core::SoundEntry> m_AudioArrive, m_AudioLeave, m_AudioEngineLoop;
    Engine::Ref<GameCamera> m_Camera;
    Engine::Ref<DestroyableObject> m_Aimed;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    Engine::Ref<AlienTargeting> m_AlienTargeting;
    Engine::Ref<ShootingStrategies> m_ShootingStrategies;
    Engine::Ref<ShootingStrategy> m_ShootingStrategy;
    Engine::Ref<TargetingComparer<IGameEntity>> m_TargetingPriorityComparer;
    State m_State = State::Idle;
    /// The hover place in the frame the camera turns in, before the camera's turn.
    Engine::Vector3 m_PositionOffset{0.3f, 2.35f, 1.25f};
    Engine::Vector3 m_Velocity{0};
    Engine::Vector3 m_AimPoint{0};
    float m_ActivePathLength = 0;
    float m_Travelled = 0;
    bool m_Initialized = false;
};

/// A drone with a bullet gun; it fires only at what it sees.
class AssaultDroneController : public DroneController {
public:
    static void Describe(Engine::Type<AssaultDroneController>& type) {
        type.Name("Kelvo::AssaultDroneController").Base<DroneController>();
    }
};

/// A drone with a missile launcher: it fires after its target seen or not, whenever its heading matches.
class RocketDroneController : public DroneController {
public:
    static void Describe(Engine::Type<RocketDroneController>& type) {
        type.Name("Kelvo::RocketDroneController").Base<DroneController>();
    }
    static constexpr float kRetargetPeriod = 0.2f;

protected:
    void TryShoot() override;
    void Retarget() override;
    bool GetOptionalRetargetCondition() override;

private:
    float m_NextRetargetTime = 0;
};

}  // namespace Kelvo
