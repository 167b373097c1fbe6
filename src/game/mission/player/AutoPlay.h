#pragma once
#include <map>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Disposable.h"
#include "engine/tasks/Task.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/core/assets/ScreenTools.h"
#include "framework/core/events/EventAggregator.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/mission/camera/GameCamera.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/player/TimeScaler.h"
#include "game/mission/player/input/AimInputProcessor.h"
#include "game/mission/player/input/PlayerInput.h"
#include "game/mission/weapons/reloading/ReloadingMiniGame.h"
#include "game/model/records/core/Enums.h"
#include "game/model/vip/VipManager.h"
#include "game/modes/missions/MissionManager.h"
#include "game/start/settings/SettingsManager.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
}

namespace Kelvo {

class AbilityController;
class GameCamera;
class GameModesUnlockManager;
class IGameEntity;
class IAmmo;
class MissionManager;
class MissionStartedEvent;
class PlayerController;
class ReloadingMiniGame;
class SettingsManager;
class ShootingStrategies;
class ShootingStrategy;
class TimeScaler;
class VipManager;
class WeaponController;
class ZombieSpawner;
template <class T>
class TargetingComparer;

/// How fast auto-play turns the view towards a target.
struct AimingProperties {
    static void Describe(Engine::Type<AimingProperties>& type) {
        type.Name("Kelvo::AimingProperties")
            .Field("maxAimSpeed", &AimingProperties::m_MaxAimSpeed)
            .Field("aimTime", &AimingProperties::m_AimTime);
    }
    /// Degrees a second when the aim is already near the target.
    float maxAimSpeedToFocus() const { return m_MaxAimSpeed; }
    /// Degrees a second when the target is far from the view's centre.
    float maxAimSpeedAtDrag() const { return 2.5f * m_MaxAimSpeed; }
    float aimTime() const { return m_AimTime; }

    float m_MaxAimSpeed = 15;
    float m_AimTime = 0.15f;
};

/// The aiming speeds for enemies that fight and for those that have not noticed the player yet.
struct ZombieAimingProperties {
    static void Describe(Engine::Type<ZombieAimingProperties>& type) {
        type.Name("Kelvo::ZombieAimingProperties")
            .Field("nonIdleAimingProperties", &ZombieAimingProperties::m_NonIdleAimingProperties)
            .Field("idleAimingProperties", &ZombieAimingProperties::m_IdleAimingProperties);
    }
    const AimingProperties& nonIdleAimingProperties() const { return m_NonIdleAimingProperties; }
    const AimingProperties& idleAimingProperties() const { return m_IdleAimingProperties; }

    AimingProperties m_NonIdleAimingProperties;
    AimingProperties m_IdleAimingProperties;
};

/// Plays the mission for the player while switched on. It chooses targets among the enemies and their
/// projectiles and turns the view towards them by feeding simulated touches into the aim input, exactly as a finger
/// would, so the weapon fires because its controller reacts to that input. It taps the reload bar, starts the
/// heroes' abilities and raises the game speed as the player's VIP level allows. A finger held down for more than
/// half a second takes over; a second without touching hands back. Enabled means switched on for this mission.
class AutoPlay : public Engine::Component {
public:
    static void Describe(Engine::Type<AutoPlay>& type);
    void Construct(Engine::Ref<AimInputProcessor> aimInput, Engine::Ref<PlayerInput> playerInput,
                   Engine::Ref<ZombieSpawner> spawner, Engine::Ref<GameCamera> gameCamera,
                   Engine::Ref<SettingsManager> settingsManager, Engine::Ref<ReloadingMiniGame> reloadingMiniGame,
                   Engine::Optional<Engine::Ref<GameModesUnlockManager>> unlockManager,
                   Engine::Optional<Engine::Ref<VipManager>> vipManager,
                   Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::ConfigurationsModule>> configurations,
                   Engine::Ref<TimeScaler> timeScaler, Engine::Optional<Engine::Ref<MissionManager>> missionManager);

    /// The HUD's switch and the pause screen's setting: on or off, and the choice saved.
    void SwitchAutoplay();
    /// Suspends auto-play (a stun, a tutorial) or lets it resume.
    void DisableTemporarily(bool disable);
    bool disabledTemporarily() const { return m_IsTemporarilyDisabled; }
    /// Ends auto-play; with the flag, because the mission ended, which changes neither speed nor setting.
    void ForceEnd(bool endOfMission);
    /// The HUD's speed button: the next speed up to the VIP limit, then back to 1.
    void IncrementTimeScale();
    /// Seconds auto-play has run in this mission.
    float GetTotalDuration() const;
    bool CheckHigherPriorityTarget() const;
    bool IsEnemyVisible(Engine::Vector3 point) const;
    /// One step of the aim towards `aimedPoint`; a manual weapon is released to fire when on target.
    void AimAtTarget();
    void AimedRemove();
    void AimedVisible(bool visible) { m_AimedVisible = visible; }
    void LastTouchReset() { m_LastTouch = {0, 0}; }
    void TimedCameraRotate();
    void ResetCameraRotateTimer() { m_LookDirectionTime = m_DirectionAimTimer; }

