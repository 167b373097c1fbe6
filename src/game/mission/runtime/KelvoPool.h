#pragma once
#include <map>
#include <set>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/assets/AssetReference.h"
#include "engine/inject/Container.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "framework/core/pools/AddressableObjectPool.h"
#include "framework/core/pools/BasicObjectPool.h"
#include "game/mission/runtime/IKelvoPooledObject.h"
#include "game/mission/runtime/ZombieSkinPool.h"

namespace Tarnwick::Core {
class Scene;
}

namespace Kelvo {

class Map;
class ZombieType;

/// The game scene's one registry of object pools: whatever a mission shows and removes many times (projectiles,
/// ability objects, pellets, puddles, HUD marks) is rented from it and given back. Pools are found by the exact
/// type of their template and a name, or by a catalogue asset and a name; the empty name is the default pool.
class KelvoPool : public Engine::Component {
public:
    static void Describe(Engine::Type<KelvoPool>& type) {
        type.Name("Kelvo::KelvoPool")
            .Base<Engine::Component>()
            .Field("pools", &KelvoPool::m_ConfiguredPools)
            .Field("zombieSkinPool", &KelvoPool::m_ZombieSkinPool);
    }
    /// Raises the framework pools' preload speed; once, before any pool preloads.
    static void Init();
    static constexpr int kPreloadSpeed = 15;

    void Construct(Engine::Ref<Tarnwick::Core::Scene> scene, Engine::Ref<Engine::Container> container);

    /// Whether any pool holds copies of the template's exact type, whatever its name.
    bool PoolContainsObject(const Engine::Component& prefab) const;
    /// An injecting pool of the template under the name, with one instance made ahead.
    void AddPrefabToPool(const Engine::Ref<Engine::Component>& prefab, std::string poolName);
    /// The catalogue pool of the asset under the empty name; ends once its template has loaded.
    Engine::Task<> AddPoolOf(Engine::AssetReference asset, int preloadCount);
    /// The enemy kinds' skins and the pools their behaviours ask for.
    virtual Engine::Task<> FillAlienPools(std::vector<Engine::Ref<ZombieType>> kinds);
    /// The pools the kinds' behaviours ask for (a jet packer's missiles), beside those made already; for enemies
    /// placed by hand in a map, whose kinds no spawn point lists.
    void AddBehaviourPools(const std::vector<Engine::Ref<ZombieType>>& kinds);

    /// Nothing when no pool answers or a limited pool is exhausted.
    template <class T>
    Engine::Ref<T> Rent(const std::string& poolName = {}) {
        return AsRented<T>(RentByType(typeid(T), Engine::TypeOf<T>().fullName, poolName));
    }
    template <class T>
    Engine::Ref<T> Rent(const Engine::AssetReference& asset) {
        return AsRented<T>(RentByAsset(asset));
    }
    /// The configured pools of a pool class whose template is exactly a `T`, in their configured order.
    template <class Pool, class T>
    std::vector<Engine::Ref<Pool>> Get() const {
        std::vector<Engine::Ref<Pool>> found;
        for (const auto& pool : m_ConfiguredPools)
            if (auto typed = pool.template As<Pool>();
                typed && pool->prefab() && ExactType(*pool->prefab()) == typeid(T))
                found.push_back(typed);
        return found;
    }
    void Return(const Engine::Ref<Engine::Component>& instance, const std::string& poolName = {});
    void Return(const Engine::Ref<Engine::Component>& instance, const Engine::AssetReference& sourceAsset);

    const Engine::Ref<ZombieSkinPool>& zombieSkinPool() const { return m_ZombieSkinPool; }

private:
    using NamedPools = std::map<std::string, Engine::Ref<Tarnwick::Core::BasicObjectPool>, std::less<>>;
    using NamedAssetPools = std::map<std::string, Engine::Ref<Tarnwick::Core::AddressableObjectPool>, std::less<>>;

    void Awake() override;
    void OnDestroy() override;
    static std::type_index ExactType(const Engine::Component& component) { return typeid(component); }
    void AddPool(const Engine::Ref<Tarnwick::Core::BasicObjectPool>& pool);
    void AddAssetReferencePool(Engine::AssetReference asset, bool useDefaultInjector, int preloadCount,
                               std::string poolName);
    Engine::Task<> AddAssetReferencePoolAsync(Engine::AssetReference asset, bool useDefaultInjector, int preloadCount,
                                              std::string poolName);
    Engine::Ref<Engine::Component> RentByType(std::type_index type, std::string_view typeName,
                                              const std::string& poolName);
    Engine::Ref<Engine::Component> RentByAsset(const Engine::AssetReference& asset);
    static void TellRented(const Engine::Ref<Engine::Component>& instance);
    static void TellReturned(const Engine::Ref<Engine::Component>& instance);
    template <class T>
    static Engine::Ref<T> AsRented(const Engine::Ref<Engine::Component>& instance) {
        if (!instance) return {};
        if (auto typed = instance.template As<T>()) return typed;
        return instance->template GetComponent<T>();
    }

    std::vector<Engine::Ref<Tarnwick::Core::BasicObjectPool>> m_ConfiguredPools;
    Engine::Ref<ZombieSkinPool> m_ZombieSkinPool;
    std::unordered_map<std::type_index, NamedPools> m_Pools;
    std::map<std::string, NamedAssetPools, std::less<>> m_AssetReferencePools;
    std::set<std::pair<std::string, std::string>> m_PendingAssetPools;
    Engine::Ref<Tarnwick::Core::Scene> m_Scene;
    Engine::Ref<Engine::Container> m_DiContainer;
};

}  // namespace Kelvo
