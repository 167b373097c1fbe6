/*
 * Decides when a sniper kill earns a bullet chase, and runs that chase from start to finish. A
 * kill reported by the watched weapon passes through ShouldTrigger, stores the bullet and queues
 * this effect; StartPlaying then fixes the timings from the bullet's speed and time to impact.
 * Update moves the camera until the follow time is used up, then only turns it towards the bullet
 * until the live time ends. StopPlaying undoes what StartPlaying changed, both at the natural end
 * and on a skip tap. Reloads that begin during the chase are cancelled and issued again later.
 */
#include "game/mission/camera/BulletFollowCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/tasks/Wait.h"
#include "engine/world/rendering/SceneCamera.h"
#include "framework/core/sound/SoundEntry.h"
#include "game/mission/camera/effects/AnimClipsEffect.h"
#include "game/mission/hud/HudCamera.h"
#include "game/mission/player/input/AimInputProcessor.h"
#include "game/mission/weapons/PlayerWeapon.h"
#include "game/mission/weapons/ammo/Bullet.h"
#include "game/mission/weapons/controllers/WeaponController.h"
#include "game/mission/weapons/controllers/WeaponControllerSniper.h"
#include "game/mission/weapons/fire/WeaponFireSetup.h"
#include "game/mission/weapons/states/WeaponStateMachine.h"
#include "game/start/events/MissionStartEvents.h"
#include "game/start/settings/SettingsData.h"

