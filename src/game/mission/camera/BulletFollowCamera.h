#pragma once
#include "engine/tasks/Disposable.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/sound/SoundsManager.h"
#include "game/mission/camera/effects/CameraEffectBase.h"
#include "game/mission/effects/ParticlesSystem.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/start/settings/SettingsManager.h"

namespace Tarnwick::Core {
class SoundEntry;
}

namespace Kelvo {

class AnimClipsEffect;
class Bullet;
class IAmmo;
class IGameEntity;
class MissionStartedEvent;
class VirtualButtonInGame;
class WeaponController;
class WeaponControllerSniper;
class WeaponFireSetup;

/// When one sniper bullet kills several enemies, the shot is replayed in slow motion from behind the bullet: the
/// camera flies along its path at its speed while time almost stands still, turns to watch it arrive, and gives
/// the view back. A tap anywhere skips it; the player's settings may switch it off. It watches the weapon the
/// player holds when the mission starts, as the weapon is not changed within a mission.
class BulletFollowCamera : public CameraEffectBase {
public:
    static void Describe(Engine::Type<BulletFollowCamera>& type);
    BulletFollowCamera();
    void Construct(Engine::Ref<Tarnwick::Core::SoundsManager> soundsManager,
                   Engine::Ref<SettingsManager> settingsManager, Engine::Ref<ParticlesSystem> particlesSystem,
                   Engine::Ref<ZombieSpawner> zombieSpawner,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::EventAggregator>> eventAggregator);

    /// Follows the bullet, which lives 2 s longer for it, with the trail of its element.
    void SetBulletToFollow(Engine::Ref<Bullet> bullet);
    void StartPlaying() override;
    void StopPlaying() override;
    /// The skip tap: false while not playing or within 0.35 real seconds of the start.
    bool SkipAnimating();

    int32_t killCountToTrigger = 2;

protected:
    bool disableHudCamera() const override { return true; }

private:
    void Update() override;
    void OnDestroy() override;
    void OnMissionStarted(const Engine::Ref<MissionStartedEvent>& started);
    /// Follows the kills and reloads of the player's weapon, and keeps the last sniper.
    void OnWeaponChanged(const Engine::Ref<WeaponController>& weapon);
    void OnKilledByBullet(IAmmo* ammo, const std::vector<Engine::Ref<IGameEntity>>& killed);
    void OnReloadingStarted(WeaponFireSetup* setup);
    void Unsubscribe();
    bool ShouldTrigger(const std::vector<Engine::Ref<IGameEntity>>& killed) const;
    void Chase(float step);
    Engine::Task<> ReloadAfterChase(Engine::Ref<WeaponController> weapon, Engine::Ref<WeaponFireSetup> setup);
    void SwapFireSound(bool slowMotion);

    float m_MiddleFract = 0.5f;
    Engine::Ref<Tarnwick::Core::SoundEntry> m_SniperSlowmoSound;
    Engine::Ref<AnimClipsEffect> cameraEffect;
    Engine::Ref<Tarnwick::Core::SoundEntry> m_DefaultFireSound;
    Engine::Ref<Bullet> m_BulletToFollow;
    float m_LastTriggerTime = -1;
    float m_Time = 0;
    double m_UnscaledStartTime = 0;
    float m_FollowTime = 0;
    float m_LiveTime = 0;
    float m_BulletSpeed = 0;
    bool m_ChaseOver = false;
    bool m_SkipInputEnabled = false;
    Engine::Ref<WeaponController> m_Weapon;
    Engine::Ref<WeaponControllerSniper> m_SniperWeapon;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    Engine::Ref<SettingsManager> m_SettingsManager;
    Engine::Ref<ParticlesSystem> m_ParticlesSystem;
    Engine::Ref<ZombieSpawner> m_ZombieSpawner;
    Engine::Ref<VirtualButtonInGame> m_FullScreenButton;
    Engine::Disposable m_MissionStarted;
};

}  // namespace Kelvo
