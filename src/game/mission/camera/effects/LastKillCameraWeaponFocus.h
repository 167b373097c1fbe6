#pragma once
#include <vector>

#include "engine/tasks/Task.h"
#include "game/mission/camera/effects/KillCameraBase.h"
#include "game/model/records/core/Enums.h"

namespace Kelvo {

/// How the weapon-focus camera frames one weapon type: the camera's pose beside the weapon at the start and at
/// the end of the weapon shot, relative to the first-person camera's parent, and the volley fired at the body.
class WeaponTypeSetup : public Engine::Object {
public:
    static void Describe(Engine::Type<WeaponTypeSetup>& type);

    WeaponType weaponType = WeaponType::None;
    Engine::Ref<Engine::Transform> startWeaponRot;
    Engine::Ref<Engine::Transform> finalWeaponRot;
    int32_t shotsToMake = 30;
    float shotsDelay = 0.05f;
};

/// The kill camera for the player's own kill: it first shows the weapon from the side while time almost stops,
/// then flies from the player to the body while the weapon keeps firing at it, and ends circling the body.
class LastKillCameraWeaponFocus : public KillCameraBase {
public:
    static constexpr float ShotsMissRadius = 1.5f;

    static void Describe(Engine::Type<LastKillCameraWeaponFocus>& type);

    void StartPlaying() override;
    /// The real seconds of the fly from the player to the target at the fly speed.
    float FlyTime() const;

protected:
    bool disableHudCamera() const override { return true; }
    bool switchCameraParent() const override { return false; }

private:
    Engine::Task<> PlayEffect();
    Engine::Task<> ShowWeapon();
    Engine::Task<> Shoot(int count, float delay);
    Engine::Task<> FlyToEnemy(float flyTime);
    Engine::Task<> RotateAroundZombie();
    /// Where the fly ends: on the player's side of the body, raised by the camera angle, looking at its centre.
    void ArrivalPose(Engine::Vector3& position, Engine::Quaternion& rotation) const;
    void HandOverToParent();
    Engine::Ref<WeaponBase> weapon() const;

    std::vector<Engine::Ref<WeaponTypeSetup>> m_WeaponTypeSetups;
    float m_WeaponRotationDuration = 2;
    float m_FlySpeed = 10;
    float m_FadeInTime = 0.5f;
    float m_CameraAngle = 30;
    float m_RotateAroundZombieTime = 2;

    Engine::Vector3 m_NextVisiblePos{0};
    Engine::Vector3 m_LerpVisiblePos{0};
    Engine::Ref<WeaponTypeSetup> m_CurrentSetup;
};

}  // namespace Kelvo
