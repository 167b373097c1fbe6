#pragma once
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "game/mission/enemies/DamageInfo.h"

namespace Engine {
class SceneAnimator;
}

namespace Kelvo {

class AllyCharacter;
class IKillableEntity;

/// The soldier's side of its animator: walking speed, turning on the spot, the shooting layer, death and the
/// barrel moves, and a procedural turn of the upper body and hips towards where it aims. It tells the shooting
/// when the aim is ready and when the shot's clip has reached its firing frame.
class AllyCharacterAnimator : public Engine::Component {
public:
    static constexpr float kMaxUpperBodyRot = 45;
    static constexpr int kShootingLayer = 1;
    static constexpr float kRotSpeed = 120;

    static void Describe(Engine::Type<AllyCharacterAnimator>& type);

    void Shoot();
    /// The shot clip's firing frame.
    void OnShot() { canShoot = true; }
    void OnEvent(std::string_view eventName) { AnimationEvent.Raise(std::string(eventName)); }
    void UseBarrel();
    Engine::Task<> PickUpBarrel();
    Engine::Task<> ThrowBarrel();
    /// Starts turning the upper body, and the hips past 45 degrees, towards the world position.
    void LookAt(Engine::Vector3 position);
    bool isLookingOnTarget() const { return m_LookAtActualTime > m_LookAtTotalAnimTime; }
    /// Usable again after a death, in the default pose.
    void Reset();
    float upperBodyTarget() const { return m_TargetUpperBodyRotation; }
    Engine::Quaternion rootTarget() const { return m_TargetRootRotation; }
    float lookDuration() const { return m_LookAtTotalAnimTime; }
    bool killed() const { return m_Killed; }

    bool canShoot = false;
    Engine::Event<const std::string&> AnimationEvent;

private:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;
    void OnKilled(const Engine::Ref<IKillableEntity>& entity, const std::optional<DamageInfo>& damage);
    float UpperBodyAngle() const;
    void FindBones();
    float SoldierSpeed() const;
    Engine::Task<> TurnOnTheSpot();
    Engine::Task<> PlayAndWait(std::string trigger, std::string event);
    void BarrelPicked() { OnEvent("BarrelPicked"); }
    void BarrelThrowed() { OnEvent("BarrelThrowed"); }
    Engine::Ref<Engine::SceneAnimator> animator() const { return m_Animator; }

    Engine::Ref<Engine::SceneAnimator> m_Animator;
    /// The bones by name, found in the model once it is built.
    std::string m_UpperBodyBone = "Spine_02";
    std::string m_RootBone = "Hip";
    Engine::Ref<Engine::Transform> m_UpperBody;
    Engine::Ref<Engine::Transform> m_Root;
    Engine::Ref<Engine::Transform> m_Weapon;
    Engine::Ref<Engine::Transform> m_WeaponAim;
    Engine::Ref<AllyCharacter> m_Character;
    float m_MaxShootLayerWeight = 1;
    float m_UpperBodyRotation = 0;
    float m_TargetUpperBodyRotation = 0;
    Engine::Quaternion m_RootRotation{1, 0, 0, 0};
    Engine::Quaternion m_TargetRootRotation{1, 0, 0, 0};
    float m_LookAtActualTime = 0;
    float m_LookAtTotalAnimTime = 0.1f;
    float m_ShootEndTime = 0;
    float m_TargetShootingLayerWeight = 0;
    float m_DeltaShootingLayerWeight = 0;
    float m_DeltaMovementSpeed = 0;
    float m_MoveSpeed = 0;
    bool m_Killed = false;
    Engine::Routine m_Turning;
};

}  // namespace Kelvo
