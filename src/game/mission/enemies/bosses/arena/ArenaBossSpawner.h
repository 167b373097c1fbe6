#pragma once
#include <vector>

#include "engine/assets/AssetReference.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Disposable.h"
#include "engine/tasks/Task.h"

namespace Engine {
class Container;
}
namespace Tarnwick::Core {
class EventAggregator;
}

namespace Kelvo {

class ArenaBoss;
class BezierPathCreator;
class LoadingMissionComponentsEvent;

/// Stands in an arena map under its mission description: while that mission loads it makes the arena boss from
/// its template, parks it far away, and hands it where it arrives, what it faces, its path and its teleport
/// points.
class ArenaBossSpawner : public Engine::Component {
public:
    static constexpr Engine::Vector3 kParkedPosition{1000, 1000, -1000};

    static void Describe(Engine::Type<ArenaBossSpawner>& type);
    void Construct(Engine::Ref<Tarnwick::Core::EventAggregator> events, Engine::Ref<Engine::Container> container);

    Engine::Task<> LoadBossAsync();
    /// The template's key, for the mission's downloads.
    std::vector<Engine::AssetReference> CollectAssets() const { return {m_BossPrefab}; }
    const Engine::Ref<ArenaBoss>& boss() const { return m_Boss; }

private:
    void OnDestroy() override { m_Loading.Dispose(); }
    void OnLoadingStarted(const Engine::Ref<LoadingMissionComponentsEvent>& loading);

    Engine::Ref<Engine::Transform> m_SpawnPlace;
    Engine::Ref<Engine::Transform> m_LookTarget;
    Engine::Ref<BezierPathCreator> m_PathSupplier;
    Engine::AssetReference m_BossPrefab;
    bool m_IsTeleporting = false;
    Engine::Ref<Engine::Transform> m_TeleportPositionsParent;
    Engine::Ref<Engine::Container> m_DiContainer;
    Engine::Disposable m_Loading;
    Engine::Ref<ArenaBoss> m_Boss;
};

}  // namespace Kelvo
