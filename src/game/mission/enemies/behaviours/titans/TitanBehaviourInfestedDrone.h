#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/tween/Tween.h"
#include "game/mission/enemies/IGameEntity.h"
#include "game/mission/enemies/behaviours/throwers/ThrowerBehaviourResources.h"
#include "game/mission/enemies/behaviours/titans/TitanBaseBehaviour.h"

namespace Tarnwick::Core {
class SoundEntryBase;
class SoundsManager;
}  // namespace Tarnwick::Core

namespace Engine {
class Material;
}  // namespace Engine

namespace Kelvo {

class LaserBeam;
class TargetPoint;

/// A drone of the infested-drone titan: it circles its point, keeps its beam on the titan's bubble, and while
/// any drone flies the titan cannot be hurt.
class InfestedDroneController : public Engine::Component, public IGameEntity {
public:
    static void Describe(Engine::Type<InfestedDroneController>& type);
    void Construct(Engine::Optional<Engine::Ref<ParticlesSystem>> particles);

    Engine::Ref<DestroyableObject> destroyableObject() const override { return m_DestroyableObject; }
    GameFaction gameFaction() const override { return m_GameFaction; }

    /// Readies the drone, still hidden, for the titan at its point.
    void Preset(Engine::Ref<Tarnwick::Core::SoundsManager> soundsManager, Engine::Ref<Zombie> owner, float health,
                Engine::Vector3 targetPosition, Engine::Ref<Engine::Transform> protectionBubble);
    void ActivateDrone();
    void DeactivateDrone();
    const Engine::Ref<Engine::Transform>& protectionBubble() const { return m_ProtectionBubbleTransform; }

private:
    void Update() override;
    void OnDead(const Engine::Ref<DestroyableObject>& body, const DamageInfo& hit);
    void MoveAroundTargetPosition();
    Engine::Task<> CastLaserBeam();