namespace Kelvo {

KELVO_REGISTER(BulletFollowCamera);

void BulletFollowCamera::Describe(Engine::Type<BulletFollowCamera>& type) {
    type.Name("Kelvo::BulletFollowCamera")
        .Base<CameraEffectBase>()
        .Field("m_MiddleFract", &BulletFollowCamera::m_MiddleFract)
        .Field("m_SniperSlowmoSound", &BulletFollowCamera::m_SniperSlowmoSound)
        .Field("cameraEffect", &BulletFollowCamera::cameraEffect)
        .Field("killCountToTrigger", &BulletFollowCamera::killCountToTrigger);
}

BulletFollowCamera::BulletFollowCamera() {
    // Time drops almost to a stop at once, eases to a fortieth, and from 1.7 s on to a tenth.
    m_TimerChange = {0.00003f, 0.025f, 1.7f};
    m_TimerChangeAfter = {0.1f, 0.3f, 1.7f};
}

void BulletFollowCamera::Construct(Engine::Ref<Tarnwick::Core::SoundsManager> soundsManager,
                                   Engine::Ref<SettingsManager> settingsManager,
                                   Engine::Ref<ParticlesSystem> particlesSystem,
                                   Engine::Ref<ZombieSpawner> zombieSpawner,
                                   Engine::Optional<Engine::Ref<Tarnwick::Core::EventAggregator>> eventAggregator) {
    m_SoundsManager = std::move(soundsManager);
    m_SettingsManager = std::move(settingsManager);
    m_ParticlesSystem = std::move(particlesSystem);
    m_ZombieSpawner = std::move(zombieSpawner);
    // The IsDisposed check keeps a repeated Construct from subscribing twice.
    if (eventAggregator.value && m_MissionStarted.IsDisposed())
        m_MissionStarted =
            eventAggregator.value->Subscribe<MissionStartedEvent>(this, &BulletFollowCamera::OnMissionStarted);
    // The player may already hold a weapon here; if not, OnMissionStarted picks it up.
    if (m_Player && m_Player->weaponController()) OnWeaponChanged(m_Player->weaponController());
}

void BulletFollowCamera::OnMissionStarted(const Engine::Ref<MissionStartedEvent>& /*started*/) {
    // Skipped when Construct has already hooked the same weapon.
    if (m_Player && m_Player->weaponController() != m_Weapon) OnWeaponChanged(m_Player->weaponController());
}

// The old weapon's handlers are removed before m_Weapon is replaced, since Unsubscribe works on
// m_Weapon. Kills are followed only for a sniper, reloads for every weapon. m_SniperWeapon is left
// alone when the new weapon is no sniper.
void BulletFollowCamera::OnWeaponChanged(const Engine::Ref<WeaponController>& weapon) {
    Unsubscribe();
    m_Weapon = weapon;
    if (!m_Weapon || !m_Weapon->playerWeapon()) return;
    if (auto sniper = m_Weapon.As<WeaponControllerSniper>()) {
        m_SniperWeapon = sniper;
        m_Weapon->playerWeapon()->KilledByBullet.Add(this, &BulletFollowCamera::OnKilledByBullet);
    }
    m_Weapon->playerWeapon()->ReloadingStarted.Add(this, &BulletFollowCamera::OnReloadingStarted);
}

// Removes both handlers, though KilledByBullet was added only for a sniper.
void BulletFollowCamera::Unsubscribe() {
    if (!m_Weapon || !m_Weapon->playerWeapon()) return;
    m_Weapon->playerWeapon()->KilledByBullet.Remove(this, &BulletFollowCamera::OnKilledByBullet);
    m_Weapon->playerWeapon()->ReloadingStarted.Remove(this, &BulletFollowCamera::OnReloadingStarted);
}

void BulletFollowCamera::OnDestroy() {
    if (m_SoundsManager) m_SoundsManager->MuteAllSoundEffects(false);
    Unsubscribe();
    m_MissionStarted.Dispose();
}

bool BulletFollowCamera::ShouldTrigger(const std::vector<Engine::Ref<IGameEntity>>& killed) const {
    const auto& settings = m_SettingsManager ? m_SettingsManager->data() : Engine::Ref<SettingsData>();
    if (!settings || !settings->bulletCameraEnabled()) return false;
    // A negative m_LastTriggerTime means no chase has been queued yet. After one, the next must
    // come more than 25 s later in game time.
    if (m_LastTriggerTime >= 0 && static_cast<float>(Engine::Time::time()) - m_LastTriggerTime <= 25) return false;
    // A negative count is raised to 0 before the cast, as it would otherwise become a huge
    // unsigned number and block every chase.
    if (killed.size() < static_cast<size_t>(std::max(killCountToTrigger, 0))) return false;
    // At least two must remain besides the killed ones, whether or not their death has been counted yet.
    size_t remaining = 0;
    if (m_ZombieSpawner)
        for (const auto& alien : m_ZombieSpawner->aliens())
            remaining += alien && alien->isAlive() &&
                         std::find(killed.begin(), killed.end(), Engine::Ref<IGameEntity>(alien)) == killed.end();
    // Two killed out of five leaves 3 and triggers; two out of three leaves 1 and does not.
    // Without a spawner the count stays 0, so no chase is triggered.
    return remaining >= 2;
}

void BulletFollowCamera::OnKilledByBullet(IAmmo* ammo, const std::vector<Engine::Ref<IGameEntity>>& killed) {
    auto* bullet = dynamic_cast<Bullet*>(ammo);
    if (!bullet || !ShouldTrigger(killed) || !m_EffectManager) return;
    // The bullet is set before the effect is queued, because StartPlaying does nothing without
    // one. The 25 s pause counts from this queueing, not from the moment the chase plays.
    SetBulletToFollow(Engine::Ref<Bullet>(bullet));
    m_EffectManager->QueueEffect(Engine::Ref<IInGameEffect>(this));
    m_LastTriggerTime = static_cast<float>(Engine::Time::time());
}

void BulletFollowCamera::SetBulletToFollow(Engine::Ref<Bullet> bullet) {
    m_BulletToFollow = std::move(bullet);
    if (!m_BulletToFollow) return;
    m_BulletToFollow->IncreaseLiveTime(2);
    if (!m_ParticlesSystem) return;
    // The particle's name begins with the enum name of the bullet's element; a bullet without a
    // setup counts as ElementType::None.
    const std::string element = Engine::TypeOf<ElementType>().EnumName(static_cast<int64_t>(
        m_BulletToFollow->ammoSetup() ? m_BulletToFollow->ammoSetup()->elementType : ElementType::None));
    m_ParticlesSystem->ShowHitParticle(element + " Bullet Sniper Follow Camera", m_BulletToFollow->transform(),
                                       Engine::Quaternions::identity, std::nullopt);
}

void BulletFollowCamera::StartPlaying() {
    if (isPlaying() || !m_BulletToFollow) return;
    CameraEffectBase::StartPlaying();
    if (m_SoundsManager) m_SoundsManager->MuteSoundEffects(true, 0);
    SwapFireSound(true);
    m_BulletSpeed = m_BulletToFollow->speed();
    // The camera takes the bullet's pose once. From here on Chase moves it by its own forward
    // direction, in a straight line.
    transform().SetPositionAndRotation(m_BulletToFollow->transform().position(),
                                       m_BulletToFollow->transform().rotation());
    const float impact = m_BulletToFollow->timeToImpact();
    // The chase stops 6 units short of the impact.
    m_FollowTime = m_BulletSpeed > 0 ? impact - 6 / m_BulletSpeed : 0;
    m_LiveTime = impact + 0.4f;
    m_Time = 0;
    m_ChaseOver = false;
    m_UnscaledStartTime = Engine::Time::unscaledTime();
    if (cameraEffect) cameraEffect->StartPlaying();
    if (m_Cam) m_Cam->transform().SetLocalPose(Engine::Vector3(0), Engine::Quaternions::identity, Engine::Vector3(1));
    // The button is created on the first chase and then reused, switched by isEnabled. Its handler
    // holds the camera weakly, since the camera owns the button and a strong reference would keep
    // both alive.
    if (!m_FullScreenButton && m_InputProcessor) {
        m_FullScreenButton = VirtualButtonInGame::Create(*m_InputProcessor);
        Engine::Weak<BulletFollowCamera> self(this);
        m_FullScreenButton->clickProcessor = [self] {
            auto camera = self.Lock();
            return camera && camera->SkipAnimating();
        };
    }
    if (m_FullScreenButton) m_FullScreenButton->isEnabled = true;
    // The skip tap must reach the button while the base holds the input.
    if (m_InputProcessor && !m_SkipInputEnabled) {
        m_InputProcessor->Enable();
        m_SkipInputEnabled = true;
    }
}

void BulletFollowCamera::Update() {
    if (!isPlaying()) return;
    const float previous = m_Time;
    // Counts scaled time, so the slow motion stretches the whole chase along with the bullet's
    // flight.
    m_Time += Engine::Time::deltaTime();
    // Without a chase (the bullet struck within the follow distance) the shadows and the view stay as they start.
    const float t = m_FollowTime > 0 ? m_Time / m_FollowTime : 0;
    const float s = MissionShadowDistance();
    // Blends the shadow distance from the mission's value to 15 over the chase: from 45 it would
    // be 30 halfway. The clamp holds it at 15 afterwards.
    SetShadowDistance(s + std::clamp(t, 0.0f, 1.0f) * (15 - s));
    if (m_FollowTime > 0) {
        // The view holds its starting height until m_MiddleFract of the chase, then changes
        // linearly: with 0.5, t = 0.75 gives u = 0.5. The lower bound avoids dividing by zero when
        // the fraction is 1.
        const float u = std::clamp((t - m_MiddleFract) / std::max(1 - m_MiddleFract, 1e-4f), 0.0f, 1.0f);
        // The heights are tangents of half the view angle; a height of 0.5 gives about 53 degrees.
        SetFOV(2 * std::atan(m_HeightFrom + (m_HeightTo - m_HeightFrom) * u) / Engine::Mathf::Deg2Rad);
    }
    if (cameraEffect)
        cameraEffect->SetEnabled(cameraEffect->isPlaying() && (m_Time <= 0.014f || m_FollowTime - m_Time <= 0.15f));
    if (m_Time <= m_FollowTime) {
        Chase(Engine::Time::deltaTime());
        if (t > 0.75f && m_TimeScaler) m_TimeScaler->ForceChangeToAfter(0.1f, m_FollowTime - m_Time, 0);
    } else if (!m_ChaseOver) {
        // Entered once, on the first frame past the follow time. If the last frame ended at 0.39
        // s, this one at 0.42 s and the follow time is 0.4 s, the camera moves on for just 0.01 s.
        // Without a chase it does not move at all.
        m_ChaseOver = true;
        // The chase ends exactly at the follow distance.
        if (m_FollowTime > previous) Chase(m_FollowTime - previous);
        if (m_TimeScaler) {
            m_TimeScaler->UnlockForce();
            m_TimeScaler->ChangeTo(1, 0.5f);
        }
        if (cameraEffect) cameraEffect->StopPlaying();
    }
    // The camera has stopped by now and only turns after the bullet.
    if (m_ChaseOver && m_Cam && m_BulletToFollow) m_Cam->transform().LookAt(m_BulletToFollow->transform().position());
    if (m_Time > m_LiveTime) StopPlaying();
}

// The step is in scaled seconds: 0.01 s at speed 60 moves the camera 0.6 units.
void BulletFollowCamera::Chase(float step) {
    transform().SetPosition(transform().position() + transform().forward() * (step * m_BulletSpeed));
}

bool BulletFollowCamera::SkipAnimating() {
    // Measured in real time, as scaled time hardly advances during the slow motion.
    if (!isPlaying() || Engine::Time::unscaledTime() - m_UnscaledStartTime < 0.35) return false;
    StopPlaying();
    return true;
}

void BulletFollowCamera::StopPlaying() {
    // A skip tap and the end of the live time both lead here; the check lets the clean-up run once
    // per chase.
    if (!isPlaying()) return;
    // The extra enable of the skip tap is undone first, so that the count is back where it was.
    if (m_SkipInputEnabled && m_InputProcessor) m_InputProcessor->Disable();
    m_SkipInputEnabled = false;
    CameraEffectBase::StopPlaying();
    if (m_TimeScaler) {
        m_TimeScaler->UnlockForce();
        m_TimeScaler->ChangeTo(1, 0.5f);
    }
    if (cameraEffect) cameraEffect->StopPlaying();
    if (m_FullScreenButton) m_FullScreenButton->isEnabled = false;
    if (m_SoundsManager) m_SoundsManager->MuteSoundEffects(false, 0);
    SwapFireSound(false);
}

// Turning slow motion on remembers the weapon's own fire sound; turning it off puts that back and
// clears the memory, so a second call changes nothing.
void BulletFollowCamera::SwapFireSound(bool slowMotion) {
    const auto& weapon = m_SniperWeapon ? m_SniperWeapon->playerWeapon() : Engine::Ref<PlayerWeapon>();
    if (!weapon) return;
    if (slowMotion) {
        m_DefaultFireSound = weapon->fireSound;
        if (m_SniperSlowmoSound) weapon->fireSound = m_SniperSlowmoSound;
    } else if (m_DefaultFireSound) {
        weapon->fireSound = std::exchange(m_DefaultFireSound, {});
    }
}

void BulletFollowCamera::OnReloadingStarted(WeaponFireSetup* setup) {
    if (!isPlaying() || !setup || !m_Weapon) return;
    setup->CancelReload();
    // The weapon and the setup are passed as references of their own, so the routine keeps them
    // alive across its wait and reloads this weapon even if m_Weapon changes.
    StartRoutine(ReloadAfterChase(m_Weapon, Engine::Ref<WeaponFireSetup>(setup)));
}

Engine::Task<> BulletFollowCamera::ReloadAfterChase(Engine::Ref<WeaponController> weapon,
                                                    Engine::Ref<WeaponFireSetup> setup) {
    // A chase that never happened has a negative follow time, which is raised to 0 here.
    co_await Engine::Wait::UnscaledSeconds(std::max(m_FollowTime, 0.0f));
    if (!weapon) co_return;
    // The weapon enters its reloading state before the setup is reset and the reload starts anew.
    if (weapon->stateMachine() && weapon->reloadingState) weapon->stateMachine()->Switch(weapon->reloadingState);
    setup->ReloadReset();
    if (weapon->playerWeapon()) weapon->playerWeapon()->ReloadNow().Forget();
}

}  // namespace Kelvo
