/*
 * Keeps two registries of pools, one keyed by the template's exact class and a name, the other by
 * an asset's key and a name, and lends instances from them. Construct has to come first, as it
 * empties both and supplies the container; Awake then registers the configured pools, and asset
 * pools join once their templates load. An instance must go back under the same keys it was rented
 * with, and a pooled object that listens is told of both moves.
 */
#include "game/mission/runtime/KelvoPool.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/WhenAll.h"
#include "framework/core/scenes/Scene.h"
#include "game/mission/enemies/ZombieType.h"
#include "game/mission/runtime/Map.h"

namespace Kelvo {

using Engine::Log;
using Engine::Ref;
using Tarnwick::Core::AddressableObjectPool;
using Tarnwick::Core::BasicObjectPool;

KELVO_REGISTER(KelvoPool);

void KelvoPool::Init() { BasicObjectPool::preloadSpeed = kPreloadSpeed; }

// Must run before Awake: clearing the maps later would drop the pools that Awake registers, and
// Awake passes m_DiContainer on to each of them.
void KelvoPool::Construct(Ref<Tarnwick::Core::Scene> scene, Ref<Engine::Container> container) {
    m_Scene = std::move(scene);
    m_DiContainer = std::move(container);
    m_Pools.clear();
    m_AssetReferencePools.clear();
    m_PendingAssetPools.clear();
}

void KelvoPool::Awake() {
    for (const Ref<BasicObjectPool>& pool : m_ConfiguredPools) {
        if (!pool || !pool->prefab()) {
            const Engine::Scene* scene = gameObject().scene();
            Log::Error("KelvoPool Null prefab in pool \"{}\" in scene \"{}\"", gameObject().name(),
                       scene ? scene->name() : std::string());
            continue;
        }
        // A template set in content comes as its object's transform; the pool is kept by its element's class.
        pool->UseElementOfTemplate();
        pool->Init(&transform(), m_DiContainer);
        AddPool(pool);
    }
}

void KelvoPool::OnDestroy() {
    for (auto& [key, pools] : m_AssetReferencePools)
        for (auto& [name, pool] : pools) {
            pool->Release();
            pool->Dispose();
        }
    for (auto& [type, pools] : m_Pools)
        for (auto& [name, pool] : pools) pool->Dispose();
    // A configured pool that AddPool refused as a duplicate is in neither map, so this pass is
    // what reaches it.
    for (const Ref<BasicObjectPool>& pool : m_ConfiguredPools)
        if (pool) pool->Dispose();
}

bool KelvoPool::PoolContainsObject(const Engine::Component& prefab) const {
    return m_Pools.contains(ExactType(prefab));
}

// The key is the dynamic class of the template, so a derived class gets an entry of its own. On a
// clash the pool registered first stays.
void KelvoPool::AddPool(const Ref<BasicObjectPool>& pool) {
    const Engine::Component& prefab = *pool->prefab();
    NamedPools& named = m_Pools[ExactType(prefab)];
    if (named.contains(pool->poolName)) {
        Log::Error("KelvoPool already contains type: {} and name {}", Engine::DemangledName(typeid(prefab)),
                   pool->poolName);
        return;
    }
    named.emplace(pool->poolName, pool);
}

void KelvoPool::AddPrefabToPool(const Ref<Engine::Component>& prefab, std::string poolName) {
    auto pool = Engine::New<Tarnwick::Core::ContainerPool>(prefab);
    pool->poolName = std::move(poolName);
    pool->preloadCount = 1;
    AddPool(pool);
    pool->Init(&transform(), m_DiContainer);
}

Engine::Task<> KelvoPool::AddPoolOf(Engine::AssetReference asset, int preloadCount) {
    return AddAssetReferencePoolAsync(std::move(asset), true, preloadCount, {});
}

void KelvoPool::AddAssetReferencePool(Engine::AssetReference asset, bool useDefaultInjector, int preloadCount,
                                      std::string poolName) {
    AddAssetReferencePoolAsync(std::move(asset), useDefaultInjector, preloadCount, std::move(poolName)).Forget();
}

Engine::Task<> KelvoPool::AddAssetReferencePoolAsync(Engine::AssetReference asset, bool useDefaultInjector,
                                                     int preloadCount, std::string poolName) {
    NamedAssetPools& named = m_AssetReferencePools[asset.key];
    // Asked again while its template loads (two enemies of one kind placed by hand), it is made once.
    const std::pair<std::string, std::string> pending(asset.key, poolName);
    if (named.contains(poolName) || m_PendingAssetPools.contains(pending)) co_return;
    m_PendingAssetPools.insert(pending);
    Engine::Transform* parent = nullptr;
    // Pools of one asset share a parent: the group object of a registered pool is reused for
    // further names, and a new group is created when there is none.
    if (!named.empty()) parent = named.begin()->second->parent.get();
    if (!parent) {
        auto group = Engine::GameObject::Create(asset.key + " Pool", &transform());
        parent = &group->transform();
    }
    auto pool = Engine::New<AddressableObjectPool>();
    pool->asset = asset;
    pool->poolGroupName = poolName;
    pool->parent = Engine::Weak<Engine::Transform>(parent);
    if (useDefaultInjector) pool->diContainer = m_DiContainer;
    // The pool is registered after this wait, so until the template has loaded RentByAsset returns
    // nothing for it.
    co_await pool->PreloadAssetAsync();
    // Filling is not awaited, so the task can end before preloadCount instances exist.
    pool->Preload(preloadCount, 2).Forget();
    // Looked up again: the map may have grown while the template loaded.
    m_AssetReferencePools[asset.key][poolName] = pool;
    m_PendingAssetPools.erase(pending);
}

// The skins are awaited but the behaviour pools are merely started, so they may still be loading
// when this task ends.
Engine::Task<> KelvoPool::FillAlienPools(std::vector<Ref<ZombieType>> kinds) {
    if (m_ZombieSkinPool) co_await m_ZombieSkinPool->FillAlienSkinPoolAsync(m_Scene, kinds);
    AddBehaviourPools(kinds);
}

// Adds up the requests that share asset, name and injection setting, so that one pool serves all
// the kinds together. Requests of 3 and 5 give sum 8 and largest 5, and the pool preloads max(8,
// 5) = 8. A pool that exists or is loading keeps its own count. Each kind must have a behaviour,
// as the pointer is followed unchecked.
void KelvoPool::AddBehaviourPools(const std::vector<Ref<ZombieType>>& kinds) {
    struct Group {
        Engine::AssetReference asset;
        std::string name;
        bool autoInject;
        int sum = 0;
        int largest = 0;
    };
    std::vector<Group> groups;
    for (const Ref<ZombieType>& kind : kinds)
        for (const auto& resources : kind->behaviour->GetResources())
            for (const Tarnwick::Core::ObjectPoolingRequest& request : resources->GetPoolingRequests()) {
                auto same = std::find_if(groups.begin(), groups.end(), [&](const Group& group) {
                    return group.asset == request.asset && group.name == request.poolGroupName &&
                           group.autoInject == request.autoInject;
                });
                if (same == groups.end())
                    same = groups.insert(groups.end(), {request.asset, request.poolGroupName, request.autoInject});
                same->sum += request.requiredCount;
                same->largest = std::max(same->largest, request.requiredCount);
            }
    for (const Group& group : groups)
        AddAssetReferencePool(group.asset, group.autoInject, std::max(group.sum, group.largest), group.name);
}

// Matches the class exactly: asking for a base class does not find a pool whose template is a
// derived one. typeName serves just the log.
Ref<Engine::Component> KelvoPool::RentByType(std::type_index type, std::string_view typeName,
                                             const std::string& poolName) {
    auto named = m_Pools.find(type);
    if (named == m_Pools.end()) {
        Log::Error("KelvoPool doesn't contain type: {}", typeName);
        return {};
    }
    auto pool = named->second.find(poolName);
    if (pool == named->second.end()) {
        Log::Error("KelvoPool{} doesn't contain name {}", typeName, poolName);
        return {};
    }
    Ref<Engine::Component> instance = pool->second->Rent();
    TellRented(instance);
    return instance;
}

// Looks under the empty name alone and, unlike the lookup by class, logs nothing on a miss, which
// includes a template that is still loading.
Ref<Engine::Component> KelvoPool::RentByAsset(const Engine::AssetReference& asset) {
    auto named = m_AssetReferencePools.find(asset.key);
    if (named == m_AssetReferencePools.end()) return {};
    auto pool = named->second.find(std::string());
    if (pool == named->second.end()) return {};
    Ref<Engine::Component> instance = pool->second->Rent();
    TellRented(instance);
    return instance;
}

// Finds the pool by the instance's dynamic class, so pass the pooled component itself, never null.
// With an unknown class or name the instance is not put back and OnReturned is not called.
void KelvoPool::Return(const Ref<Engine::Component>& instance, const std::string& poolName) {
    const Engine::Component& component = *instance;
    const std::string typeName = Engine::DemangledName(typeid(component));
    auto named = m_Pools.find(ExactType(component));
    if (named == m_Pools.end()) {
        Log::Error("KelvoPool failed return {}({}) - wrong type", poolName, typeName);
        return;
    }
    auto pool = named->second.find(poolName);
    if (pool == named->second.end()) {
        Log::Error("KelvoPool failed return {}({}) - wrong pool name", poolName, typeName);
        return;
    }
    TellReturned(instance);
    pool->second->Return(instance);
}

void KelvoPool::Return(const Ref<Engine::Component>& instance, const Engine::AssetReference& sourceAsset) {
    auto named = m_AssetReferencePools.find(sourceAsset.key);
    if (named == m_AssetReferencePools.end()) {
        Log::Error("KelvoPool There is no pool for given asset reference.");
        return;
    }
    auto pool = named->second.find(std::string());
    if (pool == named->second.end()) {
        Log::Error("KelvoPool There is no pool with given pool name.");
        return;
    }
    TellReturned(instance);
    pool->second->Return(instance);
}

// The instance itself is asked first, and its object's components only if it does not implement
// the interface, so one listener at most is told. Null means that the pool had nothing to give.
void KelvoPool::TellRented(const Ref<Engine::Component>& instance) {
    if (!instance) return;
    if (auto pooled = instance.As<IKelvoPooledObject>())
        pooled->OnRented();
    else if (auto onObject = instance->GetComponent<IKelvoPooledObject>())
        onObject->OnRented();
}

void KelvoPool::TellReturned(const Ref<Engine::Component>& instance) {
    if (auto pooled = instance.As<IKelvoPooledObject>())
        pooled->OnReturned();
    else if (auto onObject = instance->GetComponent<IKelvoPooledObject>())
        onObject->OnReturned();
}

}  // namespace Kelvo