    Engine::Ref<LaserBeam> m_LaserBeam;
    Engine::Ref<Engine::Transform> m_LaserBeamStartPosition;
    Engine::Ref<PooledParticle> m_SpawnParticle;
    Engine::Ref<DestroyableObject> m_DestroyableObject;
    GameFaction m_GameFaction = GameFaction::Enemies;
    float m_MovementRadius = 3;
    float m_MovementSpeed = 20;
    Engine::Ref<Engine::AudioSource> m_AudioSource = Engine::New<Engine::AudioSource>();
    Engine::Ref<Tarnwick::Core::SoundEntryBase> m_AudioArrive, m_AudioLeave, m_AudioEngineLoop;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    Engine::Ref<ParticlesSystem> m_ParticlesSystem;
    Engine::Weak<Zombie> m_Owner;
    Engine::Ref<Engine::Transform> m_ProtectionBubbleTransform;
    bool m_Initialized = false;
    Engine::Vector3 m_TargetPosition{0};
    double m_RotChangeTime = 0;
    Engine::Quaternion m_MoveRandomRotation{1, 0, 0, 0};
    Engine::Vector3 m_Rot{0};
};

/// The drone titan's tuning; each level's row may retune it.
class TitanInfestedDroneSetupData : public BehaviourSetup, public ThrowBehaviourSetup {
public:
    static void Describe(Engine::Type<TitanInfestedDroneSetupData>& type);
    float droneHealth = 1000;
    int32_t maxDronesCount = 3;
    float minTimeBetweenDroneSpawn = 10;
};

/// Where the drones hover, besides the titan's waypoints.
class TitanInfestedDroneSpawnData : public TitanSpawnData {
public:
    static void Describe(Engine::Type<TitanInfestedDroneSpawnData>& type) {
        type.Name("Kelvo::TitanInfestedDroneSpawnData")
            .Base<TitanSpawnData>()
            .Field("infestedDroneTargetPoints", &TitanInfestedDroneSpawnData::infestedDroneTargetPoints);
    }
    std::vector<Engine::Ref<TargetPoint>> infestedDroneTargetPoints;
};

/// The drone and bubble templates, pooled for the mission, and the material the protected titan wears.
class TitanBehaviourInfestedDroneResources : public ZombieBehaviourResources {
public:
    static void Describe(Engine::Type<TitanBehaviourInfestedDroneResources>& type);
    std::vector<Engine::AssetReference> CollectAssets() const override {
        return {m_InfestedDrone, m_ProtectionBubble, m_ImmuneMaterial};
    }
    std::vector<Tarnwick::Core::ObjectPoolingRequest> GetPoolingRequests() const override;
    /// Loads the immune material; without it the load fails.
    Engine::Task<> Load() override;
    void Unload() override;
    Engine::Ref<InfestedDroneController> RentInfestedDrone(KelvoPool& pool) const;
    void ReturnInfestedDrone(KelvoPool& pool, const Engine::Ref<InfestedDroneController>& drone) const;
    Engine::Ref<Engine::Transform> RentProtectionBubble(KelvoPool& pool) const;
    void ReturnBubble(KelvoPool& pool, const Engine::Ref<Engine::Transform>& bubble) const;
    /// Drawn over the titan's skin, as a second pass, while its drones protect it; none until loaded.
    Engine::Ref<Engine::Material> immuneMaterial;

private:
    Engine::AssetReference m_InfestedDrone;
    Engine::AssetReference m_ProtectionBubble;
    Engine::AssetReference m_ImmuneMaterial;
};

/// A titan that calls flying drones to fixed points; while one flies, a bubble grows round the titan and nothing
/// hurts it. Shooting the drones down makes it vulnerable again.
class TitanBehaviourInfestedDrone
    : public TitanBaseBehaviourOf<TitanInfestedDroneSetupData, TitanInfestedDroneSpawnData> {
public:
    using SetupData = TitanInfestedDroneSetupData;
    using SpawnData = TitanInfestedDroneSpawnData;
    static constexpr float kBubbleSize = 5;
    static constexpr float kBubbleGrowth = 0.1f;
    static constexpr float kBubbleShrink = 0.25f;

    static void Describe(Engine::Type<TitanBehaviourInfestedDrone>& type);
    void Construct(Engine::Optional<Engine::Ref<ZombieSpawner>> spawner,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::EventAggregator>> events) {
        ConstructTitan(std::move(spawner), std::move(events));
        m_SoundsManager = std::move(soundsManager.value);
    }
    void Activate() override;
    void Deactivate() override;
    std::vector<Engine::Ref<ZombieBehaviourResources>> GetResources() const override;

    int currentDronesCount() const { return m_CurrentDronesCount; }
    const Engine::Ref<Engine::Transform>& protectionBubble() const { return m_ProtectionBubble; }
    Engine::Ref<Engine::Material> immuneMaterial() const { return m_Resources ? m_Resources->immuneMaterial : nullptr; }
    /// Calls drones now, as a tick of the calling routine does.
    void CallDrones();

private:
    Engine::Task<> InfestedDroneSpawning();
    Engine::Task<> ProtectionBubbleUpdating();
    void SpawnInfestedDroneOnTargetPoint(const Engine::Ref<TargetPoint>& point);
    void CreateProtectionBubble();
    void DestroyProtectionBubble();
    /// The protected look: the skin's first material with the immune one over it, or the first alone.
    void WearImmuneMaterial(bool immune);
    void OnInfestedDroneDead(const Engine::Ref<DestroyableObject>& body, const DamageInfo& hit);

    Engine::Ref<TitanBehaviourInfestedDroneResources> m_Resources;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    Engine::Routine m_DroneSpawning;
    Engine::Routine m_BubbleUpdating;
    int m_CurrentDronesCount = 0;
    Engine::Ref<Engine::Transform> m_ProtectionBubble;
    Engine::Tween m_ImmuneFade;
    std::vector<Engine::Ref<InfestedDroneController>> m_Drones;
};

}  // namespace Kelvo
