#pragma once
#include <map>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "framework/core/pools/BasicObjectPool.h"

namespace Tarnwick::Core {
class Scene;
}

namespace Kelvo {

class ZombieType;

/// The visual bodies of the mission's enemies, one injecting pool per skin template; kinds that share a skin
/// share its pool.
class ZombieSkinPool : public Engine::Component {
public:
    static void Describe(Engine::Type<ZombieSkinPool>& type) {
        type.Name("Kelvo::ZombieSkinPool").Base<Engine::Component>();
    }

    /// Pools the skins of every kind; ends when they have all preloaded.
    Engine::Task<> FillAlienSkinPoolAsync(Engine::Ref<Tarnwick::Core::Scene> scene,
                                          std::vector<Engine::Ref<ZombieType>> alienTypes);
    /// Pools one more kind's skins beside those pooled already; for an enemy placed by hand in a map.
    Engine::Task<> AddKind(Engine::Ref<ZombieType> kind, Engine::Ref<Tarnwick::Core::Scene> scene);
    /// Nothing, with an error, for a template without a pool.
    Engine::Ref<Engine::Component> Rent(const Engine::Ref<Engine::Component>& zombieSkin);
    void Return(const Engine::Ref<ZombieType>& kind, const Engine::Ref<Engine::Component>& skin, bool changeParent);

private:
    void OnDestroy() override;
    Engine::Task<> LoadSkin(Engine::Ref<ZombieType> zombieType, Engine::Ref<Tarnwick::Core::Scene> scene);
    Engine::Task<> AddSkinToPool(Engine::Ref<Engine::Component> zombieSkin, Engine::Ref<Tarnwick::Core::Scene> scene,
                                 int preloadCountInMission);

    std::map<const Engine::Component*, Engine::Ref<Tarnwick::Core::BasicObjectPool>> m_AlienPool;
    std::vector<Engine::Ref<ZombieType>> m_AlienTypes;
    Engine::Ref<Tarnwick::Core::Scene> m_Scene;
    bool m_Filled = false;
};

}  // namespace Kelvo
