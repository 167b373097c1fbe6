#pragma once
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Geometry.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/core/pools/ObjectPool.h"
#include "framework/core/sound/SoundEntry.h"
#include "game/mission/enemies/DamageInfo.h"
#include "game/mission/enemies/EntityRoles.h"
#include "game/mission/enemies/IGameEntity.h"
#include "game/mission/enemies/behaviours/IZombieTask.h"
#include "game/mission/enemies/introductions/IIntroducible.h"
#include "game/model/records/core/Enums.h"

namespace Engine {
class NavMeshAgent;
class RagdollComponent;
}  // namespace Engine

namespace Tarnwick::Core {
class ConfigurationsModule;
}

namespace Engine {
class Transform;
}

namespace Kelvo {

namespace Navigation {
class FormationAgent;
}

class DestroyableObject;
class KelvoGameManager;
class KelvoPool;
class Map;
class PerformanceManager;
class Ragdoll;
class SettingsManager;
class TimeScaler;
class ZombieAnimator;
class ZombieBehaviour;
class ZombieMovementBase;
class ZombieSkin;
class ZombieSpawner;
class ZombieType;

/// One enemy of a mission, whatever its kind. A life begins at `Preset`: the enemy rents a body from the skin
/// pool, takes its kind's health and damage, makes its own copies of the kind's behaviour and movement, and from
/// then on drives them each frame with its speed effects and stun. Hit, it flinches, sheds pieces and may lose its
/// legs and crawl; killed, it falls as a ragdoll, dissolves and goes back to its pool with its body. An enemy
/// placed in a map by hand presets itself where it stands once the map runs.
class Zombie : public Engine::Component,
               public IGameEntity,
               public IElementEntity,
               public IKillableEntity,
               public IStunnable,
               public IIntroducible,
               public Tarnwick::Core::IPooledObject {
public:
    /// A timed change of speed; an effect with a key replaces the earlier one of that key.
    struct SpeedEffect {
        enum class Key : int32_t { Null = 0, WeaponHit = 1 };
        float speedMultiplier = 1;
        float duration = 0;
        Key key = Key::Null;
    };
    enum class CrawlState : int32_t { None = 0, Prepare = 1, Move = 2 };
    /// How the next death looks.
    struct DieParams {
        /// Seconds the ragdoll lies before it dissolves.
        float time = 1;
        /// The limbs the death throws off; without, the one nearest the killing hit.
        std::optional<int32_t> limbsToDetach;
        /// An explosion throws the body up and every limb off.
        bool explode = false;
        Engine::Vector3 mainForce() const;
        Engine::Vector3 mainAngularForce() const;
        /// The limbs to throw off: every one after an explosion.
        std::optional<int32_t> limbs() const { return explode ? std::optional<int32_t>(-1) : limbsToDetach; }
        void Reset() {
            limbsToDetach.reset();
            explode = false;
        }
    };

    static void Describe(Engine::Type<Zombie>& type);
    void Construct(Engine::Ref<KelvoGameManager> game, Engine::Ref<ZombieSpawner> spawner,
                   Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations, Engine::Ref<KelvoPool> pool,
                   Engine::Ref<PerformanceManager> performanceManager, Engine::Ref<TimeScaler> timeScaler,
                   Engine::Ref<SettingsManager> settingsManager);

    /// Starts a life at the position with the kind, on the running map; the element colours its damage.
    void Preset(Engine::Vector3 pos, Engine::Ref<ZombieType> zombieType, Engine::Ref<Map> map, ElementType alienEleType,
                Engine::Ref<ZombieSpawner> spawner);
    /// Back to the spawn position with full health and armour; nothing else changes.
    void Respawn();
    /// A new life at the spawn position with the same kind, map, element and spawner; the old life's routines,
    /// attack point and tasks are given up first.
    void ForcedRespawn();

    /// Queues the task; it takes the enemy over at once, from its behaviour or from the running task.
    void AssignTask(Engine::Ref<IZombieTask> task);
    void CancelTask(const Engine::Ref<IZombieTask>& task);
    template <class T>
    void CancelTask() {
        for (const auto& task : m_Tasks)
            if (task.template As<T>()) return CancelTask(task);
    }
    void CancelAllTasks();
    /// Takes over another enemy's tasks, in their order.
    void CopyTasks(const Engine::Ref<Zombie>& fromZombie);
    const Engine::Ref<IZombieTask>& activeTask() const { return m_ActiveTask; }
    const std::vector<Engine::Ref<IZombieTask>>& tasks() const { return m_Tasks; }

    bool isAlive() const override;
    void isAlive(bool alive) { m_Alive = alive; }
    Engine::Ref<DestroyableObject> destroyableObject() const override;
    GameFaction gameFaction() const override { return GameFaction::Enemies; }
    ElementType elementType() const override { return m_ElementType; }
    const Engine::Ref<ZombieType>& zombieType() const { return m_ZombieType; }
    void zombieType(Engine::Ref<ZombieType> kind) { m_ZombieType = std::move(kind); }
    const Engine::Ref<Map>& map() const { return m_Map; }
    /// This life's own behaviour; before the first preset, the kind's.
    Engine::Ref<ZombieBehaviour> behaviour() const;
    const Engine::Ref<ZombieMovementBase>& movement() const { return m_Movement; }
    /// The visible body; none while the enemy has none.
    Engine::Ref<ZombieSkin> skin() const;
    Engine::Ref<ZombieAnimator> animator() const;
    Engine::Ref<Ragdoll> ragdoll() const;
    Engine::Ref<Engine::NavMeshAgent> navMeshAgent() const;
    /// The walker beside the agent, alone or in a formation.
    Engine::Ref<Navigation::FormationAgent> formationAgent() const;
    uint32_t navMeshAreaMask() const { return m_AreaMask; }
    /// The swing's damage: the kind's, scaled by the mission.
    float damage() const { return m_Damage; }
    /// What the mission scales enemies' damage by.
    float damageMultiplier() const;
    std::string typeName() const override;
    /// The kind's growl.
    Engine::Ref<Tarnwick::Core::SoundEntryBase> sound() const override;
    Engine::Bounds visualBounds() const override;
    bool exactVisualBounds() const override;
    void exactVisualBounds(bool value) override;
    /// Where the health bar and indicators hang.
    Engine::Ref<Engine::Transform> indicatorAnchor() const;
    Engine::Vector3 scale() const;
    int detachedLimbCount() const;
    bool IsLimbDetached(int32_t tags) const;
    CrawlState crawlState() const { return m_CrawlState; }
    /// Where this life began; `Respawn` and `ForcedRespawn` put the enemy back there.
    Engine::Vector3 spawnPosition() const { return m_SpawnPos; }
    /// Where shooters aim when they take the enemy as a whole.
    Engine::Vector3 targetingColliderPosition() const;
    /// The largest hit area's box.
    Engine::Bounds GetBodyBounds() const;

    void ApplySpeedEffect(float speedMultiplier, float duration, SpeedEffect::Key key = SpeedEffect::Key::Null);
    void ApplyPermanentSpeedEffect(float speedMultiplier);
    void ClearAllSpeedEffects();
    void ClearPermanentSpeedEffects();
    float speedMultiplier() const { return m_SpeedMultiplier; }

    void ApplyStun(float duration) override;
    bool isStunned() const override { return m_RemainingStunTime > 0; }
    float remainingStunTime() const override { return m_RemainingStunTime; }
    void Freeze(bool freeze, bool affectAnimator);
    /// Animates the body's scale to the value, after the delay; a running scale animation stops where it is.
    void ScaleTo(float value, float duration, float delay);
    void ScaleToZero();
    /// Heals a share of the maximum health, above it if need be, and blinks the outline in the element's colour.
    void Heal(float ratio, int effectLoopCount);
    /// Only the behaviour stops; nothing else of the life does.
    void Deactivate();
    Engine::Ref<Tarnwick::Core::ObjectPool> pool() const override { return m_OwnPool.Lock(); }
    void SetPool(const Engine::Ref<Tarnwick::Core::ObjectPool>& pool) override { m_OwnPool = pool; }

    /// Moves the enemy along the direction over the distance, in even steps for the duration; with the obstacle
    /// check, it stops half a metre short of the first obstacle. True when it moved.
    bool TryPush(Engine::Vector3 pushDirection, float pushDistance, float pushDuration,
                 float pushCheckObstacleSphereCastRadius, int32_t pushCheckObstacleMask, bool obstaclesCollisionCheck,
                 bool facePushSource);

    /// The deed of the enemy's death, for whom it concerns: a task's end is never announced here.
    Engine::Event<const Engine::Ref<IZombieTask>&, TaskEndReason> onTaskComplete;

    bool canBeStunned = true;
    bool canBeHealed = true;
    bool canBePushed = true;
    DieParams dieParams;
    /// Hits on this enemy pass through these, in order, before the element's bonus.
    std::vector<std::function<DamageInfo(DamageInfo, const Engine::Ref<Zombie>&)>> damageModifiers;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;
    Engine::Task<> PresetWhenMapRuns();
    DamageInfo IncomeDamageModifier(DamageInfo info);
    bool ChangeSkin();
    Engine::Ref<ZombieSkin> TakeSkinFrom(const Engine::Ref<ZombieSkin>& skinTemplate);
    void GiveSkinBack();
    void PresetBody();
    void PresetHealth();
    void PresetLook();
    void MakeBehaviourAndMovement();
    void OnHealthChanged(const std::optional<DamageInfo>& damage);
    void TryToCrawl(const DamageInfo& damage, const std::string& zone);
    void Crawl(const DamageInfo& damage);
    Engine::Task<> CrawlOn();
    Engine::Task<> DieCrawling();
    void OnDead(const Engine::Ref<DestroyableObject>& object, const DamageInfo& damage);
    void FallAsRagdoll(const DamageInfo& damage);
    void SlowTimeForKill(const DamageInfo& damage);
    bool lowGore() const;
    void OnJumped(bool landed, Engine::Vector3 from, Engine::Vector3 to);
    void SlideByItself();
    void UpdateSpeedEffects();
    void UpdateStun();
    void ClearInstance();
    void RetireLifeObjects();
    static Engine::Task<> HoldUntilTheFrameEnds(std::vector<Engine::Ref<Engine::Object>> held);
    Engine::Task<> ReturnToPool();
    void Subscribe(bool subscribe);
    void BeginTask(Engine::Ref<IZombieTask> task);
    void OnTaskEnded(TaskEndReason reason);
    void DropTasks();

    Engine::Ref<ZombieType> m_ZombieType;
    Engine::Ref<Map> m_Map;
    Engine::Weak<ZombieSpawner> m_Spawner;
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_Configurations;
    Engine::Ref<KelvoGameManager> m_Game;
    Engine::Weak<Tarnwick::Core::ObjectPool> m_OwnPool;
    Engine::Ref<KelvoPool> m_Pool;
    Engine::Ref<PerformanceManager> m_PerformanceManager;
    Engine::Ref<TimeScaler> m_TimeScaler;
    Engine::Ref<SettingsManager> m_SettingsManager;
    Engine::Ref<ZombieSkin> m_ZombieSkin;
    /// The template the skin was made from, and whether the skin pool lent it.
    Engine::Ref<ZombieSkin> m_SkinTemplate;
    bool m_SkinFromPool = false;
    CrawlState m_CrawlState = CrawlState::None;
    Engine::Tween m_ScaleTween;
    Engine::Ref<ZombieBehaviour> m_Behaviour;
    Engine::Ref<ZombieMovementBase> m_Movement;
    ElementType m_ElementType = ElementType::None;
    Engine::Vector3 m_SpawnPos{0};
    uint32_t m_AreaMask = 0xFFFFFFFFu;
    float m_Damage = 0;
    bool m_Alive = true;
    bool m_Preset = false;
    float m_SpeedMultiplier = 1;
    std::vector<SpeedEffect> m_ActiveSlowEffects;
    std::vector<float> m_PermanentSlowEffects;
    float m_RemainingStunTime = 0;
    std::vector<Engine::Ref<IZombieTask>> m_Tasks;
    Engine::Ref<IZombieTask> m_ActiveTask;
    Engine::Vector3 m_PushVelocity{0};
    float m_PushLeft = 0;
};

}  // namespace Kelvo
