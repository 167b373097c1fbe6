#pragma once
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/mission/enemies/IGameEntity.h"
#include "game/mission/runtime/IKelvoPooledObject.h"
#include "game/model/records/core/Enums.h"

namespace Engine {
class AudioSource;
class NavMeshAgent;
class SceneAnimator;
}  // namespace Engine
namespace Tarnwick::Core {
class SoundEntryBase;
class SoundsManager;
}  // namespace Tarnwick::Core

namespace Kelvo {

class DamageExplosion;
class KelvoGameManager;
class PlayerController;
class TargetCluster;
class ZombieSpawner;

/// A small robot spider that an ability drops near the defended place: it walks the navigation mesh towards the
/// biggest or nearest group of enemies, choosing its goal again every 0.15 s as the groups move, and blows up when
/// it has nearly reached it. It cannot be hit and is never a target.
class ExplosiveSpider : public Engine::Component, public IGameEntity, public IKelvoPooledObject {
public:
    static void Describe(Engine::Type<ExplosiveSpider>& type);
    void Construct(Engine::Ref<KelvoGameManager> gameManager, Engine::Ref<ZombieSpawner> spawner,
                   Engine::Ref<PlayerController> player, Engine::Ref<Tarnwick::Core::SoundsManager> soundsManager);

    static constexpr uint32_t TargetNavMeshAreaMask = 9;
    static constexpr float kDropHeight = 5;
    static constexpr float kDropTime = 0.3f;
    static constexpr float kRethinkPeriod = 0.15f;
    /// It never goes off sooner after it was sent.
    static constexpr float kArmingTime = 0.5f;
    static constexpr const char* kNoDestroyableLine = "Explosive Spider does not have a destroyable object.";

    Engine::Ref<DestroyableObject> destroyableObject() const override;
    GameFaction gameFaction() const override { return GameFaction::Allies; }
    Engine::Ref<Tarnwick::Core::ObjectPool> pool() const override { return m_Pool.Lock(); }
    void SetPool(const Engine::Ref<Tarnwick::Core::ObjectPool>& pool) override { m_Pool = pool; }
    void OnRented() override {}
    void OnReturned() override;

    /// Who sent it, what its blast deals and of which element.
    void SetupSpider(Engine::Ref<IGameEntity> owner, float damage, ElementType element = ElementType::None);
    /// Drops onto its landing point and starts walking.
    void Spawn();
    /// The goal now: the member nearest the middle of the chosen group, or the mission's first spawn point.
    Engine::Vector3 GetAttackPos();
    /// The walking distance over the mesh, on the ground plane; the straight one when there is no way.
    float GetPathDistance(Engine::Vector3 start, Engine::Vector3 end);
    /// Which group to run at on the first choice: the nearest, unless it is small while the biggest is not.
    static size_t ChooseFirstCluster(const std::vector<Engine::Ref<TargetCluster>>& clusters,
                                     const std::vector<float>& distances);
    /// Drops the enemies' projectiles from the groups, and the groups left empty.
    static void RemoveProjectiles(std::vector<Engine::Ref<TargetCluster>>& clusters);

    const std::optional<Engine::Vector3>& destination() const { return m_Destination; }
    float maxMoveSpeed() const { return m_MaxMoveSpeed; }
    const Engine::Ref<DamageExplosion>& damageExplosion() const { return m_DamageExplosion; }

private:
    void Update() override;
    void OnDisable() override;
    Engine::Task<> DoBehaviour();
    void GoToAttackPos();
    void Landed();
    void Explode();
    void Free();
    Engine::Vector3 FirstAttackPoint() const;

    Engine::Ref<Engine::NavMeshAgent> m_NavMeshAgent;
    Engine::Ref<DamageExplosion> m_DamageExplosion;
    Engine::Ref<Engine::SceneAnimator> m_Animator;
    Engine::Ref<Engine::AudioSource> m_AudioSource;
    Engine::Ref<Tarnwick::Core::SoundEntryBase> m_StepSound;
    Engine::Ref<ZombieSpawner> m_Spawner;
    Engine::Ref<PlayerController> m_Player;
    Engine::Ref<KelvoGameManager> m_GameManager;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    Engine::Ref<IGameEntity> m_Owner;
    ElementType m_Element = ElementType::None;
    float m_DeltaMovementSpeed = 0;
    float m_MovementSpeed = 0;
    float m_SpawnTime = 0;
    float m_Step = 0;
    float m_MaxMoveSpeed = 0;
    std::optional<Engine::Vector3> m_Destination;
    std::vector<Engine::Ref<TargetCluster>> m_TempEnemyClusters;
    Engine::Weak<Tarnwick::Core::ObjectPool> m_Pool;
    Engine::Tween m_Drop;
};

}  // namespace Kelvo
