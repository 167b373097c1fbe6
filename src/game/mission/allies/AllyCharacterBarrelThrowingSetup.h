#pragma once
#include <string>
#include <vector>

#include "engine/assets/AssetReference.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Disposable.h"
#include "engine/tasks/Task.h"

namespace Engine {
class Transform;
}
namespace Tarnwick::Core {
class EventAggregator;
}

namespace Kelvo {

class DamagingProjectile;
class DamagingProjectileBarrel;
class KelvoPool;
class LoadingMissionComponentsEvent;
class TitanBehaviourIronSkinSetup;

namespace Setup {

/// The barrel run of the ally who fights the iron-skin titan: the spots where barrels appear, the spots they are
/// thrown from, and the pooled barrel itself. The titan hands over its tuning (damage and pauses) at run time.
class AllyCharacterBarrelThrowingSetup : public Engine::Component {
public:
    static constexpr const char* kNameInPool = "ThrowableBarrel";

    static void Describe(Engine::Type<AllyCharacterBarrelThrowingSetup>& type);
    void Construct(Engine::Optional<Engine::Ref<KelvoPool>> pool,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::EventAggregator>> events);

    std::vector<Engine::AssetReference> CollectAssets() const { return {m_BarrelReference}; }
    /// A barrel from the pool at the spot, held still, exploding for the damage; nothing when the pool is dry.
    Engine::Ref<DamagingProjectileBarrel> CreateBarrel(const Engine::Transform& spot, float damage);
    void Load(Engine::Ref<TitanBehaviourIronSkinSetup> setup) { m_IronSkinSetup = std::move(setup); }
    const Engine::Ref<TitanBehaviourIronSkinSetup>& ironSkinSetup() const { return m_IronSkinSetup; }
    void pool(Engine::Ref<KelvoPool> value) { m_KelvoPool = std::move(value); }
    Engine::Task<> LoadBarrel();

    std::vector<Engine::Ref<Engine::Transform>> barrelPositions;
    std::vector<Engine::Ref<Engine::Transform>> throwingPositions;

private:
    void OnDestroy() override;
    void OnLoadingStarted(const Engine::Ref<LoadingMissionComponentsEvent>& loading);

    Engine::AssetReference m_BarrelReference;
    Engine::Ref<TitanBehaviourIronSkinSetup> m_IronSkinSetup;
    Engine::Ref<DamagingProjectile> m_Barrel;
    Engine::Ref<KelvoPool> m_KelvoPool;
    Engine::Disposable m_Loading;
};

}  // namespace Setup
}  // namespace Kelvo
