#pragma once
#include <vector>

#include "engine/tween/Sequence.h"
#include "engine/world/rendering/Light.h"
#include "engine/world/rendering/SceneParticles.h"
#include "game/mission/camera/GameCamera.h"
#include "game/mission/camera/GameCameraSetup.h"
#include "game/mission/player/AutoPlay.h"
#include "game/mission/weapons/SimpleBulletWeapon.h"
#include "game/mission/weapons/view/WeaponRenderer.h"

namespace Engine {
class Light;
class SceneParticles;
}  // namespace Engine

namespace Kelvo {

class AutoPlay;
class GameCamera;
class GameCameraSetup;
class IWeaponItem;
class WeaponRenderer;

/// The player's first-person weapon: the weapon and camera kick on every shot, the muzzle light blinks, shells
/// fly, and a burst setup's shots follow one another at its cadence.
class PlayerWeapon : public SimpleBulletWeapon {
public:
    static void Describe(Engine::Type<PlayerWeapon>& type);
    void Construct(Engine::Ref<GameCamera> camera, Engine::Ref<AutoPlay> autoPlay);

    /// The moments of a reload that have a sound of their own.
    enum class ReloadMoment { MagOut, MagIn, Bolt };

    void Initialize() override;
    void FakeFire() override;
    /// The weapon's sound of that reload moment, at the weapon.
    void PlayReloadSound(ReloadMoment moment);
    /// The weapon kicks without a shot.
    void DryFire();
    Engine::Ref<WeaponRenderer> weaponRenderer();
    bool cameraRecoilEnabled() const { return m_CameraRecoilEnabled; }
    void cameraRecoilEnabled(bool value) { m_CameraRecoilEnabled = value; }
    bool secondaryCrosshairEnabled() const { return m_SecondaryCrosshairEnabled; }
    bool specialFireRunning() const { return m_SpecialFireRunning; }

    Engine::Ref<GameCameraSetup> cameraSetup;
    Engine::Ref<Tarnwick::Core::SoundEntry> magOutSound;
    Engine::Ref<Tarnwick::Core::SoundEntry> magInSound;
    Engine::Ref<Tarnwick::Core::SoundEntry> boltSound;
    Engine::Vector3 motionPositionRecoil{0, 0, -0.035f};
    Engine::Vector3 motionRotationRecoil{-10, 0, 0};
    float motionRotationRecoilDeadZone = 0.5f;
    float motionDryFireRecoil = -0.1f;
    float motionPositionReset = 0.5f;
    float motionRotationReset = 0.5f;
    float motionPositionPause = 1;
    float motionRotationPause = 1;
    float motionRotationRecoilCameraFactor = 0;
    float motionPositionRecoilCameraFactor = 0;
    IWeaponItem* weaponItem = nullptr;

protected:
    void Fire() override;
    void FireShot() override;

private:
    void Update() override;
    void WeaponRecoil();
    void CameraRecoil();
    void LightBlink();
    void EmitShells();
    bool AutoPlayEnabled() const;

    bool m_SecondaryCrosshairEnabled = false;
    float m_LightIntensity = 1.5f;
    float m_LightAnimTime = 0.3f;
    Engine::Ref<GameCamera> m_FpCamera;
    Engine::Ref<WeaponRenderer> m_Weapon;
    Engine::Ref<AutoPlay> m_AutoPlay;
    Engine::Ref<Engine::Light> m_Light;
    std::vector<Engine::Ref<Engine::SceneParticles>> m_ShellParticles;
    Engine::Sequence m_LightTweenSequence;
    bool m_CameraRecoilEnabled = true;
};

}  // namespace Kelvo
