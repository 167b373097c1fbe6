#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "game/mission/enemies/IGameEntity.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/player/HeroController.h"
#include "game/mission/player/TimeScaler.h"
#include "game/mission/weapons/WingmenWeapon.h"
#include "game/model/records/core/Enums.h"
#include "game/start/missionrun/KelvoGameManager.h"
#include "game/start/settings/SettingsManager.h"

namespace Engine {
class GameObject;
}

namespace Kelvo {

class AbilityController;
class AlienTargeting;
class DestroyableObject;
class Hero;
class IWeaponItem;
class KelvoGameManager;
class PlayerController;
class SettingsManager;
class ShootingStrategies;
class ShootingStrategy;
class TimeScaler;
class WeaponTypesSetup;
class WingmanTargetingOverride;
class WingmenWeapon;
class ZombieSpawner;
template <class T>
class TargetingComparer;

/// A wingman: an allied hero of the team who moves with the player and shoots on his own with his hero's real
/// weapon. He picks his targets in a cone ahead, prefers enemy projectiles, leaves what the player is shooting at
/// to the player for a moment, aims with a human scatter and reloads while idle.
class WingmenController : public HeroController {
public:
    enum class TargetingPriority : int32_t { Closest = 0, Biggest = 1 };
    /// An object the player aimed at, and until when it is left to the player.
    struct PlayersTarget {
        float lowPriorityTime = 0;
        Engine::Ref<DestroyableObject> targetDestroyableObject;
    };
    static constexpr float m_ReloadCheckTime = 1;
    static constexpr float m_IdleReloadPercent = 0.75f;
    static constexpr float m_TargetingAngle = 136;
    static constexpr float kViewDotAngle = 0.37460664f;

    static void Describe(Engine::Type<WingmenController>& type);
    void Construct(Engine::Ref<KelvoGameManager> gameManager, Engine::Ref<ZombieSpawner> spawner,
                   Engine::Ref<TimeScaler> timeScaler, Engine::Ref<SettingsManager> settingsManager);

    /// Loads the hero's weapon and readies it; the settings of the hero's weapon type when the asset has them.
    Engine::Task<> InitWeaponAsync(Engine::Ref<WeaponTypesSetup> typesSetup);
    void Disable();

    GameFaction gameFaction() const override { return GameFaction::Allies; }
    Engine::Ref<BulletWeaponBase> weapon() const override;
    const Engine::Ref<WingmenWeapon>& wingmenweapon() const { return m_WingmenWeapon; }
    ElementType elementType() const override;
    bool isInitialized() const { return m_IsInitialized; }
    const Engine::Ref<WingmanTargetingOverride>& targetingOverride() const { return m_TargetingOverride; }
    void targetingOverride(Engine::Ref<WingmanTargetingOverride> value) { m_TargetingOverride = std::move(value); }
    const Engine::Ref<IGameEntity>& aimed() const { return m_Aimed; }
    const std::vector<PlayersTarget>& playersTargets() const { return m_PlayersTargets; }
    float wingmenAccuracy() const { return m_WingmenAccuracy; }
    float retargetDelay() const { return m_RetargetDelay; }
    float reloadCheckTimer() const { return m_ReloadCheckTimer; }
    /// The hero's figure that stands at the wingman's place; none before the weapon is loaded.
    const Engine::Ref<Engine::GameObject>& figure() const { return m_Figure; }

    /// One frame of shooting; the frame hook calls it.
    void Step(float dt);
    /// The player's weapon aims at this object now.
    void OnPlayerTargetChanged(const Engine::Ref<Engine::GameObject>& aimed);
    /// The scatter a wingman adds to an aim point, from two normal draws of deviation 1 - accuracy.
    static Engine::Vector3 ScatteredAim(Engine::Vector3 from, Engine::Vector3 aim, float accuracy,
                                        float halfAccuracyAngleRad);
    /// Orders two candidate enemies for a wingman; above 0 when the first is wanted more.
    static int CompareZombies(TargetingPriority priority, const Engine::Ref<IGameEntity>& x,
                              const Engine::Ref<IGameEntity>& y);

    TargetingPriority targetingPriority = TargetingPriority::Closest;
    /// Where the hero's figure stands, from the wingman's place.
    Engine::Vector3 figureOffset{0, -1.4f, 0};

private:
    void Update() override;
    void OnDestroy() override;
    bool KeepTarget();
    void Retarget();
    void FindTarget();
    void IdleReload(float dt);
    void Shoot();
    void Sweep();
    void ListenToPlayer(bool listen);
    Engine::Ref<PlayerController> Player();
    Engine::Ref<AlienTargeting> Targeting();
    void ShowFigure();

    float m_AvoidPlayerTargetDelay = 1;
    Engine::Ref<KelvoGameManager> m_KelvoGameManager;
    Engine::Ref<ZombieSpawner> m_Spawner;
    Engine::Ref<AlienTargeting> m_AlienTargeting;
    Engine::Ref<WingmenWeapon> m_WingmenWeapon;
    Engine::Weak<PlayerController> m_Player;
    Engine::Ref<TimeScaler> m_TimeScaler;
    Engine::Ref<SettingsManager> m_SettingsManager;
    Engine::Ref<IGameEntity> m_Aimed;
    Engine::Ref<ShootingStrategies> m_ShootingStrategies;
    Engine::Ref<ShootingStrategy> m_ShootingStrategy;
    Engine::Ref<TargetingComparer<IGameEntity>> m_TargetingPriorityComparer;
    float m_HalfAccuracyAngleRad = 0;
    float m_WingmenAccuracy = 1;
    float m_TargetingViewDotAngle = 0.37f;
    float m_ReloadCheckTimer = 0;
    float m_RetargetDelay = 0.5f;
    Engine::Vector3 m_LastTargetPosition{0};
    float m_ShootDelay = 0;
    IWeaponItem* m_WeaponItem = nullptr;
    std::vector<PlayersTarget> m_PlayersTargets;
    bool m_IsInitialized = false;
    bool m_ListensToPlayer = false;
    Engine::Ref<WingmanTargetingOverride> m_TargetingOverride;
    int m_FrameCount = 0;
    Engine::Ref<Engine::GameObject> m_Figure;
};

inline void Describe(Engine::EnumType<WingmenController::TargetingPriority>& type) {
    KELVO_ENUM_VALUES(type, WingmenController::TargetingPriority, Closest, Biggest);
}

}  // namespace Kelvo