    Engine::Vector2 lastTouch() const { return m_LastTouch; }
    Engine::Vector3 aimedPoint();
    const Engine::Ref<IGameEntity>& aimed() const { return m_Aimed; }
    bool aimedVisible() const { return m_AimedVisible; }
    bool sniperMission() const { return m_SniperMission; }
    bool isLocked() const;
    bool isEnabled() const { return enabled(); }
    bool isActive() const { return enabled() && !m_PlayerHaveControl; }
    bool playerHaveControl() const { return m_PlayerHaveControl; }
    bool headTargeting() const;
    bool autoReload() const;
    bool playAbilities() const;
    /// Switched on with head targeting, abilities and reloading all its own: the game plays the whole mission.
    bool isFullAutoPlay() const { return enabled() && headTargeting() && playAbilities() && autoReload(); }
    float currentTimeScale() const;
    float autoplayReloadTime() const { return m_AutoplayReloadTime; }
    const AimingProperties& currentAim() const { return m_CurrentAim; }

    Engine::Event<float, int> FailedToIncrementTimeScaleMultiplier;
    Engine::Event<float> TimeScaleUpdated;
    Engine::Event<bool> AutoPlayStateChange;
    Engine::Event<bool> PlayerAssumedTempControl;

    float m_AutoplaySpeedIncrement = 0.5f;
    Engine::AnimationCurve m_AimMaxSpeedCurve = Engine::AnimationCurve::UnitEaseInOut();
    float m_AimAngleRangeFactor = 50;
    std::map<WeaponType, ZombieAimingProperties> m_ZombieAimingProperties;
    float m_TargetingPriorityDistanceFromTarget = 5;
    float m_PlayerTakeControlTimer = 0.5f;
    float m_PlayerReleaseControlTimer = 1;
    float m_DirectionAimTimer = 1;

private:
    void Update() override;
    void OnDestroy() override;
    Engine::Ref<PlayerController> Player() const;
    void OnMissionStarted(const Engine::Ref<MissionStartedEvent>& started);
    void StartAutoplay();
    void EndAutoplay(bool endOfMission);
    void SetTimeScale(float newTimeScale, bool saveToSettings);
    void SetTargetingPriorityComparer();
    void FindTarget();
    void UpdateAimingSpeed();
    void WeaponOnKilledByBullet(IAmmo* ammo, const std::vector<Engine::Ref<IGameEntity>>& killed);
    Engine::Task<> AutoUsingAbility(Engine::Ref<AbilityController> abilityController);
    void StopAbilityLoops();
    void TakeOver();
    void HandBack();
    bool ReloadStep();
    void RegisterAimInput();
    void UnregisterAimInput();
    void RegisterListener();
    void UnregisterListener();
    bool SettingEnabled() const;
    float SavedTimeScale() const;
    WeaponType HeroWeaponType() const;
    bool ZombiesCompare(const Engine::Ref<IGameEntity>& x, const Engine::Ref<IGameEntity>& y, int& result) const;

    Engine::Ref<Tarnwick::Core::EventAggregator> m_EventAggregator;
    Engine::Ref<SettingsManager> m_SettingsManager;
    Engine::Ref<ZombieSpawner> m_Spawner;
    Engine::Ref<AimInputProcessor> m_InputProcessor;
    Engine::Ref<PlayerInput> m_Input;
    Engine::Ref<GameCamera> m_GameCamera;
    mutable Engine::Weak<PlayerController> m_PlayerController;
    Engine::Ref<GameModesUnlockManager> m_GameModesUnlockManager;
    Engine::Disposable m_MissionStartedEvent;
    Engine::Ref<PlayerInput::Registration> m_ControllerNode;
    Engine::Ref<VipManager> m_VipManager;
    Engine::Ref<ReloadingMiniGame> m_ReloadingMiniGame;
    Engine::Ref<TimeScaler> m_TimeScaler;
    Engine::Ref<MissionManager> m_MissionManager;
    Engine::Ref<ShootingStrategies> m_ShootingStrategies;
    Engine::Ref<ShootingStrategy> m_ShootingStrategy;
    Engine::Ref<TargetingComparer<IGameEntity>> m_TargetingPriorityComparer;
    Engine::Vector3 m_AimedPoint{0};
    AimingProperties m_NonIdleAimingProperties;
    AimingProperties m_IdleAimingProperties;
    bool m_ManualFire = false;
    Engine::Ref<WeaponController> m_WeaponController;
    Engine::Ref<Tarnwick::Core::ScreenTools::ScreenSleepRequest> m_ScreenSleepRequest;
    float m_PlayerActionTimer = 0;
    bool m_PlayerHaveControl = false;
    Engine::Ref<PlayerActiveProcessor> m_PlayerInputProcessor = Engine::New<PlayerActiveProcessor>();
    Engine::Ref<PlayerInput::Registration> m_ControllerPlayerNode;
    float m_LookDirectionTime = 1;
    bool m_SniperAutoZoomOut = false;
    Engine::Vector2 m_LastTouch{0, 0};
    Engine::Vector2 m_CurrentAimSpeed{0, 0};
    bool m_IsTemporarilyDisabled = false;
    bool m_IsPvPMission = false;
    bool m_IsRankedMatch = false;
    bool m_MissionEnded = false;
    AimingProperties m_CurrentAim;
    std::vector<Engine::Task<>> m_AbilityUseCoroutines;
    float m_AutoplayReloadTime = 0;
    float m_CachedDuration = 0;
    float m_StartTime = 0;
    Engine::Ref<IGameEntity> m_Aimed;
    bool m_AimedVisible = false;
    bool m_SniperMission = false;
};

}  // namespace Kelvo
